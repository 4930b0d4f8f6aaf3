/*
 * Decodes a BIFF8 workbook stream held in memory into a Workbook. decodeExcelWorkbook first reads
 * the globals (fonts, formats, colours, shared strings and the sheet list), then turns the XF
 * records into a list of distinct cell formats, and finally reads each worksheet from its own
 * offset. RecordReader cuts the stream into records, and Segments joins a record with its
 * continuations for texts that span several. Globals must be complete before a sheet is read,
 * because cells refer to formats and strings by index. A refusal comes back as a result naming the
 * place, and the caller's workbook changes only on success.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "output/BiffRecords.h"
#include "output/ExcelText.h"
#include "output/ExcelWorkbook.h"
#include "output/LittleEndian.h"
#include "output/Workbook.h"

namespace {

// A view into the stream, not a copy: `data` is valid only as long as the bytes given to
// RecordReader.
struct RecordView
{
    unsigned type = 0;
    std::size_t offset = 0; // of the record header in the stream
    const unsigned char *data = nullptr;
    std::size_t size = 0;
};

class RecordReader
{
public:
    explicit RecordReader(std::string_view stream)
        : m_stream(stream)
    {}

    // Accepts an offset of any value; the bounds are tested by the next call of next().
    void seek(std::size_t offset) { m_pos = offset; }
    std::size_t position() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_stream.size(); }

    // False with detail at the end of the stream or for a record longer than the bytes left.
    bool next(RecordView &r, std::string &detail)
    {
        if (m_pos + 4 > m_stream.size()) {
            detail = "offset " + hexText(m_pos) + ": stream ends before the end-of-file record";
            return false;
        }
        const auto *p = reinterpret_cast<const unsigned char *>(m_stream.data()) + m_pos;
        r.type = get16(p);
        r.size = get16(p + 2);
        r.offset = m_pos;
        // The position moves only after this test, so a refused record leaves the reader where it
        // was.
        if (m_pos + 4 + r.size > m_stream.size()) {
            detail = "record " + hexText(r.type) + " at " + hexText(m_pos)
                     + ": longer than the stream";
            return false;
        }
        r.data = p + 4;
        m_pos += 4 + r.size;
        return true;
    }

    // The type of the next record without reading it, 0 at the end.
    unsigned peekType() const
    {
        if (m_pos + 4 > m_stream.size())
            return 0;
        return get16(reinterpret_cast<const unsigned char *>(m_stream.data()) + m_pos);
    }

private:
    std::string_view m_stream;
    std::size_t m_pos = 0;
};

// The body of a record followed by its CONTINUE records, read across their boundaries. A text's
// characters that go on in the next record are preceded there by a new option byte.
class Segments
{
public:
    void add(const RecordView &r) { m_parts.push_back(r); }

    bool u8(unsigned &v)
    {
        unsigned char b[1];
        if (!read(1, b))
            return false;
        v = b[0];
        return true;
    }

    bool u16(unsigned &v)
    {
        unsigned char b[2];
        if (!read(2, b))
            return false;
        v = get16(b);
        return true;
    }

    bool u32(std::uint32_t &v)
    {
        unsigned char b[4];
        if (!read(4, b))
            return false;
        v = get32(b);
        return true;
    }

    // A count of 0 succeeds even at the very end, which a text without extras in last place relies
    // on.
    bool skip(std::size_t count) { return read(count, nullptr); }

    // `count` is in UTF-16 units, not bytes. A compressed unit is one byte with a zero high byte,
    // otherwise it is two bytes, low byte first.
    bool chars(std::size_t count, bool compressed, std::u16string &out)
    {
        out.clear();
        out.reserve(count);
        while (out.size() < count) {
            if (m_at >= m_parts[m_part].size) {
                if (m_part + 1 >= m_parts.size())
                    return false;
                ++m_part;
                m_at = 0;
                unsigned option = 0;
                if (!u8(option))
                    return false;
                // The width may change at the boundary: a text can start with one-byte units and
                // go on with two-byte units in the next record.
                compressed = (option & 1) == 0;
            }
            const unsigned char *p = m_parts[m_part].data + m_at;
            if (compressed) {
                out.push_back(static_cast<char16_t>(*p));
                m_at += 1;
            } else {
                // A two-byte unit may not be split between records, so one odd byte left over
                // makes the text invalid.
                if (m_at + 2 > m_parts[m_part].size)
                    return false;
                out.push_back(static_cast<char16_t>(get16(p)));
                m_at += 2;
            }
        }
        return true;
    }

    // The bytes not yet read in this record and its continuations.
    std::size_t bytesLeft() const
    {
        std::size_t left = 0;
        for (std::size_t i = m_part; i < m_parts.size(); ++i)
            left += m_parts[i].size - (i == m_part ? m_at : 0);
        return left;
    }

    std::size_t offset() const
    {
        return m_part < m_parts.size() ? m_parts[m_part].offset + 4 + m_at : 0;
    }

private:
    // The next `count` bytes across record boundaries, copied to `out` unless it is null.
    bool read(std::size_t count, unsigned char *out)
    {
        std::size_t got = 0;
        while (got < count) {
            if (!ensure())
                return false;
            // ensure() left at least one unread byte in this part, so `take` is at least 1 and the
            // loop ends.
            const std::size_t take = std::min(count - got, m_parts[m_part].size - m_at);
            if (out)
                std::memcpy(out + got, m_parts[m_part].data + m_at, take);
            m_at += take;
            got += take;
        }
        return true;
    }

    // Moves past finished parts and past empty continuations. Unlike chars(), it takes no option
    // byte, since only characters are preceded by one.
    bool ensure()
    {
        while (m_part < m_parts.size() && m_at >= m_parts[m_part].size) {
            ++m_part;
            m_at = 0;
        }
        return m_part < m_parts.size();
    }

    std::vector<RecordView> m_parts;
    std::size_t m_part = 0;
    std::size_t m_at = 0;
};

// An XLUnicodeString (length of lenBytes bytes), with the rich-text and phonetic extras skipped.
bool readUnicode(Segments &s, int lenBytes, std::u16string &text)
{
    unsigned length = 0, option = 0;
    if (lenBytes == 1 ? !s.u8(length) : !s.u16(length))
        return false;
    if (!s.u8(option))
        return false;
    // The counts of both extras stand before the characters, while their data follow after them,
    // so they are kept until the end. Option 0x09 with 2 runs, for example, means two-byte
    // characters followed by 2 * 4 = 8 bytes to skip.
    unsigned runs = 0;
    std::uint32_t extra = 0;
    if ((option & 0x08) && !s.u16(runs))
        return false;
    if ((option & 0x04) && !s.u32(extra))
        return false;
    if (!s.chars(length, (option & 1) == 0, text))
        return false;
    return s.skip(4 * std::size_t(runs)) && s.skip(extra);
}

bool readUnicode(const RecordView &r, std::size_t at, int lenBytes, std::u16string &text)
{
    RecordView tail = r;
    // Tested before the subtraction, because the size is unsigned and would wrap round.
    if (at > r.size)
        return false;
    tail.data += at;
    tail.size -= at;
    tail.offset += at;
    // Only this one record is added, so a text that goes on in a continuation is reported as
    // unreadable.
    Segments s;
    s.add(tail);
    return readUnicode(s, lenBytes, text);
}

// Number formats that a file may use by index without defining them. formatOfXf looks here only
// after the file's own FORMAT records; an index found in neither keeps the default number format.
const std::map<unsigned, std::string> &builtInFormats()
{
    static const std::map<unsigned, std::string> formats{
        {0, ""},   {1, "0"},      {2, "0.00"},      {3, "#,##0"},     {4, "#,##0.00"},
        {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"}, {48, "##0.0E+0"}, {49, "@"}};
    return formats;
}

// Bit 1 marks an integer in the upper 30 bits, and bit 0 a division by 100. 0xC0E7 is 12345 * 4 +
// 3 and gives 123.45. Otherwise the upper 30 bits are the top of a double whose other bits are 0:
// 0x3FF00000 gives 1.0.
double rkValue(std::uint32_t rk)
{
    double value = 0.0;
    if (rk & 2) {
        // The shift is done on the signed type so that negative integers keep their sign.
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100.0 : value;
}

// What the sheets need from the workbook part. The position in `fontSizes`, `xfs` and `strings` is
// the index that other records use, so entries must be added in file order and none left out.
struct Globals
{
    std::vector<int> fontSizes; // by font index (index 4 absent)
    std::map<unsigned, std::string> formats;
    std::vector<std::string> xfs; // raw 20-byte XF bodies
    // Not initialised here; readGlobals fills in the default colours before it reads a record.
    std::int32_t palette[56];
    std::vector<CompactText> strings; // the shared strings, converted once
    struct SheetEntry
    {
        // Counted from the start of the stream, not from the end of the globals.
        std::uint32_t offset;
        std::u16string name;
    };
    std::vector<SheetEntry> sheets;
    int shown = 0;
};

// Indexes 8 to 63 select palette entries 0 to 55, and 0 to 7 are fixed colours. Higher ones, such
// as the system colours from 64 on, become automatic. Values hold red in the lowest byte, so
// 0x0000FF is red.
std::int32_t colourOf(const Globals &g, unsigned index)
{
    if (index >= 8 && index < 64)
        return g.palette[index - 8];
    if (index < 8) {
        static const std::int32_t basic[8]
            = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
        return basic[index];
    }
    return AutoColour;
}

// Reads fixed offsets up to byte 19, so `x` must hold 20 bytes; readGlobals refuses a shorter XF
// record.
CellFormat formatOfXf(const Globals &g, const std::string &x)
{
    const auto *p = reinterpret_cast<const unsigned char *>(x.data());
    CellFormat f;
    unsigned font = get16(p);
    // A size of 0 marks the gap at font index 4. It and an index beyond the list keep the default
    // size.
    if (font < g.fontSizes.size() && g.fontSizes[font] > 0)
        f.fontSize = g.fontSizes[font];
    unsigned format = get16(p + 2);
    auto it = g.formats.find(format);
    if (it != g.formats.end())
        f.numberFormat = it->second;
    else if (builtInFormats().count(format))
        f.numberFormat = builtInFormats().at(format);
    unsigned align = p[6];
    // The file counts alignments from 0 and the cell format from 1, so raw 2 becomes 3. Raw 7
    // falls back to general.
    f.horizontal = (align & 7) == 7 ? AlignGeneral : static_cast<int>(align & 7) + 1;
    f.wordWrap = (align & 0x08) != 0;
    // Raw values above 2 are treated as 2, so the result lies between 1 and 3.
    f.vertical = std::min(static_cast<int>((align >> 4) & 7), 2) + 1;
    unsigned rotation = p[7];
    // Only stacked text and the two quarter turns are kept; another angle, such as 45, becomes 0.
    f.orientation = rotation == 255 ? 1 : rotation == 90 ? 2 : rotation == 180 ? 3 : 0;
    // The low 16 bits of b1 hold four line styles of 4 bits each: left, right, top, bottom.
    // Seven-bit colour indexes follow for left and right, and b2 holds those for top and bottom.
    // 0x00080001 gives the left line style 1 and colour index 8, which is palette entry 0.
    std::uint32_t b1 = get32(p + 10), b2 = get32(p + 14);
    unsigned fill = get16(p + 18);
    auto line = [&](unsigned style, unsigned colour) {
        BorderLine l;
        l.style = std::min(style, static_cast<unsigned>(MaxLineStyle));
        // The colour of an absent line is dropped, so XFs that differ only there become the same
        // cell format.
        l.colour = l.style ? colourOf(g, colour) : AutoColour;
        return l;
    };
    f.left = line(b1 & 0xF, (b1 >> 16) & 0x7F);
    f.right = line((b1 >> 4) & 0xF, (b1 >> 23) & 0x7F);
    f.top = line((b1 >> 8) & 0xF, b2 & 0x7F);
    f.bottom = line((b1 >> 12) & 0xF, (b2 >> 7) & 0x7F);
    f.fill.pattern = std::min(static_cast<int>(b2 >> 26), MaxFillPattern);
    // Without a pattern the fill colours keep their defaults, whatever the record holds, for the
    // same reason as with absent lines.
    if (f.fill.pattern) {
        f.fill.foreground = colourOf(g, fill & 0x7F);
        f.fill.background = colourOf(g, (fill >> 7) & 0x7F);
    }
    return f;
}

// Names a record in the detail of a refusal (built only when a record is refused).
std::string recordAt(const RecordView &r)
{
    return "record " + hexText(r.type) + " at " + hexText(r.offset);
}

BookFileResult broken(const std::string &detail)
{
    return BookFileResult::failure(BookFileStatus::Broken, 4, 0, detail);
}

// Ends just behind the end-of-file record of the globals. The caller takes the reader's position
// there as the first place where a sheet may begin.
BookFileResult readGlobals(RecordReader &in, Globals &g)
{
    // A PALETTE record may replace only the first entries, or be absent, so the defaults go in
    // first.
    std::copy(ExcelDefaultPalette, ExcelDefaultPalette + 56, g.palette);
    std::string detail;
    RecordView r;
    // The size is tested in the same condition because the version and the type of the substream
    // are read from these four bytes next.
    if (!in.next(r, detail) || r.type != BofRecord || r.size < 4)
        return BookFileResult::failure(BookFileStatus::UnknownFormat, 4, 0,
                                       "offset 0x0: the stream does not begin with a BOF record");
    if (get16(r.data) != 0x0600)
        return BookFileResult::failure(BookFileStatus::Unsupported, 4, 0,
                                       "offset 0x4: BIFF version " + hexText(get16(r.data))
                                           + ", not BIFF8");
    if (get16(r.data + 2) != 0x0005)
        return broken("offset 0x6: the first substream is not the workbook globals");
    for (;;) {
        if (!in.next(r, detail))
            return broken(detail);
        switch (r.type) {
        case EofRecord:
            return BookFileResult();
        // Encryption stops the reading at once, since the contents of the records that follow
        // could not be interpreted.
        case FilePassRecord:
            return BookFileResult::failure(BookFileStatus::Unsupported, 4, 0,
                                           recordAt(r) + ": encrypted");
        case Window1Record:
            if (r.size >= 12)
                g.shown = static_cast<int>(get16(r.data + 10));
            break;
        case FontRecord:
            if (r.size < 2)
                return broken(recordAt(r) + ": short FONT");
            // Font numbering in the format skips index 4, so an empty entry takes its place and
            // the fifth FONT record gets index 5.
            if (g.fontSizes.size() == 4)
                g.fontSizes.push_back(0);
            // Heights in twips, kept within the point sizes a cell can have.
            g.fontSizes.push_back(
                static_cast<int>(std::clamp(std::lround(get16(r.data) / 20.0), 1L, 409L)));
            break;
        case FormatRecord: {
            std::u16string text;
            if (r.size < 2 || !readUnicode(r, 2, 2, text))
                return broken(recordAt(r) + ": bad FORMAT");
            // A FORMAT record that repeats an index replaces the earlier text.
            g.formats[get16(r.data)] = utf16ToCp932Replacing(text);
            break;
        }
        case XfRecord:
            if (r.size < 20)
                return broken(recordAt(r) + ": short XF");
            // Kept raw and converted after the globals are complete, because an XF may refer to
            // fonts, formats or colours that come later in the stream.
            g.xfs.emplace_back(reinterpret_cast<const char *>(r.data), 20);
            break;
        case PaletteRecord: {
            if (r.size < 2)
                return broken(recordAt(r) + ": short PALETTE");
            unsigned count = std::min(get16(r.data), 56u);
            if (r.size < 2 + 4 * std::size_t(count))
                return broken(recordAt(r) + ": short PALETTE");
            for (unsigned i = 0; i < count; ++i) {
                const unsigned char *c = r.data + 2 + 4 * i;
                g.palette[i] = static_cast<std::int32_t>(c[0] | (c[1] << 8) | (c[2] << 16));
            }
            break;
        }
        case BoundSheetRecord: {
            std::u16string name;
            // The name starts at byte 6 with a one-byte length, unlike other texts read here,
            // which have two.
            if (r.size < 6 || !readUnicode(r, 6, 1, name))
                return broken(recordAt(r) + ": bad BOUNDSHEET");
            if (r.data[5] == 0) // worksheets only; charts and macro sheets are left out
                g.sheets.push_back({get32(r.data), name});
            break;
        }
        case SstRecord: {
            Segments s;
            s.add(r);
            // All continuations must be collected before parsing starts, as a string may begin in
            // one record and end in another.
            while (in.peekType() == ContinueRecord) {
                if (!in.next(r, detail))
                    return broken(detail);
                s.add(r);
            }
            // The total has to be read to get past it, but only the number of distinct strings
            // controls the loop.
            std::uint32_t total = 0, unique = 0;
            if (!s.u32(total) || !s.u32(unique))
                return broken(recordAt(r) + ": short SST");
            // Room for the strings the table announces, as far as its bytes can hold them (each
            // takes at least 3).
            g.strings.reserve(std::min<std::size_t>(unique, s.bytesLeft() / 3));
            std::u16string text;
            for (std::uint32_t i = 0; i < unique; ++i) {
                if (!readUnicode(s, 2, text))
                    return broken(recordAt(r) + ": SST string " + std::to_string(i)
                                  + " runs past its records");
                g.strings.push_back(utf16ToCp932Replacing(text));
            }
            break;
        }
        default:
            break;
        }
    }
}

BookFileResult readSheet(RecordReader &in, const Globals &g,
                         const std::vector<std::uint32_t> &xfFormat, Sheet &sheet)
{
    std::string detail;
    RecordView r;
    if (!in.next(r, detail) || r.type != BofRecord || r.size < 4 || get16(r.data + 2) != 0x0010)
        return broken("sheet at " + hexText(r.offset) + ": no worksheet BOF record");
    // Prepares the cell for a record: checks the format index, converts the position from 0-based
    // to 1-based, sets the format and clears earlier content, so the last record for a cell wins.
    // On null the reason is already in `detail`.
    auto put = [&](unsigned row, unsigned col, unsigned xf) -> Cell * {
        if (xf >= xfFormat.size()) {
            detail = recordAt(r) + ": format " + std::to_string(xf) + " beyond the "
                     + std::to_string(xfFormat.size()) + " formats";
            return nullptr;
        }
        Cell *c = sheet.touch(static_cast<int>(row) + 1, static_cast<int>(col) + 1);
        if (!c) {
            detail = recordAt(r) + ": cell outside the sheet";
            return nullptr;
        }
        c->format = xfFormat[xf];
        c->kind = CellKind::Empty;
        c->text.clear();
        return c;
    };
    bool pendingString = false;
    unsigned pendingRow = 0, pendingCol = 0;
    for (;;) {
        if (!in.next(r, detail))
            return broken(detail);
        auto need = [&](std::size_t bytes) { return r.size >= bytes; };
        Cell *c = nullptr;
        switch (r.type) {
        case EofRecord:
            return BookFileResult();
        case ColInfoRecord: {
            if (!need(10))
                return broken(recordAt(r) + ": short COLINFO");
            // The last column is limited to index 255, so a range given as 2 to 256 sets columns 3
            // to 256 counted from 1. A range whose first column lies behind its last sets nothing.
            unsigned first = get16(r.data), last = std::min(get16(r.data + 2), 255u);
            for (unsigned col = first; col <= last; ++col)
                sheet.setColumnWidth(static_cast<int>(col) + 1,
                                     static_cast<int>(get16(r.data + 4)));
            break;
        }
        case NumberRecord:
            // put() runs only if the size is sufficient. When the record is short `detail` was not
            // set, so the message is chosen by repeating the size test. The other single-cell
            // records use the same pattern.
            if (!need(14) || !(c = put(get16(r.data), get16(r.data + 2), get16(r.data + 4))))
                return broken(need(14) ? detail : recordAt(r) + ": short NUMBER");
            c->kind = CellKind::Number;
            c->number = getDouble(r.data + 6);
            break;
        case RkRecord:
            if (!need(10) || !(c = put(get16(r.data), get16(r.data + 2), get16(r.data + 4))))
                return broken(need(10) ? detail : recordAt(r) + ": short RK");
            c->kind = CellKind::Number;
            c->number = rkValue(get32(r.data + 6));
            break;
        case MulRkRecord: {
            // A row, a first column and a last column take 6 bytes, and each cell another 6. A
            // record of 24 bytes holds 3 cells, at offsets 4, 10 and 16. The count comes from the
            // size; the last column is not read.
            if (!need(6) || (r.size - 6) % 6 != 0)
                return broken(recordAt(r) + ": bad MULRK");
            unsigned row = get16(r.data), col = get16(r.data + 2);
            for (std::size_t i = 0; i < (r.size - 6) / 6; ++i) {
                const unsigned char *p = r.data + 4 + 6 * i;
                if (!(c = put(row, col + static_cast<unsigned>(i), get16(p))))
                    return broken(detail);
                c->kind = CellKind::Number;
                c->number = rkValue(get32(p + 2));
            }
            break;
        }
        case LabelSstRecord: {
            if (!need(10) || !(c = put(get16(r.data), get16(r.data + 2), get16(r.data + 4))))
                return broken(need(10) ? detail : recordAt(r) + ": short LABELSST");
            std::uint32_t index = get32(r.data + 6);
            // Texts are stored once in the globals, and the cell names one by position, so the
            // index must be checked against the table actually read.
            if (index >= g.strings.size())
                return broken(recordAt(r) + ": string " + std::to_string(index)
                              + " beyond the string table");
            c->kind = CellKind::Text;
            c->text = g.strings[index];
            break;
        }
        case LabelRecord: {
            std::u16string text;
            if (!need(8) || !readUnicode(r, 6, 2, text))
                return broken(recordAt(r) + ": bad LABEL");
            if (!(c = put(get16(r.data), get16(r.data + 2), get16(r.data + 4))))
                return broken(detail);
            c->kind = CellKind::Text;
            c->text = utf16ToCp932Replacing(text);
            break;
        }
        case BlankRecord:
            // A blank cell still matters for its format; put() does all that is needed.
            if (!need(6) || !put(get16(r.data), get16(r.data + 2), get16(r.data + 4)))
                return broken(need(6) ? detail : recordAt(r) + ": short BLANK");
            break;
        case MulBlankRecord: {
            // Like MULRK, but each cell is only a 2-byte format index: a record of 12 bytes holds
            // 3 cells.
            if (!need(6) || (r.size - 6) % 2 != 0)
                return broken(recordAt(r) + ": bad MULBLANK");
            unsigned row = get16(r.data), col = get16(r.data + 2);
            for (std::size_t i = 0; i < (r.size - 6) / 2; ++i)
                if (!put(row, col + static_cast<unsigned>(i), get16(r.data + 4 + 2 * i)))
                    return broken(detail);
            break;
        }
        case BoolErrRecord:
            if (!need(8) || !(c = put(get16(r.data), get16(r.data + 2), get16(r.data + 4))))
                return broken(need(8) ? detail : recordAt(r) + ": short BOOLERR");
            // Byte 7 tells an error from a truth value. Truth values become the number in byte 6,
            // and errors leave a formatted empty cell.
            if (r.data[7] == 0) {
                c->kind = CellKind::Number;
                c->number = r.data[6];
            }
            break;
        case FormulaRecord:
            // Only the result the writer cached is read: a number, or a text in the next record.
            if (!need(14) || !(c = put(get16(r.data), get16(r.data + 2), get16(r.data + 4))))
                return broken(need(14) ? detail : recordAt(r) + ": short FORMULA");
            // The 8 result bytes are a double unless the top two are 0xFFFF. In that case byte 6
            // gives the kind: 0 announces a text, and the others leave the cell empty.
            if (get16(r.data + 12) != 0xFFFF) {
                c->kind = CellKind::Number;
                c->number = getDouble(r.data + 6);
            } else if (r.data[6] == 0) {
                pendingString = true;
                // The STRING record carries no cell position, so it is remembered from the
                // formula.
                pendingRow = get16(r.data);
                pendingCol = get16(r.data + 2);
            }
            break;
        case StringRecord: {
            std::u16string text;
            if (!readUnicode(r, 0, 2, text))
                return broken(recordAt(r) + ": bad STRING");
            if (pendingString) {
                // Not tested for null, as put() has already reached this same cell for the
                // formula.
                Cell *target = sheet.touch(static_cast<int>(pendingRow) + 1,
                                           static_cast<int>(pendingCol) + 1);
                target->kind = CellKind::Text;
                target->text = utf16ToCp932Replacing(text);
                pendingString = false;
            }
            break;
        }
        default:
            break;
        }
        if (r.type != FormulaRecord && r.type != StringRecord)
            pendingString = false;
    }
}

} // namespace

BookFileResult decodeExcelWorkbook(std::string_view stream, Workbook &book, int &currentSheet)
{
    RecordReader in(stream);
    Globals g;
    BookFileResult result = readGlobals(in, g);
    if (!result.ok())
        return result;
    if (g.sheets.empty())
        return broken("the workbook names no worksheet");
    if (g.xfs.empty())
        return broken("the workbook has no cell formats");

    // Filled separately and moved to the caller at the end, so a refusal half way leaves `book`
    // and `currentSheet` as they were.
    Workbook read;
    std::vector<std::uint32_t> xfFormat;
    std::vector<CellFormat> formats{CellFormat()};
    // Maps each distinct format to its place in `formats`. If the XFs are the default, B, B and C,
    // `xfFormat` becomes 0, 1, 1, 2. Cells store these numbers, so the list may not be reordered
    // later.
    std::map<CellFormat, std::uint32_t> index{{CellFormat(), 0}};
    // The default cell format (15) of the writer is format 0; so is any XF equal to it.
    for (const std::string &x : g.xfs) {
        CellFormat f = formatOfXf(g, x);
        auto it = index.find(f);
        if (it == index.end()) {
            it = index.emplace(f, static_cast<std::uint32_t>(formats.size())).first;
            formats.push_back(f);
        }
        xfFormat.push_back(it->second);
    }
    read.setFormats(formats);
    // Each sheet's records follow the globals and lie apart from every other sheet's: sheets
    // that share records would make a small file read as many copies of one large sheet.
    std::vector<std::size_t> order(g.sheets.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return g.sheets[a].offset < g.sheets[b].offset;
    });
    // Sized once before reading. Sheets are read by offset but stored at their index in the list:
    // with offsets 900 and 400 the second is read first and still ends up second.
    read.sheets.assign(g.sheets.size(), Sheet());
    std::size_t free = in.position();
    for (std::size_t i : order) {
        const Globals::SheetEntry &entry = g.sheets[i];
        const std::string name = utf16ToCp932Replacing(entry.name);
        if (entry.offset >= stream.size())
            return broken("sheet " + name + ": offset " + hexText(entry.offset)
                          + " beyond the stream");
        // `free` is the end of the records read so far. A second sheet with the same offset as
        // another is also refused here.
        if (entry.offset < free)
            return broken("sheet " + name + ": offset " + hexText(entry.offset)
                          + " inside the records before it");
        Sheet &sheet = read.sheets[i];
        sheet.title = name;
        in.seek(entry.offset);
        result = readSheet(in, g, xfFormat, sheet);
        if (!result.ok())
            return result;
        free = in.position();
    }
    book = std::move(read);
    // The file counts the shown sheet from 0 and the caller from 1. An index outside the book is
    // brought into range, so 7 in a book of 3 sheets gives 3. The upper limit is at least 1
    // because an empty sheet list was refused above.
    currentSheet = std::clamp(g.shown + 1, 1, static_cast<int>(book.sheets.size()));
    return BookFileResult();
}
