/*
 * Fills a two-column grid with predictable rows and answers the cell editor's callbacks from fixed
 * rules. GetCellCondition sets the rules of the current cell, AcceptCellText judges the entered
 * text, and OnCellEditEnd extends the grid after the entry row is filled.
 */
#include "tests/widgets/TestGrid.h"

#include "platform/qt/WindowHelpers.h"

TestGrid::TestGrid(QWidget *parent)
    : CGridListEdit(parent)
{
    InsertColumn(0, "提示額", LVCFMT_RIGHT, 90);
    InsertColumn(1, "名称", LVCFMT_LEFT, 110);
    SetRows(2);
}

void TestGrid::SetRows(int n)
{
    DeleteAllItems();
    // The pass at i == n adds the empty entry row: SetRows(2) gives 100/A, 200/B and a blank row.
    for (int i = 0; i <= n; ++i) {
        InsertItem(i, i < n ? std::to_string(100 * (i + 1)) : std::string());
        SetItemText(i, 1, i < n ? std::string(1, static_cast<char>('A' + i)) : std::string());
    }
}

bool TestGrid::GetCellCondition()
{
    if (locked.count({GetCurrentRow(), GetCurrentColumn()}) != 0)
        return false;
    ConditionRecord &c = CellCondition();
    if (GetCurrentColumn() == 0) {
        c.mode = ConditionModeReal;
        c.decimals = 2;
        c.allowEmpty = 1;
        // std::stod throws on an empty string, so an empty amount is marked as having no number.
        c.hasDouble = c.text.empty() ? 0 : 1;
        c.doubleValue = c.text.empty() ? 0.0 : std::stod(c.text);
    } else {
        c.mode = ConditionModeText;
        c.maxLength = 8;
    }
    return true;
}

bool TestGrid::AcceptCellText(QWidget *gainer, std::string &message)
{
    log.push_back("accept " + CellCondition().text + " for "
                  + std::to_string(GetControlId(gainer)));
    if (GetCurrentColumn() == 0 && CellCondition().text == "999") {
        message = "同一の提示額が有ります。";
        return false;
    }
    return true;
}

void TestGrid::OnCellEditEnd()
{
    log.push_back("end " + std::to_string(GetCurrentRow()) + ","
                  + std::to_string(GetCurrentColumn()));
    // Rows count from 0, so the index equal to the data row count is the entry row.
    if (GetCurrentRow() == GetDataRowCount() && !CellCondition().text.empty())
        InsertItem(GetItemCount(), std::string());
}

void TestGrid::OnEditLeave(QWidget *gainer)
{
    log.push_back(
        "leave "
        + (gainer == nullptr ? std::string("null") : std::to_string(GetControlId(gainer))));
}
