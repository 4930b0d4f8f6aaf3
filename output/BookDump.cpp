#include "output/BookDump.h"

#include <charconv>

#include "output/CellText.h"
#include "output/Workbook.h"

namespace {

std::string number(double v)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string colour(std::int32_t c)
{
    if (c < 0)
        return "auto";
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, c, 16);
    return "#" + std::string(6 - static_cast<std::size_t>(res.ptr - buf), '0')
           + std::string(buf, res.ptr);
}

void line(std::string &out, const char *name, const BorderLine &l)
{
    if (l.style != 0 || l.colour != AutoColour)
        out += std::string(" ") + name + "=" + std::to_string(l.style) + "/" + colour(l.colour);
}

std::string formatText(const CellFormat &f)
{
    const CellFormat d;
    std::string out;
    if (f.numberFormat != d.numberFormat)
        out += " format=\"" + f.numberFormat + "\"";
    if (f.fontSize != d.fontSize)
        out += " font=" + std::to_string(f.fontSize);
    if (f.horizontal != d.horizontal)
        out += " h=" + std::to_string(f.horizontal);
    if (f.vertical != d.vertical)
        out += " v=" + std::to_string(f.vertical);
    if (f.wordWrap)
        out += " wrap";
    if (f.orientation)
        out += " turn=" + std::to_string(f.orientation);
    line(out, "left", f.left);
    line(out, "right", f.right);
    line(out, "top", f.top);
    line(out, "bottom", f.bottom);
    if (!(f.fill == d.fill))
        out += " fill=" + std::to_string(f.fill.pattern) + "/" + colour(f.fill.foreground) + "/"
               + colour(f.fill.background);
    return out;
}

} // namespace

std::string dumpBook(const Workbook &book)
{
    std::string out;
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        const Sheet &s = book.sheets[i];
        out += "sheet " + std::to_string(i + 1) + " \"" + s.title + "\" " + std::to_string(s.maxRow)
               + "x" + std::to_string(s.maxColumn) + "\n";
        for (const auto &[col, width] : s.columnWidths())
            out += "  width C" + std::to_string(col) + "=" + std::to_string(width) + "\n";
        for (const auto &[col, text] : s.columnHeadings())
            out += "  heading C" + std::to_string(col) + "=\"" + text + "\"\n";
        for (const Sheet::Row &row : s.rows()) {
            const int r = row.index;
            for (const Cell &c : row.cells) {
                if (c.kind == CellKind::Empty && c.format == 0)
                    continue;
                out += "  R" + std::to_string(r) + "C" + std::to_string(c.column) + " ";
                if (c.kind == CellKind::Number) {
                    out += number(c.number);
                    std::string shown
                        = formatCellNumber(c.number, book.format(c.format).numberFormat);
                    if (shown != number(c.number))
                        out += " shown=\"" + shown + "\"";
                } else if (c.kind == CellKind::Text)
                    out += "\"" + c.text.str() + "\"";
                else
                    out += "empty";
                out += formatText(book.format(c.format)) + "\n";
            }
        }
    }
    return out;
}
