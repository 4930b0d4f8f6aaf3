#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "output/BiffRecords.h"
#include "output/ExcelText.h"
#include "output/ExcelWorkbook.h"
#include "output/LittleEndian.h"
#include "output/Workbook.h"

namespace {

constexpr std::int32_t rgb(unsigned r, unsigned g, unsigned b)
{
    return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}


constexpr std::size_t MaxRecordData = 8224;
constexpr std::size_t MaxTextUnits = 32767;
constexpr std::size_t MaxFormatUnits = 255; // of a number format
constexpr int CellXfBase = 16; // 15 style formats and the default cell format come first
const char16_t FontName[] = u"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF"; // "ＭＳ Ｐゴシック"

void record(std::string &out, unsigned type, const std::string &body)
{
    put16(out, type);
    put16(out, static_cast<unsigned>(body.size()));
    out += body;
}

bool fitsOneByte(const std::u16string &text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
}

void putChars(std::string &out, const std::u16string &text, bool compressed)
{
    for (char16_t c : text) {
        if (compressed)
            put8(out, c);
        else
            put16(out, c);
    }
}

// XLUnicodeString with a one- or two-byte length.
void putUnicode(std::string &out, const std::u16string &text, bool longLength)
{
    bool compressed = fitsOneByte(text);
    if (longLength)
        put16(out, static_cast<unsigned>(text.size()));
    else
        put8(out, static_cast<unsigned>(text.size()));
    put8(out, compressed ? 0 : 1);
    putChars(out, text, compressed);
}

void putBof(std::string &out, unsigned kind)
{
    std::string b;
    put16(b, 0x0600);
    put16(b, kind);
    put16(b, 0x0DBB);
    put16(b, 0x07CC);
    put32(b, 0);
    put32(b, 0x00000006);
    record(out, BofRecord, b);
}

unsigned paletteIndex(std::int32_t colour, unsigned automatic)
{
    if (colour < 0)
        return automatic;
    int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    unsigned best = 8;
    long bestDistance = -1;
    for (unsigned i = 0; i < 56; ++i) {
        std::int32_t p = ExcelDefaultPalette[i];
        long dr = r - (p & 0xFF), dg = g - ((p >> 8) & 0xFF), db = b - ((p >> 16) & 0xFF);
        long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i + 8;
        }
    }
    return best;
}

int builtInFormat(const std::string &format)
{
    static const std::map<std::string, int> builtIn{{"", 0},   {"0", 1},      {"0.00", 2},
                                                    {"0%", 9}, {"0.00%", 10}, {"0.00E+00", 11}};
    auto it = builtIn.find(format);
    return it == builtIn.end() ? -1 : it->second;
}

std::string xf(unsigned font, unsigned format, const CellFormat &f, bool style)
{
    std::string b;
    put16(b, font);
    put16(b, format);
    put16(b, style ? 0xFFF5 : 0x0001);
    unsigned horizontal = static_cast<unsigned>(std::clamp(f.horizontal, 1, 7) - 1);
    unsigned vertical = static_cast<unsigned>(std::clamp(f.vertical, 1, 3) - 1);
    put8(b, horizontal | (f.wordWrap ? 0x08 : 0) | (vertical << 4));
    static const unsigned rotation[] = {0, 255, 90, 180};
    put8(b, rotation[std::clamp(f.orientation, 0, 3)]);
    put8(b, 0);
    put8(b, style ? 0 : 0xFC);
    auto line = [](const BorderLine &l) {
        return static_cast<std::uint32_t>(std::clamp(l.style, 0, MaxLineStyle));
    };
    auto colour = [](const BorderLine &l) {
        return static_cast<std::uint32_t>(paletteIndex(l.colour, 64));
    };
    put32(b, line(f.left) | (line(f.right) << 4) | (line(f.top) << 8) | (line(f.bottom) << 12)
                 | (colour(f.left) << 16) | (colour(f.right) << 23));
    std::uint32_t pattern
        = static_cast<std::uint32_t>(std::clamp(f.fill.pattern, 0, MaxFillPattern));
    put32(b, colour(f.top) | (colour(f.bottom) << 7) | (pattern << 26));
    put16(b, paletteIndex(f.fill.foreground, 64) | (paletteIndex(f.fill.background, 65) << 7));
    return b;
}

