#include "platform/core/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace {

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Single bytes glibc's CP932 table refuses and Windows maps; 0 when c is not one of them.
char16_t windowsOnlySingleByte(unsigned char c)
{
    switch (c) {
    case 0x80: return 0x0080;
    case 0xA0: return 0xF8F0;
    case 0xFD: return 0xF8F1;
    case 0xFE: return 0xF8F2;
    case 0xFF: return 0xF8F3;
    default: return 0;
    }
}

unsigned char windowsOnlyCodePoint(char16_t u)
{
    switch (u) {
    case 0x0080: return 0x80;
    case 0xF8F0: return 0xA0;
    case 0xF8F1: return 0xFD;
    case 0xF8F2: return 0xFE;
    case 0xF8F3: return 0xFF;
    default: return 0;
    }
}

class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; false on any invalid or incomplete sequence.
    bool convert(const char *in, size_t inBytes, std::string &out)
    {
        if (!valid())
            return false;
        char buffer[1024];
        char *inPtr = const_cast<char *>(in);
        while (inBytes > 0) {
            char *outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t r = iconv(m_cd, &inPtr, &inBytes, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (r == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        if (iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
            return false;
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        return true;
    }

private:
    iconv_t m_cd;
};

void appendUtf16Le(const std::string &bytes, std::u16string &out)
{
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])
                                            | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
}

} // namespace

bool cp932ToUtf16(std::string_view cp932, std::u16string &out)
{
    // Plain ASCII is the same in both: no converter needed.
    if (std::all_of(cp932.begin(), cp932.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.assign(cp932.begin(), cp932.end());
        return true;
    }
    Iconv cd("UTF-16LE", "CP932");
    std::u16string result;
    result.reserve(cp932.size());
    size_t runStart = 0;
    auto flush = [&](size_t end) {
        if (end == runStart)
            return true;
        std::string bytes;
        if (!cd.convert(cp932.data() + runStart, end - runStart, bytes))
            return false;
        appendUtf16Le(bytes, result);
        return true;
    };
    size_t i = 0;
    while (i < cp932.size()) {
        unsigned char c = static_cast<unsigned char>(cp932[i]);
        if (isLeadByte(c)) {
            i += 2; // an incomplete character at the end is refused by iconv
            continue;
        }
        if (char16_t u = windowsOnlySingleByte(c)) {
            if (!flush(i))
                return false;
            result.push_back(u);
            runStart = ++i;
            continue;
        }
        ++i;
    }
    if (!flush(cp932.size()))
        return false;
    out = std::move(result);
    return true;
}

bool utf16ToCp932(std::u16string_view utf16, std::string &out)
{
    // Plain ASCII is the same in both: no converter needed (readers convert every text).
    if (std::all_of(utf16.begin(), utf16.end(), [](char16_t u) { return u < 0x80; })) {
        out.assign(utf16.begin(), utf16.end());
        return true;
    }
    Iconv cd("CP932", "UTF-16LE");
    std::string result;
    result.reserve(utf16.size() * 2);
    std::string run;
    auto flush = [&]() {
        if (run.empty())
            return true;
        bool ok = cd.convert(run.data(), run.size(), result);
        run.clear();
        return ok;
    };
    for (char16_t u : utf16) {
        if (unsigned char b = windowsOnlyCodePoint(u)) {
            if (!flush())
                return false;
            result.push_back(static_cast<char>(b));
            continue;
        }
        run.push_back(static_cast<char>(u & 0xFF));
        run.push_back(static_cast<char>(u >> 8));
    }
    if (!flush())
        return false;
    out = std::move(result);
    return true;
}

std::string utf16ToCp932Replacing(std::u16string_view utf16)
{
    std::string result;
    if (utf16ToCp932(utf16, result))
        return result;
    // Character by character through one converter.
    Iconv cd("CP932", "UTF-16LE");
    result.clear();
    for (size_t i = 0; i < utf16.size();) {
        const char16_t u = utf16[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        const bool pair = high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00
            && utf16[i + 1] <= 0xDFFF;
        const size_t units = pair ? 2 : 1;
        if (unsigned char b = windowsOnlyCodePoint(u)) {
            result.push_back(static_cast<char>(b));
        } else if ((u >= 0xD800 && u <= 0xDFFF) && !pair) {
            result.push_back('?');
        } else {
            char bytes[4];
            for (size_t k = 0; k < units; ++k) {
                bytes[2 * k] = static_cast<char>(utf16[i + k] & 0xFF);
                bytes[2 * k + 1] = static_cast<char>(utf16[i + k] >> 8);
            }
            std::string converted;
            if (cd.convert(bytes, 2 * units, converted))
                result += converted;
            else
                result.push_back('?');
        }
        i += units;
    }
    return result;
}

bool utf8ToUtf16(std::string_view utf8, std::u16string &out)
{
    std::u16string result;
    result.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            cp = c & 0x1F;
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            cp = c & 0x0F;
            len = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cp = c & 0x07;
            len = 4;
        } else {
            return false;
        }
        if (i + len > utf8.size())
            return false;
        for (size_t k = 1; k < len; ++k) {
            unsigned char t = static_cast<unsigned char>(utf8[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    out = std::move(result);
    return true;
}

bool utf16ToUtf8(std::u16string_view utf16, std::string &out)
{
    std::string result;
    result.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        uint32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF)
                return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return false;
        }
        if (cp < 0x80) {
            result.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    out = std::move(result);
    return true;
}

bool cp932ToUtf8(std::string_view cp932, std::string &out)
{
    std::u16string wide;
    return cp932ToUtf16(cp932, wide) && utf16ToUtf8(wide, out);
}

bool utf8ToCp932(std::string_view utf8, std::string &out)
{
    std::u16string wide;
    return utf8ToUtf16(utf8, wide) && utf16ToCp932(wide, out);
}

std::string cp932ToUtf8Lossy(std::string_view cp932)
{
    std::string out;
    size_t i = 0;
    while (i < cp932.size()) {
        size_t len = isLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        len = std::min(len, cp932.size() - i);
        std::string piece;
        if (cp932ToUtf8(cp932.substr(i, len), piece))
            out += piece;
        else
            out += "\xEF\xBF\xBD";
        i += len;
    }
    return out;
}
