/*
 * Turns the program's arguments into a file name and a maintenance flag, and sorts a file name by
 * its extension. ParseCommandLine tells switches from names and converts a name to code page 932
 * before ParseParam stores it. The info object carries the state from one argument to the next.
 */
#include "app/core/CommandLine.h"

#include "common/PathText.h"
#include "platform/core/Cp932.h"

#include <filesystem>

void CBxrCommandLineInfo::ParseParam(const std::string &param, bool isSwitch, bool isLast)
{
    (void)isLast;
    if (isSwitch) {
        if (param == "M" || param == "m")
            m_maintenance = 1;
        return;
    }
    if (m_strFileName.empty() && !m_badFileName)
        m_strFileName = param;
}

void ParseCommandLine(const std::vector<std::string> &arguments, const std::string &currentFolder,
                      CBxrCommandLineInfo &info)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &arg = arguments[i];
        const bool isLast = i + 1 == arguments.size();
        // A lone "-" arrives in ParseParam as an empty switch and has no effect.
        if (!arg.empty() && arg[0] == '-') {
            info.ParseParam(arg.substr(1), true, isLast);
            continue;
        }
        if (arg == "/M" || arg == "/m") {
            info.ParseParam(arg.substr(1), true, isLast);
            continue;
        }
        // A name that failed to convert also ends the search, so a later file is not opened in its
        // place.
        if (!info.m_strFileName.empty() || info.m_badFileName || arg.empty())
            continue;
        std::filesystem::path path = std::filesystem::u8path(arg);
        // With the current folder "/home/u", "x/../a.bxr" becomes "/home/u/a.bxr".
        if (path.is_relative())
            path = std::filesystem::u8path(currentFolder) / path;
        std::string name;
        if (!utf8ToCp932(path.lexically_normal().u8string(), name)) {
            info.m_badFileName = true;
            continue;
        }
        info.ParseParam(name, false, isLast);
    }
}

CommandLineFile ClassifyCommandLineFile(const std::string &path)
{
    const std::string extension = GetPathExtension(path);
    if (extension == "bxr")
        return CommandLineFile::DataSet;
    if (extension == "bxo")
        return CommandLineFile::Output;
    return CommandLineFile::None;
}
