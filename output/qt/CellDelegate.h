#pragma once

#include <QBrush>
#include <QColor>
#include <QStyledItemDelegate>

#include "output/Workbook.h"

class WorkbookView;

// The brush of a fill pattern (1 solid, 2 to 18 the spreadsheet's hatch and dot patterns) in the
// foreground colour; the background colour goes under it. Pattern 2, the input sheet's abnormal
// mark, is a checker of 2 x 2 pixel squares so that it stands out even in pale colours.
QBrush fillPatternBrush(int pattern, const QColor &foreground);

// Paints one cell of the workbook widget: its fill, and its text clipped to the cell unless the
// text runs on into empty neighbours (the view paints those). No editor: the view edits.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CellDelegate(WorkbookView &view);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    WorkbookView &m_view;
};

// Padding between a cell's edge and its text, in pixels at 96 dpi.
constexpr int CellTextPadding = 2;
