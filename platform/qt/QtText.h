#pragma once

#include <QString>

#include <string>
#include <string_view>

// The only way between the program's code-page-932 texts and QString.
// toQString shows undecodable bytes as U+FFFD; the checked forms return false instead.
QString toQString(std::string_view cp932);
[[nodiscard]] bool toQString(std::string_view cp932, QString &out);
// False, leaving `out` unchanged, when the text holds a character code page 932 cannot hold.
[[nodiscard]] bool fromQString(const QString &text, std::string &out);
