#pragma once

#include "platform/core/Cp932.h"

#include <string>
#include <string_view>

// Texts between the program's code page 932 and the workbook file's UTF-16. A whole text is
// converted strictly first; only when that fails is it converted character by character, a
// character that cannot be converted becoming U+FFFD (to UTF-16) or "?" (to code page 932), so a
// file is never refused for one odd character.
// (utf16ToCp932Replacing, the other direction, is the codec's own.)
std::u16string cp932ToUtf16Replacing(std::string_view cp932);