// The shared string table, cut into SST and CONTINUE records, and the index of every text.
class StringTable
{
public:
    std::uint32_t add(const std::string &cp932)
    {
        ++m_total;
        auto it = m_index.find(cp932);
        if (it != m_index.end())
            return it->second;
        auto index = static_cast<std::uint32_t>(m_texts.size());
        std::u16string text = cp932ToUtf16Replacing(cp932);
        if (text.size() > MaxTextUnits) {
            std::size_t cut = MaxTextUnits;
            if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF)
                --cut;
            text.resize(cut);
        }
        m_texts.push_back(std::move(text));
        m_index.emplace(cp932, index);
        return index;
    }

    // Appends SST, its CONTINUE records and EXTSST to the globals stream.
    void write(std::string &out) const
    {
        std::vector<std::string> bodies(1);
        put32(bodies[0], m_total);
        put32(bodies[0], static_cast<std::uint32_t>(m_texts.size()));
        const std::size_t perBucket = std::max<std::size_t>(8, (m_texts.size() + 127) / 128);
        std::vector<std::pair<std::size_t, std::size_t>> buckets; // record, offset in body
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            const std::u16string &text = m_texts[i];
            bool compressed = fitsOneByte(text);
            std::size_t unit = compressed ? 1 : 2;
            // The three header bytes and the first character stay in one record.
            if (bodies.back().size() + 3 + unit > MaxRecordData)
                bodies.emplace_back();
            if (i % perBucket == 0)
                buckets.emplace_back(bodies.size() - 1, bodies.back().size());
            put16(bodies.back(), static_cast<unsigned>(text.size()));
            put8(bodies.back(), compressed ? 0 : 1);
            std::size_t done = 0;
            while (done < text.size()) {
                std::size_t room = (MaxRecordData - bodies.back().size()) / unit;
                if (room == 0) {
                    // A text continued in the next record repeats its option byte there.
                    bodies.emplace_back();
                    put8(bodies.back(), compressed ? 0 : 1);
                    continue;
                }
                std::size_t take = std::min(room, text.size() - done);
                putChars(bodies.back(), text.substr(done, take), compressed);
                done += take;
            }
        }
        std::vector<std::size_t> starts;
        for (std::size_t r = 0; r < bodies.size(); ++r) {
            starts.push_back(out.size());
            record(out, r == 0 ? SstRecord : ContinueRecord, bodies[r]);
        }
        std::string ext;
        put16(ext, static_cast<unsigned>(perBucket));
        for (const auto &[r, offset] : buckets) {
            put32(ext, static_cast<std::uint32_t>(starts[r] + 4 + offset));
            put16(ext, static_cast<unsigned>(4 + offset));
            put16(ext, 0);
        }
        record(out, ExtSstRecord, ext);
    }

private:
    std::vector<std::u16string> m_texts;
    std::unordered_map<std::string, std::uint32_t> m_index;
    std::uint32_t m_total = 0;
};

std::u16string foldCase(const std::u16string &name)
{
    std::u16string folded = name;
    for (char16_t &c : folded) {
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
        else if (c >= 0xFF41 && c <= 0xFF5A) // full-width small letters
            c = static_cast<char16_t>(c - 0xFF41 + 0xFF21);
    }
    return folded;
}

std::u16string cutUnits(const std::u16string &text, std::size_t units)
{
    if (text.size() <= units)
        return text;
    std::size_t cut = units;
    if (cut > 0 && text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF)
        --cut;
    return text.substr(0, cut);
}

// A place that was only touched holds nothing worth a record.
bool written(const Cell &c)
{
    return c.kind != CellKind::Empty || c.format != 0;
}

