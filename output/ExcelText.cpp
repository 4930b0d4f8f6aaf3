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
