/*
 * Inserts, deletes and sorts rows of the sheet while keeping the row flags in step with them.
 * Insertion and deletion shift the sheet and then the flags in the same way, and finally mark the
 * current cell again and refresh the card. Rows about to be lost are highlighted while the user is
 * asked. Sorting goes through the data set instead: the sheet is stored, a new row is worked out
 * for each record, and the sheet is filled again.
 */
#include "app/core/InputViewCore.h"

#include <algorithm>

#include "app/core/InputSheet.h"
#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"

namespace {

constexpr std::int32_t Cyan = 0xFFFF00; // red 0, green 255, blue 255
const CellFill HighlightFill{4, Cyan, White};
const CellFill NoFill{0, White, White};

} // namespace

// The current cell's mark comes off first, so the highlight covers the rows evenly;
// ClearRowHighlight puts the mark back.
void InputViewCore::HighlightRows(int r1, int r2)
{
    if (m_columns < 1)
        return;
    setCellMark(false, false);
    WorkbookBatch batch(m_sheet);
    fillRange(CellRange{r1, 1, r2, m_columns}, HighlightFill);
}

void InputViewCore::ClearRowHighlight(int r1, int r2)
{
    if (m_columns < 1)
        return;
    {
        WorkbookBatch batch(m_sheet);
        fillRange(CellRange{r1, 1, r2, m_columns}, NoFill);
    }
    MarkCurrentCell();
}

void InputViewCore::insertRow()
{
    if (m_columns < 1 || m_row < 1)
        return;
    // Inserting pushes row 16384 off the sheet, so the question is needed only when that row holds
    // data.
    if (m_flags.isDataRow(InputSheetRows)) {
        const int active = m_sheet.activeRow();
        HighlightRows(active, active);
        const int answer = AskYesNoDefaultNo(
            m_formMode == 1 ? "カードの挿入で最後のカードが失われます。\n"
                              "失われたカードを元に戻すことはできません。\n"
                              "カードを挿入しますか？"
                            : "行の挿入で最後の行が失われます。\n"
                              "失われた行を元に戻すことはできません。\n行を挿入しますか？");
        ClearRowHighlight(active, active);
        if (answer != IDYES)
            return focusBack();
    }
    m_sheet.FinishCellEdit();
    ClearSheetMarks();
    {
        WorkbookBatch batch(m_sheet);
        // The last row goes first to make room for the new one, just as the flags drop their last
        // entry.
        m_sheet.deleteRange(InputSheetRows, -1, InputSheetRows, -1, 2);
        m_sheet.insertRange(m_row, -1, m_row, -1, 2);
    }
    m_flags.insertRow(m_row);
    MarkCurrentCell();
    // The card shows the row's new (empty) record.
    if (m_host)
        m_host->showCardRecord(m_row, m_column);
    UpdateControls();
    focusBack();
}

void InputViewCore::deleteRows()
{
    if (m_columns < 1 || m_row < 1)
        return;
    m_sheet.FinishCellEdit();
    // In card form the question names the shown card, so only its row goes, whatever range the
    // hidden sheet still has selected.
    CellRange range = m_sheet.selectedRange(0);
    // The selection may run upwards or have rows outside the sheet: 7 to 3 becomes 3 to 7, and a
    // row of -1 becomes 1.
    int r1 = std::clamp(std::min(range.row1, range.row2), 1, InputSheetRows);
    int r2 = std::clamp(std::max(range.row1, range.row2), 1, InputSheetRows);
    if (m_formMode == 1)
        r1 = r2 = m_row;
    HighlightRows(r1, r2);
    if (m_flags.isDataRow(m_row)) {
        const int answer = AskYesNoDefaultNo(
            m_formMode == 1 ? "表示されているカードを削除します。\n"
                              "削除すると元に戻すことはできません。\n削除しますか？"
                            : "選択されている行を削除します。\n"
                              "削除すると元に戻すことはできません。\n削除しますか？");
        if (answer != IDYES) {
            ClearRowHighlight(r1, r2);
            return focusBack();
        }
    }
    // The highlight must go before the deletion, since afterwards r1 to r2 are the rows that moved
    // up.
    ClearRowHighlight(r1, r2);
    ClearSheetMarks();
    {
        WorkbookBatch batch(m_sheet);
        m_sheet.deleteRange(r1, -1, r2, -1, 2);
    }
    m_flags.removeRows(r1, r2);
    MarkCurrentCell();
    if (m_host)
        m_host->showCardRecord(m_row, m_column);
    UpdateControls();
    focusBack();
}

void InputViewCore::sortCommand()
{
    if (!m_dataSet || m_columns < 1 || !m_host)
        return;
    int key = -1;
    bool ascending = true;
    // The key starts at -1, so an answer that sets no key sorts nothing.
    if (!m_host->askSortOrder(key, ascending) || key < 0 || key >= m_columns)
        return;
    CWaitCursor wait;
    status("並べ替え中...");
    // The sort reads the data set's records, and the sheet is then refilled; entries not stored
    // before that would be lost.
    StoreSheet();
    SortRecords(key, ascending);
    status(std::string());
}

void InputViewCore::SortRecords(int keyAttribute, bool ascending)
{
    if (!m_dataSet || keyAttribute < 0 || keyAttribute >= m_dataSet->GetAttributeCount())
        return;
    // SortedRecordRows leaves the records in their order and only gives each one a sheet row.
    FillSheet(SortedRecordRows(*m_dataSet, keyAttribute, ascending));
}
