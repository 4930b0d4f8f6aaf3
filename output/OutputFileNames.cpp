#include "output/OutputFileNames.h"

#include "common/PathText.h"

#include <algorithm>

std::string SheetListTitle(const std::string &sheetName)
{
    // "$" (0x24) is never the trail byte of a double-byte character, so a byte search finds only
    // real "$" characters.
    if (sheetName.empty() || sheetName.back() != '$')
        return sheetName;
    std::size_t before
        = sheetName.size() >= 2 ? sheetName.rfind('$', sheetName.size() - 2) : std::string::npos;
    return before == std::string::npos ? std::string() : sheetName.substr(0, before);
}

std::string DefaultOutputFileTitle(const std::string &outputPath, const std::string &dataSetPath)
{
    if (!outputPath.empty())
        return GetPathTitle(outputPath);
    if (!dataSetPath.empty())
        return GetPathTitle(dataSetPath);
    return "無題";
}

std::string
UniqueSheetTitle(const std::string &title, const std::vector<std::string> &taken,
                 const std::function<bool(const std::string &, const std::string &)> &equal)
{
    auto same
        = [&](const std::string &a, const std::string &b) { return equal ? equal(a, b) : a == b; };
    std::string name = title;
    for (int k = 1;; ++k) {
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const std::string &t) { return same(name, t); }))
            return name;
        name = title + "$" + IntToString(k) + "$";
    }
}
