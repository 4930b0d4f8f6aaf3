#include "output/ExcelText.h"

#include "platform/core/Cp932.h"

namespace {

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

std::u16string cp932ToUtf16Replacing(std::string_view cp932)
{
    std::u16string out;
    if (cp932ToUtf16(cp932, out))
        return out;
    out.clear();
    for (std::size_t i = 0; i < cp932.size();) {
        std::size_t length
            = isLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
        std::u16string one;
        if (cp932ToUtf16(cp932.substr(i, length), one))
            out += one;
        else
            out += u'\xFFFD';
        i += length;
    }
    return out;
}

std::string utf16ToCp932Replacing(std::u16string_view utf16)
{
    std::string out;
    if (utf16ToCp932(utf16, out))
        return out;
    out.clear();
    for (std::size_t i = 0; i < utf16.size();) {
        bool pair = utf16[i] >= 0xD800 && utf16[i] <= 0xDBFF && i + 1 < utf16.size()
                    && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
        std::size_t length = pair ? 2 : 1;
        std::string one;
        if (utf16ToCp932(utf16.substr(i, length), one))
            out += one;
        else
            out += '?';
        i += length;
    }
    return out;
}