void writeSheet(std::string &out, const Sheet &sheet, const std::vector<unsigned> &xfOf,
                StringTable &strings, bool selected)
{
    putBof(out, 0x0010);
    std::string b;
    put16(b, 8);
    record(out, DefColWidthRecord, b);
    const auto &widths = sheet.columnWidths();
    for (auto it = widths.begin(); it != widths.end();) {
        int first = it->first, width = it->second, last = first;
        auto next = std::next(it);
        while (next != widths.end() && next->first == last + 1 && next->second == width) {
            last = next->first;
            ++next;
        }
        b.clear();
        put16(b, static_cast<unsigned>(first - 1));
        put16(b, static_cast<unsigned>(last - 1));
        put16(b, static_cast<unsigned>(width));
        put16(b, 15);
        put16(b, width == 0 ? 1 : 0);
        put16(b, 0);
        record(out, ColInfoRecord, b);
        it = next;
    }
    int lastRow = 0, firstRow = 0, firstCol = 0, lastCol = 0;
    for (const Sheet::Row &row : sheet.rows()) {
        const int r = row.index;
        for (const Cell &c : row.cells) {
            if (!written(c))
                continue;
            if (!firstRow)
                firstRow = r;
            lastRow = r;
            const int column = c.column;
            firstCol = firstCol ? std::min(firstCol, column) : column;
            lastCol = std::max(lastCol, column);
        }
    }
    b.clear();
    put32(b, firstRow ? static_cast<std::uint32_t>(firstRow - 1) : 0);
    put32(b, static_cast<std::uint32_t>(lastRow));
    put16(b, firstCol ? static_cast<unsigned>(firstCol - 1) : 0);
    put16(b, static_cast<unsigned>(lastCol));
    put16(b, 0);
    record(out, DimensionsRecord, b);

    for (const Sheet::Row &row : sheet.rows()) {
        const int r = row.index;
        for (const Cell &c : row.cells) {
            if (!written(c))
                continue;
            b.clear();
            put16(b, static_cast<unsigned>(r - 1));
            put16(b, static_cast<unsigned>(c.column - 1));
            put16(b, c.format < xfOf.size() ? xfOf[c.format] : 15);
            if (c.kind == CellKind::Number && std::isfinite(c.number)) {
                putDouble(b, c.number);
                record(out, NumberRecord, b);
            } else if (c.kind == CellKind::Text) {
                put32(b, strings.add(c.text.str()));
                record(out, LabelSstRecord, b);
            } else {
                record(out, BlankRecord, b);
            }
        }
    }
    b.clear();
    put16(b, selected ? 0x06B6 : 0x00B6);
    put16(b, 0);
    put16(b, 0);
    put32(b, 64);
    put16(b, 0);
    put16(b, 0);
    put32(b, 0);
    record(out, Window2Record, b);
    record(out, EofRecord, std::string());
}

} // namespace

