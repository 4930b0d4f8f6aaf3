#pragma once

#include <string>
#include <string_view>

// The one converter between the program's code-page-932 texts and the outside world's Unicode.
// Conversion is strict: a byte sequence that is not code page 932, or a character that code page
// 932 cannot hold, makes the function return false and leaves `out` unchanged. The single bytes
// 0x80, 0xA0 and 0xFD to 0xFF, which glibc refuses, map as Windows maps them: U+0080, U+F8F0 and
// U+F8F1 to U+F8F3.

[[nodiscard]] bool cp932ToUtf16(std::string_view cp932, std::u16string &out);
[[nodiscard]] bool utf16ToCp932(std::u16string_view utf16, std::string &out);
[[nodiscard]] bool cp932ToUtf8(std::string_view cp932, std::string &out);
[[nodiscard]] bool utf8ToCp932(std::string_view utf8, std::string &out);

// As the framework reads a UTF-16 text into a code-page-932 string: each character (a surrogate
// pair is one) that code page 932 cannot hold, and each lone surrogate, becomes '?'. Linear in
// the text's length.
std::string utf16ToCp932Replacing(std::u16string_view utf16);

// Strict UTF-8 <-> UTF-16 (no lone surrogates, no overlong forms).
[[nodiscard]] bool utf8ToUtf16(std::string_view utf8, std::u16string &out);
[[nodiscard]] bool utf16ToUtf8(std::u16string_view utf16, std::string &out);

// For texts that must be shown whatever they hold (diagnostics, test failure messages):
// undecodable bytes become U+FFFD.
std::string cp932ToUtf8Lossy(std::string_view cp932);
