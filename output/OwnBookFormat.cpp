#include "output/OwnBookFormat.h"

#include <algorithm>

#include "output/Workbook.h"
#include "platform/core/Archive.h"

// Layout (Archive fields, little-endian):
//   signature "BexoranBook" (11 bytes), int32 version (1), int32 shown sheet (1-based);
//   int32 format count, each: text number format, int32 font size, horizontal, vertical, word
//     wrap, orientation, left/right/top/bottom style and colour, fill pattern, foreground,
//     background;
//   int32 sheet count, each: text title, int32 max row, max column; int32 width count, each
//     int32 column, width; int32 heading count, each int32 column, text; int32 cell count, each
//     int32 row, column, kind, format, then a double (number) or a text (text) or nothing (empty).
// Columns and cells are stored in increasing order, which the reader insists on.

namespace {

constexpr char Signature[] = "BexoranBook";
constexpr std::size_t SignatureSize = sizeof Signature - 1;
constexpr std::int32_t Version = 1;
// The smallest stored format: an empty number format (one length byte) and 16 int32 fields.
constexpr std::size_t MinFormatBytes = 1 + 16 * 4;

void writeFormat(Archive &a, const CellFormat &f)
{
    a.writeText(f.numberFormat);
    a.writeInt32(f.fontSize);
    a.writeInt32(f.horizontal);
    a.writeInt32(f.vertical);
    a.writeInt32(f.wordWrap ? 1 : 0);
    a.writeInt32(f.orientation);
    for (const BorderLine *l : {&f.left, &f.right, &f.top, &f.bottom}) {
        a.writeInt32(l->style);
        a.writeInt32(l->colour);
    }
    a.writeInt32(f.fill.pattern);
    a.writeInt32(f.fill.foreground);
    a.writeInt32(f.fill.background);
}

bool readRanged(Archive &a, int &value, int low, int high, const char *field)
{
    std::int32_t v = 0;
    if (!a.readInt32(v, field))
        return false;
    if (v < low || v > high) {
        a.fail(field, "out of range");
        return false;
    }
    value = v;
    return true;
}

bool readColour(Archive &a, std::int32_t &value, const char *field)
{
    int v = 0;
    if (!readRanged(a, v, -1, 0xFFFFFF, field))
        return false;
    value = v;
    return true;
}

bool readFormat(Archive &a, CellFormat &f)
{
    int wrap = 0;
    bool ok
        = a.readText(f.numberFormat, "number format")
          && readRanged(a, f.fontSize, 1, 409, "font size")
          && readRanged(a, f.horizontal, AlignGeneral, AlignCentreAcross, "horizontal alignment")
          && readRanged(a, f.vertical, AlignTop, AlignBottom, "vertical alignment")
          && readRanged(a, wrap, 0, 1, "word wrap")
          && readRanged(a, f.orientation, 0, 3, "orientation");
    for (BorderLine *l : {&f.left, &f.right, &f.top, &f.bottom})
        ok = ok && readRanged(a, l->style, 0, MaxLineStyle, "border style")
             && readColour(a, l->colour, "border colour");
    ok = ok && readRanged(a, f.fill.pattern, 0, MaxFillPattern, "fill pattern")
         && readColour(a, f.fill.foreground, "fill foreground")
         && readColour(a, f.fill.background, "fill background");
    f.wordWrap = wrap != 0;
    return ok;
}

// Reads, in one go, the run of cells from here on whose fields are all valid and whose values
// are numbers or short texts lying wholly in the bytes left, at most `count` of them; returns how
// many. The cell after the run, if any, is left for the field-by-field reading, which reads or
// refuses it. Kept out of line, with its state in locals: inlined into the decoder, the loop ran
// short of registers.
[[gnu::noinline]] std::int32_t readCellsQuickly(Archive &a, Sheet &s, std::size_t formatCount,
                                                std::int32_t count, int &lastRow, int &lastCol)
{
    constexpr std::size_t HeadBytes = 16;
    const unsigned char *start;
    if (count <= 0 || !a.peek(a.remaining(), start))
        return 0;
    const unsigned char *p = start;
    const unsigned char *const end = start + a.remaining();
    int previousRow = lastRow, previousCol = lastCol;
    std::int32_t done = 0;
    for (; done < count && static_cast<std::size_t>(end - p) > HeadBytes; ++done) {
        const std::int32_t row = Archive::int32At(p), col = Archive::int32At(p + 4);
        const std::int32_t kind = Archive::int32At(p + 8), format = Archive::int32At(p + 12);
        // Kind and format checked as unsigned: a negative value wraps above the range.
        if (row < std::max(previousRow, 1) || row > Sheet::MaxRows
            || col < (row == previousRow ? previousCol + 1 : 1) || col > Sheet::MaxColumns
            || static_cast<std::uint32_t>(kind) > 2
            || static_cast<std::uint32_t>(format) >= formatCount)
            break;
        std::size_t valueBytes = 0;
        if (kind == static_cast<int>(CellKind::Number)) {
            valueBytes = 8;
        } else if (kind == static_cast<int>(CellKind::Text)) {
            if (p[HeadBytes] == 0xFF) // a long text: read field by field
                break;
            valueBytes = 1 + std::size_t(p[HeadBytes]);
        }
        if (valueBytes > static_cast<std::size_t>(end - p) - HeadBytes)
            break;
        Cell *c = s.touch(row, col);
        c->kind = static_cast<CellKind>(kind);
        c->format = static_cast<std::uint32_t>(format);
        if (kind == static_cast<int>(CellKind::Number))
            c->number = Archive::doubleAt(p + HeadBytes);
        else if (kind == static_cast<int>(CellKind::Text))
            c->text.assign(std::string_view(reinterpret_cast<const char *>(p + HeadBytes + 1),
                                            valueBytes - 1));
        p += HeadBytes + valueBytes;
        previousRow = row;
        previousCol = col;
    }
    const unsigned char *consumed;
    (void)a.readSpan(static_cast<std::size_t>(p - start), consumed, "cell");
    lastRow = previousRow;
    lastCol = previousCol;
    return done;
}

bool readSheet(Archive &a, Sheet &s, std::size_t formatCount)
{
    std::int32_t count = 0;
    if (!a.readText(s.title, "sheet title")
        || !readRanged(a, s.maxRow, 1, Sheet::MaxRows, "max row")
        || !readRanged(a, s.maxColumn, 1, Sheet::MaxColumns, "max column"))
        return false;
    if (!a.readCount(count, 8, Sheet::MaxColumns, "column width count"))
        return false;
    int previous = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        int col = 0, width = 0;
        if (!readRanged(a, col, previous + 1, Sheet::MaxColumns, "width column")
            || !readRanged(a, width, 0, 65535, "column width"))
            return false;
        s.setColumnWidth(col, width);
        previous = col;
    }
    if (!a.readCount(count, 5, Sheet::MaxColumns, "heading count"))
        return false;
    previous = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        int col = 0;
        std::string text;
        if (!readRanged(a, col, previous + 1, Sheet::MaxColumns, "heading column")
            || !a.readText(text, "heading"))
            return false;
        s.setColumnHeading(col, text);
        previous = col;
    }
    if (!a.readCount(count, 16, Sheet::MaxRows * Sheet::MaxColumns, "cell count"))
        return false;
    int lastRow = 0, lastCol = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        i += readCellsQuickly(a, s, formatCount, count - i, lastRow, lastCol);
        if (i == count)
            break;
        int row = 0, col = 0, kind = 0, format = 0;
        if (!readRanged(a, row, std::max(lastRow, 1), Sheet::MaxRows, "cell row")
            || !readRanged(a, col, row == lastRow ? lastCol + 1 : 1, Sheet::MaxColumns,
                           "cell column")
            || !readRanged(a, kind, 0, 2, "cell kind")
            || !readRanged(a, format, 0, static_cast<int>(formatCount) - 1, "cell format"))
            return false;
        Cell *c = s.touch(row, col);
        c->kind = static_cast<CellKind>(kind);
        c->format = static_cast<std::uint32_t>(format);
        if (c->kind == CellKind::Number && !a.readDouble(c->number, "cell number"))
            return false;
        if (c->kind == CellKind::Text) {
            std::string text;
            if (!a.readText(text, "cell text"))
                return false;
            c->text = text;
        }
        lastRow = row;
        lastCol = col;
    }
    return true;
}

} // namespace