const std::int32_t ExcelDefaultPalette[56]
    = {rgb(0x00, 0x00, 0x00), rgb(0xFF, 0xFF, 0xFF), rgb(0xFF, 0x00, 0x00), rgb(0x00, 0xFF, 0x00),
       rgb(0x00, 0x00, 0xFF), rgb(0xFF, 0xFF, 0x00), rgb(0xFF, 0x00, 0xFF), rgb(0x00, 0xFF, 0xFF),
       rgb(0x80, 0x00, 0x00), rgb(0x00, 0x80, 0x00), rgb(0x00, 0x00, 0x80), rgb(0x80, 0x80, 0x00),
       rgb(0x80, 0x00, 0x80), rgb(0x00, 0x80, 0x80), rgb(0xC0, 0xC0, 0xC0), rgb(0x80, 0x80, 0x80),
       rgb(0x99, 0x99, 0xFF), rgb(0x99, 0x33, 0x66), rgb(0xFF, 0xFF, 0xCC), rgb(0xCC, 0xFF, 0xFF),
       rgb(0x66, 0x00, 0x66), rgb(0xFF, 0x80, 0x80), rgb(0x00, 0x66, 0xCC), rgb(0xCC, 0xCC, 0xFF),
       rgb(0x00, 0x00, 0x80), rgb(0xFF, 0x00, 0xFF), rgb(0xFF, 0xFF, 0x00), rgb(0x00, 0xFF, 0xFF),
       rgb(0x80, 0x00, 0x80), rgb(0x80, 0x00, 0x00), rgb(0x00, 0x80, 0x80), rgb(0x00, 0x00, 0xFF),
       rgb(0x00, 0xCC, 0xFF), rgb(0xCC, 0xFF, 0xFF), rgb(0xCC, 0xFF, 0xCC), rgb(0xFF, 0xFF, 0x99),
       rgb(0x99, 0xCC, 0xFF), rgb(0xFF, 0x99, 0xCC), rgb(0xCC, 0x99, 0xFF), rgb(0xFF, 0xCC, 0x99),
       rgb(0x33, 0x66, 0xFF), rgb(0x33, 0xCC, 0xCC), rgb(0x99, 0xCC, 0x00), rgb(0xFF, 0xCC, 0x00),
       rgb(0xFF, 0x99, 0x00), rgb(0xFF, 0x66, 0x00), rgb(0x66, 0x66, 0x99), rgb(0x96, 0x96, 0x96),
       rgb(0x00, 0x33, 0x66), rgb(0x33, 0x99, 0x66), rgb(0x00, 0x33, 0x00), rgb(0x33, 0x33, 0x00),
       rgb(0x99, 0x33, 0x00), rgb(0x99, 0x33, 0x66), rgb(0x33, 0x33, 0x99), rgb(0x33, 0x33, 0x33)};

std::vector<std::u16string> excelSheetNames(const Workbook &book)
{
    std::vector<std::u16string> names;
    std::vector<std::u16string> folded;
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        std::u16string name = cp932ToUtf16Replacing(book.sheets[i].title);
        for (char16_t &c : name) {
            if (c == u'[' || c == u']' || c == u':' || c == u'*' || c == u'?' || c == u'/'
                || c == u'\\')
                c = u'_';
        }
        while (!name.empty() && name.front() == u'\'')
            name.erase(name.begin());
        name = cutUnits(name, 31);
        while (!name.empty() && name.back() == u'\'')
            name.pop_back();
        if (name.empty()) {
            std::string fallback = "Sheet" + std::to_string(i + 1);
            name.assign(fallback.begin(), fallback.end());
        }
        std::u16string candidate = name;
        for (int n = 2;
             std::find(folded.begin(), folded.end(), foldCase(candidate)) != folded.end(); ++n) {
            std::string suffix = " (" + std::to_string(n) + ")";
            std::u16string tail(suffix.begin(), suffix.end());
            candidate = cutUnits(name, 31 - tail.size()) + tail;
        }
        folded.push_back(foldCase(candidate));
        names.push_back(candidate);
    }
    return names;
}

