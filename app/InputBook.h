#pragma once

#include "dataset/OptionalNumber.h"
#include "output/qt/WorkbookWidget.h"

// The respondent input sheet (control 1419 of screen 8): the workbook widget whose typed entries
// read full-width digits as numbers, with the two cell operations of the input screen. A cell
// holds a number exactly when the control reports cell type 1 (or -1).
class CInputBook : public WorkbookWidget
{
    Q_OBJECT

public:
    explicit CInputBook(QWidget *parent = nullptr);

    // Puts the number into the cell, or an empty text when the value is empty.
    void PutNumber(int row, int column, const OptionalNumber &value);
    // The cell's number; empty unless the cell holds a number.
    OptionalNumber GetNumber(int row, int column) const;
};
