#include "common/MbString.h"

#include <cstring>
#include <string_view>

const MbChar DefaultBlankSet[] = {0x0020, 0x00A0, 0x0009, 0x8140, 0x000A, 0x000D, 0x001A, 0};

namespace {

// Every operation has one core on a string_view; the buffer and string forms only wrap it.

constexpr std::size_t NoRest = std::string_view::npos;

unsigned char byteAt(std::string_view t, std::size_t i)
{
    return static_cast<unsigned char>(t[i]);
}

bool trailAt(std::string_view t, int position)
{
    const int length = static_cast<int>(t.size());
    if (position < 1 || position >= length)
        return false;
    int run = 0;
    for (int i = position - 1; i >= 0 && IsMbLeadByteValue(byteAt(t, i)); --i)
        ++run;
    return run % 2 == 1;
}

bool leadAt(std::string_view t, int position)
{
    return !t.empty() && trailAt(t, position + 1);
}

// Bytes of the character that starts at `i`, reading forward from a character start.
std::size_t charLength(std::string_view t, std::size_t i)
{
    return IsMbLeadByteValue(byteAt(t, i)) && i + 1 < t.size() ? 2 : 1;
}

MbChar codeAt(std::string_view t, std::size_t i, std::size_t length)
{
    return length == 2 ? static_cast<MbChar>(byteAt(t, i) * 256 + byteAt(t, i + 1)) : byteAt(t, i);
}

// Start of the character that ends just before `end` (end > 0).
std::size_t charStartBefore(std::string_view t, std::size_t end)
{
    return trailAt(t, static_cast<int>(end) - 1) ? end - 2 : end - 1;
}

std::string encode(MbChar code)
{
    if (code < 256)
        return std::string(1, static_cast<char>(code));
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

const MbChar *orDefault(const MbChar *set)
{
    return set ? set : DefaultBlankSet;
}

std::size_t trimLeft(std::string_view t, const MbChar *set)
{
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t n = charLength(t, i);
        if (!IsCharInSet(codeAt(t, i, n), set))
            break;
        i += n;
    }
    return i;
}

std::size_t trimRight(std::string_view t, const MbChar *set)
{
    std::size_t end = t.size();
    while (end > 0) {
        const std::size_t start = charStartBefore(t, end);
        if (!IsCharInSet(codeAt(t, start, end - start), set))
            break;
        end = start;
    }
    return end;
}

struct Cut
{
    std::string_view part;
    std::size_t rest; // offset into the source, or NoRest
};

Cut cutToken(std::string_view t, const MbChar *set)
{
    if (t.empty())
        return {{}, 0};
    const std::size_t start = trimLeft(t, set);
    std::size_t i = start;
    while (i < t.size()) {
        const std::size_t n = charLength(t, i);
        if (IsCharInSet(codeAt(t, i, n), set))
            break;
        i += n;
    }
    return {t.substr(start, i - start), i};
}

// `rest` here is where the last token starts.
Cut lastToken(std::string_view t, const MbChar *set)
{
    std::size_t start = trimRight(t, set);
    while (start > 0) {
        const std::size_t before = charStartBefore(t, start);
        if (IsCharInSet(codeAt(t, before, start - before), set))
            break;
        start = before;
    }
    return {cutToken(t.substr(start), set).part, start};
}

Cut cutLeft(std::string_view t, int count)
{
    if (count < 1)
        return {{}, 0};
    if (static_cast<std::size_t>(count) >= t.size())
        return {t, NoRest};
    int n = count;
    if (trailAt(t, n))
        --n;
    return {t.substr(0, n), static_cast<std::size_t>(n)};
}

// `rest` here is where the right part starts.
Cut mbRight(std::string_view t, int count)
{
    if (count <= 0)
        return {{}, 0};
    const int length = static_cast<int>(t.size());
    int start = count >= length ? 0 : length - count;
    if (trailAt(t, start))
        ++start;
    return {t.substr(start), static_cast<std::size_t>(start)};
}

Cut mbMid(std::string_view t, int position, int count)
{
    if (position < 0 || count <= 0)
        return {{}, 0};
    if (static_cast<std::size_t>(position) >= t.size())
        return {{}, NoRest};
    if (trailAt(t, position)) {
        ++position;
        --count;
    }
    const Cut c = cutLeft(t.substr(position), count);
    return {c.part, c.rest == NoRest ? NoRest : c.rest + position};
}

struct Padded
{
    std::string text;
    std::size_t rest;
};

Padded mbMidPadded(std::string_view t, int position, int width)
{
    Padded out{{}, 0};
    const int fullWidth = width;
    if (position >= 0 && trailAt(t, position)) {
        out.text = " "; // stands for the half character cut off at the left
        ++position;
        --width;
    }
    const Cut c = mbMid(t, position, width);
    out.text.append(c.part);
    out.rest = c.rest;
    if (static_cast<int>(out.text.size()) < fullWidth)
        out.text.append(fullWidth - out.text.size(), ' ');
    return out;
}

Cut cutCsvField(std::string_view t)
{
    if (t.empty())
        return {{}, 0};
    std::size_t start = 0;
    while (start < t.size() && t[start] == ' ')
        ++start;
    std::size_t i = start;
    while (i < t.size() && t[i] != ',')
        i += charLength(t, i);
    std::size_t end = i;
    while (end > start && t[end - 1] == ' ')
        --end;
    return {t.substr(start, end - start), i < t.size() ? i + 1 : t.size()};
}

// Copies `part` into the output buffer, cut at a character boundary when it does not fit.
void store(char *output, std::size_t capacity, std::string_view part)
{
    if (capacity == 0)
        return;
    std::size_t n = part.size();
    if (n + 1 > capacity) {
        n = capacity - 1;
        if (trailAt(part, static_cast<int>(n)))
            --n;
    }
    if (n > 0)
        std::memcpy(output, part.data(), n);
    output[n] = '\0';
}

const char *restPointer(const char *text, std::size_t rest)
{
    return rest == NoRest ? nullptr : text + rest;
}

std::string restString(std::string_view t, std::size_t rest)
{
    return rest == NoRest ? std::string() : std::string(t.substr(rest));
}

bool ready(char *output, std::size_t capacity, const char *text)
{
    if (output && capacity > 0)
        output[0] = '\0';
    return output && text;
}

int deleteAt(std::string &t, int position, MbChar &code)
{
    if (position < 0 || static_cast<std::size_t>(position) >= t.size())
        return 0;
    const std::size_t n = leadAt(t, position) ? 2 : 1;
    code = codeAt(t, position, n);
    t.erase(position, n);
    return static_cast<int>(n);
}

int stripNewlinesCount(std::string_view t)
{
    std::size_t end = t.size();
    while (end > 0 && (t[end - 1] == '\n' || t[end - 1] == '\r' || t[end - 1] == '\x1A'))
        --end;
    return static_cast<int>(t.size() - end);
}

bool endsInLoneLeadByte(std::string_view t)
{
    const int last = static_cast<int>(t.size()) - 1;
    return last >= 0 && IsMbLeadByteValue(byteAt(t, last)) && !trailAt(t, last);
}

char foldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares two texts of equal length character by character, ASCII letters without case.
bool equalNoCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    while (i < a.size()) {
        const std::size_t n = charLength(a, i);
        if (n == 2) {
            if (a.substr(i, 2) != b.substr(i, 2))
                return false;
        } else if (foldAscii(a[i]) != foldAscii(b[i])) {
            return false;
        }
        i += n;
    }
    return true;
}

} // namespace

