/*
 * Supplies the grids in which only the value column can be edited, wherever the user activates a
 * row. The two constructors differ just in that column: 1 after a single name, 2 after a pair.
 */
#include "dialogs/GridListInitialValue.h"

#include "common/NumberText.h"

const char *const InitialValueListColumnTitles[2] = {"説明変数", "初期値"};
const char *const LogitInitialValueListColumnTitles[2] = {"説明変数", "初期値"};

CGridListInitialValue::CGridListInitialValue(QWidget *parent)
    : CGridListInitialValue(1, parent)
{}

CGridListInitialValue::CGridListInitialValue(int valueColumn, QWidget *parent)
    : CGridListEdit(parent)
    , m_valueColumn(valueColumn)
{}

bool CGridListInitialValue::GetCellCondition()
{
    const int row = GetCurrentRow();
    SetCurrentCell(row, m_valueColumn);
    ConditionRecord &cell = CellCondition();
    // The text is fetched first because doubleValue is converted from it further down.
    cell.text = GetItemText(row, m_valueColumn);
    cell.mode = ConditionModeReal;
    cell.allowEmpty = 0;
    cell.decimals = -1;
    cell.hasDouble = 1;
    cell.doubleValue = TextToNumber(cell.text);
    return true;
}

CGridListInitialValueAB::CGridListInitialValueAB(QWidget *parent)
    : CGridListInitialValue(2, parent)
{}
