#pragma once

#include <string>
#include <vector>

// The variable names that the fitting libraries write into their progress files: fields of
// exactly 30 bytes, each a name (code page 932) cut to at most 30 bytes without splitting a
// double-byte character and padded on the right with blanks (0x20).
inline constexpr int LibraryNameFieldBytes = 30;
inline constexpr int LibraryNameMaxFields = 40;
inline constexpr int LibraryNameBufferBytes = LibraryNameFieldBytes * LibraryNameMaxFields; // 1200

// The fields of the first 40 names in order: 30 x min(count, 40) bytes.
std::string BuildLibraryNameBlock(const std::vector<std::string> &names);

// What a library receives: LibraryNameBufferBytes bytes of blanks with the name block copied
// into its start.
std::string MakeLibraryNameBuffer(const std::vector<std::string> &names);