bool isOwnBookFile(const std::string &bytes)
{
    return bytes.compare(0, SignatureSize, Signature, SignatureSize) == 0;
}

std::string encodeOwnBook(const Workbook &book, int currentSheet)
{
    Archive a;
    a.writeBytes(std::string_view(Signature, SignatureSize));
    a.writeInt32(Version);
    a.writeInt32(currentSheet);
    a.writeInt32(static_cast<std::int32_t>(book.formats().size()));
    for (const CellFormat &f : book.formats())
        writeFormat(a, f);
    a.writeInt32(static_cast<std::int32_t>(book.sheets.size()));
    for (const Sheet &s : book.sheets) {
        a.writeText(s.title);
        a.writeInt32(s.maxRow);
        a.writeInt32(s.maxColumn);
        a.writeInt32(static_cast<std::int32_t>(s.columnWidths().size()));
        for (const auto &[col, width] : s.columnWidths()) {
            a.writeInt32(col);
            a.writeInt32(width);
        }
        a.writeInt32(static_cast<std::int32_t>(s.columnHeadings().size()));
        for (const auto &[col, text] : s.columnHeadings()) {
            a.writeInt32(col);
            a.writeText(text);
        }
        std::int32_t cells = 0;
        for (const Sheet::Row &row : s.rows())
            cells += static_cast<std::int32_t>(row.cells.size());
        a.writeInt32(cells);
        for (const Sheet::Row &row : s.rows()) {
            for (const Cell &c : row.cells) {
                a.writeInt32(row.index);
                a.writeInt32(c.column);
                a.writeInt32(static_cast<std::int32_t>(c.kind));
                a.writeInt32(static_cast<std::int32_t>(c.format));
                if (c.kind == CellKind::Number)
                    a.writeDouble(c.number);
                else if (c.kind == CellKind::Text)
                    a.writeText(c.text);
            }
        }
    }
    return a.takeStoredBytes();
}

