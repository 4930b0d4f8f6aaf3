#include "common/PathText.h"

#include "common/MbString.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace {

constexpr char Separator = '/';

// '/' and '.' are never trail bytes in code page 932, so plain byte searches find characters.
std::size_t lastSeparator(const std::string &path)
{
    return path.rfind(Separator);
}

// Position of the point that starts the extension, or npos.
std::size_t extensionPoint(const std::string &path)
{
    const std::size_t point = path.rfind('.');
    const std::size_t separator = lastSeparator(path);
    if (point == std::string::npos || (separator != std::string::npos && point < separator))
        return std::string::npos;
    return point;
}

bool needsSeparator(const std::string &path)
{
    return !path.empty() && GetLastMbChar(path) != Separator;
}

bool isRootOrEmpty(const std::string &path)
{
    return path.size() <= 1;
}

std::string joinPath(const std::string *folder, const std::string *name,
                     const std::string *extension)
{
    std::string out;
    if (folder && !folder->empty()) {
        out = *folder;
        AddBackslash(out);
    }
    if (name)
        out += *name;
    if (extension && !extension->empty()) {
        if ((*extension)[0] != '.')
            out += '.';
        out += *extension;
    }
    return out;
}

std::string digitsOf(long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Value of a hexadecimal digit character (half- or full-width), or -1.
int hexDigit(MbChar c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 0x824F && c <= 0x8258)
        return c - 0x824F;
    if (c >= 0x8260 && c <= 0x8265)
        return c - 0x8260 + 10;
    if (c >= 0x8281 && c <= 0x8286)
        return c - 0x8281 + 10;
    return -1;
}

} // namespace

void AddBackslash(char *path, std::size_t capacity)
{
    if (!path)
        return;
    const std::size_t length = std::strlen(path);
    if (needsSeparator(path) && length + 2 <= capacity) {
        path[length] = Separator;
        path[length + 1] = '\0';
    }
}

void AddBackslash(std::string &path)
{
    if (needsSeparator(path))
        path += Separator;
}

void RemoveTrailingSlash(char *path)
{
    if (!path)
        return;
    const std::size_t length = std::strlen(path);
    if (length > 1 && path[length - 1] == Separator)
        path[length - 1] = '\0';
}

void RemoveTrailingSlash(std::string &path)
{
    if (!isRootOrEmpty(path) && path.back() == Separator)
        path.pop_back();
}

char *MakePath(char *output, std::size_t capacity, const char *folder, const char *name,
               const char *extension)
{
    if (!output)
        return nullptr;
    const std::string f = folder ? folder : "";
    const std::string n = name ? name : "";
    const std::string e = extension ? extension : "";
    const std::string joined = joinPath(folder ? &f : nullptr, name ? &n : nullptr,
                                        extension ? &e : nullptr);
    // MbMid of the whole text copies it, cut at a character boundary when it does not fit.
    MbMid(output, capacity, joined.c_str(), 0, static_cast<int>(joined.size()));
    return output;
}

std::string MakePath(const std::string *folder, const std::string *name,
                     const std::string *extension)
{
    return joinPath(folder, name, extension);
}

std::string MakePath(const std::string &folder, const std::string &name,
                     const std::string &extension)
{
    return joinPath(&folder, &name, &extension);
}

std::string MakePath(const std::string *folder, const std::string &name,
                     const std::string &extension)
{
    return joinPath(folder, &name, &extension);
}

std::string MakePath(const std::string &folder, const std::string *name,
                     const std::string &extension)
{
    return joinPath(&folder, name, &extension);
}

std::string MakePath(const std::string &folder, const std::string &name,
                     const std::string *extension)
{
    return joinPath(&folder, &name, extension);
}

std::string GetPathDirectory(const std::string &path)
{
    const std::size_t separator = lastSeparator(path);
    if (separator == std::string::npos)
        return path;
    // The root folder has no name before its separator; it stays "/" so that joining a name to
    // it again gives the same absolute path.
    return separator == 0 ? std::string("/") : path.substr(0, separator);
}

std::string GetPathTitle(const std::string &path)
{
    const std::size_t point = extensionPoint(path);
    const std::string stem = point == std::string::npos ? path : path.substr(0, point);
    const std::size_t separator = lastSeparator(stem);
    return separator == std::string::npos ? stem : stem.substr(separator + 1);
}

std::string GetPathExtension(const std::string &path)
{
    const std::size_t point = extensionPoint(path);
    return point == std::string::npos ? std::string() : path.substr(point + 1);
}

std::string GetPathFileName(const std::string &path)
{
    const std::string extension = GetPathExtension(path);
    return extension.empty() ? GetPathTitle(path) : GetPathTitle(path) + "." + extension;
}

std::string RemovePathExtension(const std::string &path)
{
    const std::string extension = GetPathExtension(path);
    return extension.empty() ? path : path.substr(0, path.size() - extension.size() - 1);
}

bool ParseUnsigned(const std::string &text, unsigned int &value)
{
    if (text.empty())
        return false;
    unsigned long long sum = 0;
    value = 0;
    for (const char c : text) {
        if (c == ',')
            continue;
        if (c < '0' || c > '9')
            return false;
        sum = sum * 10 + static_cast<unsigned>(c - '0');
        if (sum > UINT_MAX)
            return false;
        value = static_cast<unsigned int>(sum);
    }
    return true;
}

bool ParseInt(const std::string &text, int &value)
{
    const bool negative = !text.empty() && text[0] == '-';
    unsigned int magnitude = 0;
    if (!ParseUnsigned(negative ? text.substr(1) : text, magnitude))
        return false;
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (magnitude > limit)
        return false;
    value = negative ? static_cast<int>(-static_cast<long long>(magnitude))
                     : static_cast<int>(magnitude);
    return true;
}

bool ParseDecimal(const std::string &text, double &value)
{
    value = 0.0;
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    // The digits read, commas dropped, handed to one correctly rounded conversion.
    std::string digits;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            // A comma of the fraction still takes its decimal place, as a zero: 0.1,5 is 0.105.
            if (inFraction)
                digits += '0';
            continue;
        }
        if (c == '.' && !inFraction) {
            inFraction = true;
            digits += '.';
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        digits += c;
        anyDigit = true;
    }
    if (!anyDigit)
        return false;
    double magnitude = 0.0;
    const auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to be told from zero reads as zero; too large is refused.
        if (digits.find_first_of("123456789") < digits.find('.'))
            return false;
        magnitude = 0.0;
    } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool ParseHex(const char *text, int &value)
{
    if (!text || !*text)
        return false;
    return ParseHex(std::string(text), value);
}

bool ParseHex(const std::string &text, int &value)
{
    if (text.empty())
        return false;
    unsigned long long sum = 0;
    std::string rest = text;
    while (!rest.empty()) {
        const int digit = hexDigit(RemoveFirstMbChar(rest));
        if (digit < 0 || (sum = sum * 16 + static_cast<unsigned>(digit)) > UINT_MAX) {
            value = 0;
            return false;
        }
    }
    value = static_cast<int>(static_cast<unsigned int>(sum));
    return true;
}

std::string IntToString(int value)
{
    return digitsOf(value);
}

std::string IntToStringWidth(int value, int width)
{
    std::string text = digitsOf(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

std::string IntToStringZeroPad(int value, int width)
{
    std::string text = digitsOf(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(value < 0 ? 1 : 0, width - text.size(), '0');
    return text;
}
