#pragma once

#include <string>
#include <vector>

// The program's command line: one data-set file (".bxr") or output workbook (".bxo") to open,
// and the switch "M" (template maintenance).
//
// Paths on Linux start with "/", so a switch is an argument that starts with "-" ("-M", "-m",
// "-x") or the whole argument "/M" or "/m"; every other argument is a file name. The first file
// name wins; later ones and other switches are ignored.
class CBxrCommandLineInfo
{
public:
    // One parameter as the framework hands it on: a switch without its "-" or "/". A switch
    // equal to "M" ignoring case sets the maintenance flag; a plain parameter becomes the file
    // name only while none was taken. Code page 932.
    void ParseParam(const std::string &param, bool isSwitch, bool isLast);

    // The file name (code page 932, absolute); empty when none was given or it could not be
    // held in code page 932.
    std::string m_strFileName;
    int m_maintenance = 0;
    // The first file name held a character code page 932 cannot hold; the program warns.
    bool m_badFileName = false;
};

// Splits the arguments (argv without the program, in the system's UTF-8) as above. A relative
// file name is made absolute against `currentFolder` (UTF-8) and normalised.
void ParseCommandLine(const std::vector<std::string> &arguments, const std::string &currentFolder,
                      CBxrCommandLineInfo &info);

// What the program does with the command line's file: the extension (the text after the last
// "." of the name after the last "/") decides, byte for byte: "bxr" a data set, "bxo" an output
// workbook; anything else, "BXR" included, is ignored.
enum class CommandLineFile { None, DataSet, Output };
CommandLineFile ClassifyCommandLineFile(const std::string &path);
