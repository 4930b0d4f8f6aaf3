/*
 * Hands the cell access of the input sheet to PutInputCell and ReadInputCell, after the
 * constructor has switched on wide number entry.
 */
#include "app/InputBook.h"

#include "app/core/InputSheet.h"

CInputBook::CInputBook(QWidget *parent)
    : WorkbookWidget(parent)
{
    control().setWideNumberEntry(true);
}

void CInputBook::PutNumber(int row, int column, const OptionalNumber &value)
{
    PutInputCell(control(), row, column, value);
}

OptionalNumber CInputBook::GetNumber(int row, int column) const
{
    return ReadInputCell(control(), row, column);
}
