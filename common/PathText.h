#pragma once

#include <cstddef>
#include <string>

// Paths are code-page-932 texts with '/' as the only folder separator (0x2F is never a trail
// byte). A point starts an extension. Nothing here touches the file system.

// Appends '/' unless the path is empty or already ends in '/'. The buffer form leaves the path
// unchanged when the separator does not fit.
void AddBackslash(char *path, std::size_t capacity);
void AddBackslash(std::string &path);
// Removes one trailing '/', except from the lone root "/". An empty path stays empty.
void RemoveTrailingSlash(char *path);
void RemoveTrailingSlash(std::string &path);

// folder + '/' (when the folder is given and not empty) + name + '.' + extension (when given and
// not empty; no second point when it begins with one). A null part is left out. The buffer form
// returns `output` (nullptr when there is no output).
char *MakePath(char *output, std::size_t capacity, const char *folder, const char *name,
               const char *extension);
std::string MakePath(const std::string *folder, const std::string *name,
                     const std::string *extension);
std::string MakePath(const std::string &folder, const std::string &name,
                     const std::string &extension);
std::string MakePath(const std::string *folder, const std::string &name,
                     const std::string &extension);
std::string MakePath(const std::string &folder, const std::string *name,
                     const std::string &extension);
std::string MakePath(const std::string &folder, const std::string &name,
                     const std::string *extension);

// Everything before the last '/' ("/" for a file in the root folder); the path itself when it has
// no separator.
std::string GetPathDirectory(const std::string &path);
// The file name without folder and extension.
std::string GetPathTitle(const std::string &path);
// The text after the last point of the file name, without the point; empty when there is none.
std::string GetPathExtension(const std::string &path);
// Title, '.' and extension; just the title when the extension is empty.
std::string GetPathFileName(const std::string &path);
// The path without its extension and the point before it; unchanged when the extension is empty.
std::string RemovePathExtension(const std::string &path);

// Decimal digits with ',' skipped anywhere. False for an empty text (value untouched), for any
// other byte, and when the value exceeds 32 bits; then `value` holds what was read before.
// A text of commas only gives true and 0.
[[nodiscard]] bool ParseUnsigned(const std::string &text, unsigned int &value);
// An optional leading '-' then ParseUnsigned; false (value untouched) when that refuses or the
// magnitude does not fit an int ("-2147483648" is INT_MIN). No '+'.
[[nodiscard]] bool ParseInt(const std::string &text, int &value);
// Optional '+' or '-', integer digits (commas skipped), optional '.' and fraction digits, at least
// one digit; a comma in the fraction is skipped but still takes its decimal place (0.1,5 is
// 0.105). The value is the correctly rounded double of the digits read.
// False, with `value` 0, for anything else and for a magnitude beyond the double range.
[[nodiscard]] bool ParseDecimal(const std::string &text, double &value);
// Hexadecimal digits, also full-width 0-9, A-F, a-f. False for no text or an empty text (value
// untouched); for any other character or a value beyond 32 bits, value 0 and false. The 32 bits
// are stored as an int (FFFFFFFF gives -1).
[[nodiscard]] bool ParseHex(const char *text, int &value);
[[nodiscard]] bool ParseHex(const std::string &text, int &value);

// "%d"; "%<width>d" (blank-padded, never cut); "%0<width>d" (the minus sign counts in the width).
std::string IntToString(int value);
std::string IntToStringWidth(int value, int width);
std::string IntToStringZeroPad(int value, int width);