BookFileResult decodeOwnBook(const std::string &bytes, Workbook &book, int &currentSheet)
{
    Archive a(bytes);
    std::string signature;
    std::int32_t version = 0, shown = 0, count = 0;
    if (!a.readBytes(SignatureSize, signature, "signature") || signature != Signature)
        return BookFileResult::failure(BookFileStatus::UnknownFormat, 4, 0,
                                       "offset 0: no book signature");
    if (!a.readInt32(version, "version"))
        return BookFileResult::failure(BookFileStatus::Broken, 4, 0, a.failure());
    if (version != Version)
        return BookFileResult::failure(BookFileStatus::Unsupported, 4, 0,
                                       "offset 11: version " + std::to_string(version));
    Workbook read;
    std::vector<CellFormat> formats;
    bool ok = a.readInt32(shown, "shown sheet")
              && a.readCount(count, MinFormatBytes, 1 << 24, "format count");
    if (ok && count < 1) {
        a.fail("format count", "no default format");
        ok = false;
    }
    for (std::int32_t i = 0; ok && i < count; ++i) {
        formats.emplace_back();
        ok = readFormat(a, formats.back());
    }
    if (ok)
        read.setFormats(formats);
    if (ok && (ok = a.readCount(count, 13, 1 << 16, "sheet count")) && count < 1) {
        a.fail("sheet count", "no sheet");
        ok = false;
    }
    read.sheets.clear();
    for (std::int32_t i = 0; ok && i < count; ++i) {
        read.sheets.emplace_back();
        ok = readSheet(a, read.sheets.back(), formats.size());
    }
    if (ok && !a.atEnd()) {
        a.fail("end", "bytes after the last sheet");
        ok = false;
    }
    if (!ok)
        return BookFileResult::failure(BookFileStatus::Broken, 4, 0, a.failure());
    book = std::move(read);
    currentSheet = std::clamp(shown, 1, static_cast<std::int32_t>(book.sheets.size()));
    return BookFileResult();
}
