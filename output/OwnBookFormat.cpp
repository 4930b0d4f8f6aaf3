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

// A cell whose fields are all valid and whose value is a number or a short text lying wholly in
// the bytes left, read in one go; false, with nothing consumed, for any other cell, which the
// field-by-field reading then reads or refuses.
bool readCellQuickly(Archive &a, Sheet &s, std::size_t formatCount, int &lastRow, int &lastCol)
{
    constexpr std::size_t HeadBytes = 16;
    const unsigned char *p;
    if (!a.peek(HeadBytes + 1, p))
        return false;
    const std::int32_t row = Archive::int32At(p), col = Archive::int32At(p + 4);
    const std::int32_t kind = Archive::int32At(p + 8), format = Archive::int32At(p + 12);
    if (row < std::max(lastRow, 1) || row > Sheet::MaxRows
        || col < (row == lastRow ? lastCol + 1 : 1) || col > Sheet::MaxColumns || kind < 0
        || kind > 2 || format < 0 || static_cast<std::size_t>(format) >= formatCount)
        return false;
    std::size_t valueBytes = 0;
    if (kind == static_cast<int>(CellKind::Number))
        valueBytes = 8;
    else if (kind == static_cast<int>(CellKind::Text))
        valueBytes = p[HeadBytes] < 0xFF ? 1 + std::size_t(p[HeadBytes]) : a.remaining();
    if (valueBytes > a.remaining() - HeadBytes || !a.peek(HeadBytes + valueBytes, p))
        return false;
    Cell *c = s.touch(row, col);
    c->kind = static_cast<CellKind>(kind);
    c->format = static_cast<std::uint32_t>(format);
    if (c->kind == CellKind::Number)
        c->number = Archive::doubleAt(p + HeadBytes);
    else if (c->kind == CellKind::Text)
        c->text.assign(std::string_view(reinterpret_cast<const char *>(p + HeadBytes + 1), valueBytes - 1));
    const unsigned char *consumed;
    (void)a.readSpan(HeadBytes + valueBytes, consumed, "cell");
    lastRow = row;
    lastCol = col;
    return true;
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
        if (readCellQuickly(a, s, formatCount, lastRow, lastCol))
            continue;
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
