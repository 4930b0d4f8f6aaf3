#pragma once

#include <functional>
#include <string>
#include <vector>

// Names around the output workbook files. Texts are code page 932.

// The list text of a sheet read back from a workbook file: a name ending in "$" loses everything
// from the "$" before that one on ("a$b$" gives "a", "T$1$" gives "T"), and becomes empty when
// there is no earlier "$" ("abc$"). Other names stay as they are.
std::string SheetListTitle(const std::string &sheetName);

// The name the save dialog offers: the title (no folder, no extension) of the output file's path
// when there is one, else that of the data set's file path when there is one, else "無題".
std::string DefaultOutputFileTitle(const std::string &outputPath, const std::string &dataSetPath);

// The name of a new result's sheet: the title itself when no name in `taken` equals it, else the
// title followed by "$1$", "$2$", ... (the first that equals none). `equal` decides equality of two
// names (the output view passes the user locale's collation); null compares byte for byte.
std::string
UniqueSheetTitle(const std::string &title, const std::vector<std::string> &taken,
                 const std::function<bool(const std::string &, const std::string &)> &equal
                 = nullptr);