bool IsMbLeadByteValue(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsMbTrailByte(const char *text, int position)
{
    return text && trailAt(text, position);
}

bool IsMbTrailByte(const std::string &text, int position)
{
    return trailAt(text, position);
}

bool IsMbLeadByte(const char *text, int position)
{
    return text && leadAt(text, position);
}

bool IsMbLeadByte(const std::string &text, int position)
{
    return leadAt(text, position);
}

MbChar GetMbChar(const char *text)
{
    return text ? GetMbChar(std::string(text)) : 0;
}

MbChar GetMbChar(const std::string &text)
{
    return text.empty() ? 0 : codeAt(text, 0, charLength(text, 0));
}

MbChar GetMbCharAt(const char *text, int position)
{
    return text ? GetMbCharAt(std::string(text), position) : 0;
}

MbChar GetMbCharAt(const std::string &text, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= text.size())
        return 0;
    return codeAt(text, position, leadAt(text, position) ? 2 : 1);
}

MbChar GetLastMbChar(const char *text)
{
    return text ? GetLastMbChar(std::string(text)) : 0;
}

MbChar GetLastMbChar(const std::string &text)
{
    if (text.empty())
        return 0;
    const std::size_t start = charStartBefore(text, text.size());
    return codeAt(text, start, text.size() - start);
}

int PutMbChar(char *buffer, std::size_t capacity, int position, MbChar code)
{
    const std::string bytes = encode(code);
    if (!buffer || position < 0 || position + bytes.size() > capacity)
        return 0;
    std::memcpy(buffer + position, bytes.data(), bytes.size());
    return static_cast<int>(bytes.size());
}

