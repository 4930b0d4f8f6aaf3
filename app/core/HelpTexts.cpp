/*
 * Builds topic page names from context ids and reads the pop-up text file into a map of code page
 * 932 texts. The parser walks its input once, gathering trimmed lines of the current entry; the
 * next ".topic" line or the end of the input hands them to finish, which joins, converts and
 * stores them. The gathered lines are views into the caller's buffer, and only finished texts are
 * copied out of it.
 */
#include "app/core/HelpTexts.h"

#include "platform/core/Cp932.h"

#include <charconv>
#include <vector>

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be a number: "12x" fails although its digits have already been written to
// id, so id counts only when true is returned. A bare "0x" is too short for the hex branch and
// fails as decimal at the "x".
bool parseId(std::string_view text, unsigned &id)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty())
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    return ec == std::errc() && end == text.data() + text.size();
}

void finish(std::map<unsigned, std::string> &out, bool valid, unsigned id,
            std::vector<std::string_view> &lines)
{
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::size_t first = 0;
    while (first < lines.size() && lines[first].empty())
        ++first;
    if (valid && first < lines.size()) {
        std::string text;
        for (std::size_t i = first; i < lines.size(); ++i) {
            if (i > first)
                text += '\n';
            text += lines[i];
        }
        std::string cp932;
        if (utf8ToCp932(text, cp932))
            out[id] = std::move(cp932);
    }
    // Skipped entries are cleared too, or their lines would run into the next entry's text.
    lines.clear();
}

} // namespace

std::string HelpTopicFileName(unsigned contextId)
{
    char digits[8];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, contextId, 16);
    (void)ec; // eight hex digits always hold 32 bits
    std::string hex(digits, end);
    for (char &c : hex) {
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    }
    // An id of 0x88040A gives six digits, so two zeros go in front.
    return "topic_" + std::string(8 - hex.size(), '0') + hex + ".html";
}

std::map<unsigned, std::string> ParseHelpTexts(std::string_view utf8)
{
    std::map<unsigned, std::string> out;
    std::vector<std::string_view> lines;
    bool inEntry = false;
    bool valid = false;
    unsigned id = 0;
    std::size_t pos = 0;
    // With "<=" an input ending in a line break yields one more empty line, which finish drops; a
    // last line without a break sets pos past the size and ends the loop.
    while (pos <= utf8.size()) {
        std::size_t end = utf8.find('\n', pos);
        if (end == std::string_view::npos)
            end = utf8.size();
        const std::string_view line = trimmed(utf8.substr(pos, end - pos));
        pos = end + 1;
        // A lone ".topic" also opens an entry, an invalid one, so the text below it is dropped
        // instead of joining the entry above.
        if (line.substr(0, 7) == ".topic " || line == ".topic") {
            if (inEntry)
                finish(out, valid, id, lines);
            inEntry = true;
            valid = parseId(trimmed(line.substr(6)), id);
            continue;
        }
        if (inEntry)
            lines.push_back(line);
    }
    if (inEntry)
        finish(out, valid, id, lines);
    return out;
}
