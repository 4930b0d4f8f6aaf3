#include "platform/core/FsPath.h"

#include "platform/core/Cp932.h"

bool toFsPath(std::string_view cp932Path, std::filesystem::path &out)
{
    std::string utf8;
    if (!cp932ToUtf8(cp932Path, utf8))
        return false;
    out = std::filesystem::path(utf8);
    return true;
}

bool fromFsPath(const std::filesystem::path &path, std::string &out)
{
    return utf8ToCp932(path.native(), out);
}