int InsertMbChar(char *text, std::size_t capacity, int position, MbChar code)
{
    if (!text)
        return 0;
    std::string t(text);
    if (position < 0 || static_cast<std::size_t>(position) > t.size() || code == 0)
        return 0;
    const std::string bytes = encode(code);
    if (position + bytes.size() + 1 > capacity)
        return 0;
    t.insert(position, bytes);
    store(text, capacity, t);
    return static_cast<int>(bytes.size());
}

int InsertMbChar(std::string &text, int position, MbChar code)
{
    if (position < 0 || static_cast<std::size_t>(position) > text.size() || code == 0)
        return 0;
    const std::string bytes = encode(code);
    text.insert(position, bytes);
    return static_cast<int>(bytes.size());
}

int AppendMbChar(char *text, std::size_t capacity, MbChar code)
{
    return text ? InsertMbChar(text, capacity, static_cast<int>(std::strlen(text)), code) : 0;
}

int AppendMbChar(std::string &text, MbChar code)
{
    return InsertMbChar(text, static_cast<int>(text.size()), code);
}

MbChar DeleteMbCharAt(char *text, int position)
{
    if (!text)
        return 0;
    std::string t(text);
    MbChar code = 0;
    const int n = deleteAt(t, position, code);
    if (n > 0)
        std::memmove(text + position, text + position + n, t.size() - position + 1);
    return code;
}

MbChar DeleteMbCharAt(std::string &text, int position)
{
    MbChar code = 0;
    deleteAt(text, position, code);
    return code;
}

MbChar RemoveFirstMbChar(std::string &text)
{
    return DeleteMbCharAt(text, 0);
}

MbChar RemoveLastMbChar(std::string &text)
{
    if (text.empty())
        return 0;
    const MbChar code = GetLastMbChar(text);
    text.resize(text.size() - (code >= 256 ? 2 : 1));
    return code;
}

int StripTrailingNewlines(char *text)
{
    if (!text)
        return 0;
    const std::size_t length = std::strlen(text);
    const int n = stripNewlinesCount({text, length});
    text[length - n] = '\0';
    return n;
}

int StripTrailingNewlines(std::string &text)
{
    const int n = stripNewlinesCount(text);
    text.resize(text.size() - n);
    return n;
}

unsigned char RemoveTrailingLeadByte(char *text)
{
    if (!text)
        return 0;
    const std::size_t length = std::strlen(text);
    if (!endsInLoneLeadByte({text, length}))
        return 0;
    const unsigned char byte = static_cast<unsigned char>(text[length - 1]);
    text[length - 1] = '\0';
    return byte;
}

unsigned char RemoveTrailingLeadByte(std::string &text)
{
    if (!endsInLoneLeadByte(text))
        return 0;
    const unsigned char byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    return byte;
}

bool IsCharInSet(MbChar code, const MbChar *set)
{
    for (const MbChar *p = orDefault(set); *p; ++p)
        if (*p == code)
            return true;
    return false;
}

const char *FindCharInSet(const char *text, const MbChar *set)
{
    if (!text || !set)
        return nullptr;
    const std::string_view t(text);
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = charLength(t, i);
        if (IsCharInSet(codeAt(t, i, n), set))
            return text + i;
        i += n;
    }
    return nullptr;
}

const char *TrimLeftSet(const char *text, const MbChar *set)
{
    return text ? text + trimLeft(text, set) : nullptr;
}

void TrimLeftSet(std::string &text, const MbChar *set)
{
    text.erase(0, trimLeft(text, set));
}

const char *TrimRightSet(const char *text, const MbChar *set)
{
    return text ? text + trimRight(text, set) : nullptr;
}

void TrimRightSet(std::string &text, const MbChar *set)
{
    text.resize(trimRight(text, set));
}

const char *CutToken(char *output, std::size_t capacity, const char *text, const MbChar *set)
{
    if (!ready(output, capacity, text))
        return nullptr;
    const Cut c = cutToken(text, set);
    store(output, capacity, c.part);
    return restPointer(text, c.rest);
}

void CutToken(std::string &result, std::string &source, const MbChar *set)
{
    const Cut c = cutToken(source, set);
    result = std::string(c.part);
    source = restString(source, c.rest);
}

const char *GetLastToken(char *output, std::size_t capacity, const char *text, const MbChar *set)
{
    if (!ready(output, capacity, text))
        return nullptr;
    const Cut c = lastToken(text, set);
    store(output, capacity, c.part);
    return text + c.rest;
}

