/*
 * Keeps exactly two columns filling the viewport, sharing its width again whenever the columns are
 * replaced or the grid is resized.
 */
#include "app/TwoColumnGrid.h"

#include <QResizeEvent>

CTwoColumnGrid::CTwoColumnGrid(QWidget *parent)
    : CGridListEdit(parent)
{
    SetFullRowSelect(true);
}

void CTwoColumnGrid::SetColumns(const std::string &left, const std::string &right)
{
    while (GetColumnCount() > 0)
        DeleteColumn(0);
    InsertColumn(0, left, LVCFMT_LEFT);
    InsertColumn(1, right, LVCFMT_RIGHT);
    halveColumns();
}

void CTwoColumnGrid::halveColumns()
{
    const int half = viewport()->width() / 2;
    if (GetColumnCount() == 2 && half > 0) {
        // The second column takes the remainder, so an odd width leaves no gap: 301 gives 150 and
        // 151.
        SetColumnWidth(0, half);
        SetColumnWidth(1, viewport()->width() - half);
    }
}

void CTwoColumnGrid::resizeEvent(QResizeEvent *event)
{
    CGridListEdit::resizeEvent(event);
    halveColumns();
}
