#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Internal paths are code-page-932 texts with '/' as the only separator; the file system's names
// are UTF-8. Both return false, leaving `out` unchanged, when the name cannot be converted.
[[nodiscard]] bool toFsPath(std::string_view cp932Path, std::filesystem::path &out);
[[nodiscard]] bool fromFsPath(const std::filesystem::path &path, std::string &out);
