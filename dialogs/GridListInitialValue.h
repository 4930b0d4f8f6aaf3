#pragma once

#include "widgets/GridListEdit.h"

// The initial-value grids: one row per variable, the names in the first column (two in the AB
// grid of the logit model's common variables) and the initial value in the last. Whichever cell
// of a row is activated, the value cell is edited, as a real number without limits, not empty
// and without fixed decimals, starting from the number the cell shows. The grid has no entry
// row: its rows are those the dialog inserts.
class CGridListInitialValue : public CGridListEdit
{
    Q_OBJECT

public:
    explicit CGridListInitialValue(QWidget *parent = nullptr);

    int GetValueColumn() const { return m_valueColumn; }
    bool GetCellCondition() override;

protected:
    CGridListInitialValue(int valueColumn, QWidget *parent);

private:
    int m_valueColumn;
};

// The grid of the logit model's common variables: two name columns, the value in column 2.
class CGridListInitialValueAB : public CGridListInitialValue
{
    Q_OBJECT

public:
    explicit CGridListInitialValueAB(QWidget *parent = nullptr);
};

// The column titles of the initial-value grids ("説明変数", "初期値"; code page 932), the base
// dialog's and the logit dialog's.
extern const char *const InitialValueListColumnTitles[2];
extern const char *const LogitInitialValueListColumnTitles[2];