void GetLastToken(std::string &result, std::string &source, const MbChar *set)
{
    const Cut c = lastToken(source, set);
    result = std::string(c.part);
    source.resize(c.rest);
}

const char *CutLeft(char *output, std::size_t capacity, const char *text, int count)
{
    if (!ready(output, capacity, text))
        return nullptr;
    const Cut c = cutLeft(text, count);
    store(output, capacity, c.part);
    return restPointer(text, c.rest);
}

void CutLeft(std::string &result, std::string &source, int count)
{
    const Cut c = cutLeft(source, count);
    result = std::string(c.part);
    source = restString(source, c.rest);
}

const char *MbRight(char *output, std::size_t capacity, const char *text, int count)
{
    if (!ready(output, capacity, text))
        return nullptr;
    const Cut c = mbRight(text, count);
    store(output, capacity, c.part);
    return text + c.rest;
}

void MbRight(std::string &result, std::string &source, int count)
{
    const Cut c = mbRight(source, count);
    result = std::string(c.part);
    if (count > 0)
        source.resize(c.rest);
}

const char *MbMid(char *output, std::size_t capacity, const char *text, int position, int count)
{
    if (!ready(output, capacity, text))
        return nullptr;
    const Cut c = mbMid(text, position, count);
    store(output, capacity, c.part);
    return restPointer(text, c.rest);
}

std::string MbMid(const std::string &source, int position, int count)
{
    return std::string(mbMid(source, position, count).part);
}

const char *MbMidPadded(char *output, std::size_t capacity, const char *text, int position,
                        int width)
{
    if (!ready(output, capacity, text))
        return nullptr;
    const Padded p = mbMidPadded(text, position, width);
    store(output, capacity, p.text);
    return restPointer(text, p.rest);
}

std::string MbMidPadded(const std::string &source, int position, int width)
{
    return mbMidPadded(source, position, width).text;
}

const char *CutCsvField(char *output, std::size_t capacity, const char *text)
{
    if (!ready(output, capacity, text))
        return nullptr;
    const Cut c = cutCsvField(text);
    store(output, capacity, c.part);
    return text + c.rest;
}

void CutCsvField(std::string &result, std::string &source)
{
    const Cut c = cutCsvField(source);
    result = std::string(c.part);
    source = restString(source, c.rest);
}

char *StripQuotes(char *text)
{
    if (!text)
        return nullptr;
    const std::size_t length = std::strlen(text);
    if (length == 0 || text[0] != '"' || text[length - 1] != '"')
        return text;
    text[length - 1] = '\0';
    return length == 1 ? text : text + 1;
}

void StripQuotes(std::string &text)
{
    if (text.empty() || GetMbChar(text) != '"' || GetLastMbChar(text) != '"')
        return;
    text = text.size() == 1 ? std::string() : text.substr(1, text.size() - 2);
}

int IndexOfString(const char *text, const char *const *list)
{
    if (!text || !list)
        return -1;
    for (int i = 0; list[i]; ++i)
        if (std::strcmp(text, list[i]) == 0)
            return i;
    return -1;
}

int IndexOfString(const std::string &text, const char *const *list)
{
    if (!list)
        return -1;
    for (int i = 0; list[i]; ++i)
        if (text == list[i])
            return i;
    return -1;
}

int IndexOfStringInArray(const std::string &text, const std::vector<std::string> &array)
{
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == text)
            return static_cast<int>(i);
    return -1;
}

bool EqualsOneChar(const std::string &text, char byte)
{
    return text.size() == 1 && text[0] == byte;
}

bool StartsWith(const std::string &text, const std::string &part)
{
    return part.size() <= text.size() && text.compare(0, part.size(), part) == 0;
}

bool EndsWith(const std::string &text, const std::string &part)
{
    return part.size() <= text.size()
           && text.compare(text.size() - part.size(), part.size(), part) == 0;
}

bool StartsWithNoCase(const std::string &text, const std::string &part)
{
    return part.size() <= text.size()
           && equalNoCase(std::string_view(text).substr(0, part.size()), part);
}

bool EndsWithNoCase(const std::string &text, const std::string &part)
{
    return part.size() <= text.size()
           && equalNoCase(std::string_view(text).substr(text.size() - part.size()), part);
}

int FindLast(const std::string &text, const std::string &part)
{
    if (part.empty())
        return static_cast<int>(text.size());
    int last = -1;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        if (!trailAt(text, static_cast<int>(at)))
            last = static_cast<int>(at);
    return last;
}

char *GetWritableBuffer(std::string &text)
{
    return text.data();
}