BookFileResult encodeExcelWorkbook(const Workbook &book, int currentSheet, std::string &stream)
{
    // Only formats that cells use become cell formats.
    std::vector<bool> used(book.formats().size(), false);
    used[0] = true;
    for (const Sheet &s : book.sheets)
        for (const Sheet::Row &row : s.rows())
            for (const Cell &c : row.cells)
                used[c.format < used.size() ? c.format : 0] = true;

    std::map<int, unsigned> fontOf; // point size -> font index
    std::vector<int> fontSizes;
    std::map<std::string, unsigned> formatOf;
    std::vector<std::string> customFormats;
    std::vector<unsigned> xfOf(book.formats().size(), 15);
    std::string xfRecords;
    const CellFormat defaults;
    for (int i = 0; i < CellXfBase - 1; ++i)
        record(xfRecords, XfRecord, xf(0, 0, defaults, true));
    unsigned nextXf = CellXfBase - 1; // format 0 is the default cell format 15
    for (std::size_t i = 0; i < book.formats().size(); ++i) {
        if (!used[i])
            continue;
        const CellFormat &f = book.formats()[i];
        unsigned font = 0;
        if (f.fontSize != defaults.fontSize) {
            auto it = fontOf.find(f.fontSize);
            if (it == fontOf.end()) {
                // Font index 4 does not exist in the file format: the fifth record has index 5.
                unsigned index = static_cast<unsigned>(5 + fontSizes.size());
                it = fontOf.emplace(f.fontSize, index).first;
                fontSizes.push_back(f.fontSize);
            }
            font = it->second;
        }
        int format = builtInFormat(f.numberFormat);
        if (format < 0) {
            auto it = formatOf.find(f.numberFormat);
            if (it == formatOf.end()) {
                it = formatOf
                         .emplace(f.numberFormat, static_cast<unsigned>(164 + customFormats.size()))
                         .first;
                customFormats.push_back(f.numberFormat);
            }
            format = static_cast<int>(it->second);
        }
        if (nextXf > 4050)
            return BookFileResult::failure(BookFileStatus::TooLarge, 3, 0,
                                           "more than 4035 cell formats");
        record(xfRecords, XfRecord, xf(font, static_cast<unsigned>(format), f, false));
        xfOf[i] = nextXf++;
    }

    std::string g;
    putBof(g, 0x0005);
    std::string b;
    put16(b, 1200);
    record(g, CodePageRecord, b);
    b.clear();
    put16(b, 0);
    put16(b, 0);
    put16(b, 0x4000);
    put16(b, 0x2000);
    put16(b, 0x0038);
    put16(b, static_cast<unsigned>(std::clamp(currentSheet, 1, static_cast<int>(book.sheets.size()))
                                   - 1));
    put16(b, 0);
    put16(b, 1);
    put16(b, 0x0258);
    record(g, Window1Record, b);
    auto font = [&](int points) {
        std::string f;
        put16(f, static_cast<unsigned>(points * 20));
        put16(f, 0);
        put16(f, 0x7FFF);
        put16(f, 400);
        put16(f, 0);
        put8(f, 0);
        put8(f, 0);
        put8(f, 0x80); // Shift-JIS character set
        put8(f, 0);
        putUnicode(f, FontName, false);
        record(g, FontRecord, f);
    };
    for (int i = 0; i < 4; ++i)
        font(defaults.fontSize);
    for (int size : fontSizes)
        font(size);
    for (std::size_t i = 0; i < customFormats.size(); ++i) {
        b.clear();
        put16(b, static_cast<unsigned>(164 + i));
        putUnicode(b, cutUnits(cp932ToUtf16Replacing(customFormats[i]), MaxFormatUnits), true);
        record(g, FormatRecord, b);
    }
    g += xfRecords;
    b.clear();
    put16(b, 0x8000);
    put8(b, 0);
    put8(b, 0xFF);
    record(g, StyleRecord, b);

    std::vector<std::u16string> names = excelSheetNames(book);
    std::vector<std::size_t> offsetAt;
    for (const std::u16string &name : names) {
        b.clear();
        put32(b, 0);
        put8(b, 0);
        put8(b, 0);
        putUnicode(b, name, false);
        offsetAt.push_back(g.size() + 4);
        record(g, BoundSheetRecord, b);
    }

    // The sheets are written first so that the string table knows every text.
    StringTable strings;
    std::vector<std::string> sheets;
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        sheets.emplace_back();
        writeSheet(sheets.back(), book.sheets[i], xfOf, strings,
                   static_cast<int>(i + 1) == currentSheet);
    }
    strings.write(g);
    record(g, EofRecord, std::string());

    std::size_t at = g.size();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        set32(g, offsetAt[i], static_cast<std::uint32_t>(at));
        at += sheets[i].size();
    }
    if (at > 0xFFFFFFFFu)
        return BookFileResult::failure(BookFileStatus::TooLarge, 3, 0,
                                       "workbook stream above 4 GB");
    stream = std::move(g);
    stream.reserve(at);
    for (const std::string &s : sheets)
        stream += s;
    return BookFileResult();
}
