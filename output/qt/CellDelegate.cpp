/*
 * Paints a cell in two layers, fill then text, from the roles the model supplies for its index.
 * The fill brush mixes Qt's own brush styles with small repeated images. Text is drawn here only
 * when textSpan keeps it in one column; a wider span returns early and is left to the view.
 */
#include "output/qt/CellDelegate.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "output/SheetLayout.h"
#include "output/WorkbookControl.h"
#include "output/qt/WorkbookModel.h"
#include "output/qt/WorkbookView.h"

namespace {

// A small tile in the foreground colour on transparent ground; `rows` give the set pixels.
QBrush tile(const QColor &colour, int size, const std::initializer_list<const char *> &rows)
{
    // The format has an alpha channel, so unset pixels stay transparent and the background painted
    // beforehand shows between the repeated dots.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 0;
    // Each string is one pixel line from the top. A short string leaves the rest of its line
    // clear, but y is not bounded, so pass at most size strings.
    for (const char *row : rows) {
        for (int x = 0; x < size && row[x]; ++x)
            if (row[x] == '#')
                image.setPixelColor(x, y, colour);
        ++y;
    }
    return QBrush(image);
}

} // namespace

QBrush fillPatternBrush(int pattern, const QColor &fg)
{
    switch (pattern) {
    case 1:
        return QBrush(fg);
    case 2:
        return tile(fg, 4, {"##..", "##..", "..##", "..##"});
    case 3:
        return QBrush(fg, Qt::Dense2Pattern);
    case 4:
        return QBrush(fg, Qt::Dense6Pattern);
    case 5:
        return tile(fg, 4, {"####", "####", "....", "...."});
    case 6:
        return tile(fg, 4, {"##..", "##..", "##..", "##.."});
    case 7:
        return QBrush(fg, Qt::BDiagPattern);
    case 8:
        return QBrush(fg, Qt::FDiagPattern);
    case 9:
        return QBrush(fg, Qt::DiagCrossPattern);
    case 10:
        return tile(fg, 4, {"##.#", "####", ".###", "####"});
    case 11:
        return QBrush(fg, Qt::HorPattern);
    case 12:
        return QBrush(fg, Qt::VerPattern);
    case 13:
        // One pixel per line, from top right to bottom left; the repeated tile joins them into an
        // unbroken diagonal. The next case mirrors it.
        return tile(fg, 4, {"...#", "..#.", ".#..", "#..."});
    case 14:
        return tile(fg, 4, {"#...", ".#..", "..#.", "...#"});
    case 15:
        return QBrush(fg, Qt::CrossPattern);
    case 16:
        return tile(fg, 4, {"#..#", ".##.", ".##.", "#..#"});
    case 17:
        return QBrush(fg, Qt::Dense6Pattern);
    case 18:
        return QBrush(fg, Qt::Dense7Pattern);
    default:
        // An empty brush paints nothing, so an unknown pattern number shows just the background
        // colour.
        return QBrush();
    }
}

CellDelegate::CellDelegate(WorkbookView &view)
    : QStyledItemDelegate(&view)
    , m_view(view)
{}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const int pattern = index.data(WorkbookModel::FillPatternRole).toInt();
    if (pattern > 0) {
        const QVariant bg = index.data(WorkbookModel::FillBackgroundRole);
        const QVariant fg = index.data(WorkbookModel::FillForegroundRole);
        // Pattern 1 covers the cell with the foreground, so the background matters only for
        // patterns with gaps. Missing colours fall back to white and black.
        if (pattern != 1)
            painter->fillRect(rect, bg.isValid() ? bg.value<QColor>() : QColor(Qt::white));
        painter->fillRect(
            rect, fillPatternBrush(pattern, fg.isValid() ? fg.value<QColor>() : QColor(Qt::black)));
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    const QFontMetrics metrics(font);
    // Padding counts on both sides: a text 50 pixels wide needs 54.
    const int width = metrics.horizontalAdvance(text) + 2 * CellTextPadding;
    const WorkbookControl &control = m_view.control();
    const Sheet &sheet = control.sheet(control.CurrentSheet());
    // Model indexes start at 0 and sheet cells at 1: index (0, 0) is asked for as cell (1, 1), and
    // the callback turns column 1 back into view column 0.
    const CellSpan span = textSpan(control.book(), sheet, index.row() + 1, index.column() + 1,
                                   width, [&](int c) { return m_view.columnWidth(c - 1); });
    if (span.first != span.last)
        return; // runs on: painted by the view over the neighbours
    // The painter is shared with other cells, so the clip, font and pen set here must be undone.
    painter->save();
    painter->setClipRect(rect);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    painter->drawText(rect.adjusted(CellTextPadding, 1, -CellTextPadding, -1),
                      int(alignment | Qt::TextSingleLine), text);
    painter->restore();
}
