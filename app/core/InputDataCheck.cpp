/*
 * Finds abnormal cells, marks them and explains them. The full check stores the sheet, runs the
 * test on the data set, then hatches the cells of its findings and flags their rows. The walk to
 * the next abnormal cell uses those row flags to skip rows, but judges each cell afresh by its
 * present value. The cell popup borrows its cell's fill and gives it back on closing, which the
 * timer's countdown brings about.
 */
#include "app/core/InputViewCore.h"

#include "app/core/InputSheet.h"
#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "dataset/DataSetTest.h"
#include "output/BXROutput.h"
#include "platform/core/WaitCursor.h"

namespace {

// Red is the lowest byte of a colour here: red 255, green 255, blue 0.
constexpr std::int32_t Yellow = 0x00FFFF;
// The abnormal mark of a cell: a yellow hatch; a cell is marked exactly when it shows pattern 2.
constexpr int AbnormalPattern = 2;
const CellFill AbnormalFill{AbnormalPattern, Yellow, White};
// The popup's cell: solid yellow while the popup shows.
const CellFill PopupFill{1, Yellow, White};

} // namespace

// True means there is something to report, the reverse of CheckValue's result, and message then
// holds the text. In a row without data this is so for every column the first test lets through.
bool InputViewCore::CheckCell(int row, int column, std::string &message) const
{
    if (!m_dataSet || column < 1 || column > m_columns || column > m_dataSet->GetAttributeCount())
        return false;
    if (!m_flags.isDataRow(row)) {
        message = "未入力の行は統計処理からは除外されます。";
        return true;
    }
    const OptionalNumber value = ReadInputCell(m_sheet, row, column);
    return !CDataSetTest::CheckValue(*m_dataSet->GetAttribute(column - 1), value.IsSet(),
                                     value.GetValue(), message);
}

void InputViewCore::UpdateAbnormalRow(int row)
{
    if (!m_flags.isAbnormal(row))
        return;
    // One remaining hatched cell is enough to keep the row's flag.
    for (int c = 1; c <= m_columns; ++c)
        if (cellFill(row, c).pattern == AbnormalPattern)
            return;
    m_flags.setAbnormal(row, false);
    m_flags.recountAbnormal();
}

void InputViewCore::dataCheck()
{
    if (!m_dataSet || m_columns < 1)
        return;
    m_flags.clearAbnormal();
    CBXROutput result;
    {
        CDataSetTest test(m_dataSet, &result, 1);
        CWaitCursor wait;
        status("データセット検査中...");
        // The store comes before the run so that the test works on the cells as they are now.
        StoreSheet();
        test.Run();
    }
    if (result.GetInputErrorCount() < 1) {
        MoveCurrentCell(1, 1);
        status("異常な項目は有りません。");
        focusBack();
        return;
    }
    {
        WorkbookBatch batch(m_sheet);
        Suppression hold(*this);
        for (int i = 0; i < result.GetInputErrorCount(); ++i) {
            const CBXRInputError *finding = result.GetInputErrorAt(i);
            // Findings name records, and records skip empty rows: with data in rows 2 and 5,
            // record 1 lies in row 5. Attributes count from 0 and columns from 1.
            const int row = static_cast<int>(m_dataSet->GetRecordRow(finding->GetRecord()));
            const int column = finding->GetAttribute() + 1;
            m_sheet.setActiveCell(row, column);
            m_sheet.setSelectionFill(AbnormalFill);
            m_flags.setAbnormal(row, true);
        }
    }
    // setAbnormal leaves the count alone, so one recount follows the whole loop.
    m_flags.recountAbnormal();
    MoveCurrentCell(1, 1);
    status("異常な項目が有ります。");
    focusBack();
}

void InputViewCore::nextAbnormal()
{
    if (m_columns < 1 || m_row < 1)
        return;
    status(std::string());
    int row = m_row;
    int column = m_column + 1;
    // From the last column the search goes on at the start of the next row, so the current cell
    // itself is not found again.
    if (m_column >= m_columns) {
        row = m_row + 1;
        column = 1;
    }
    std::string message;
    bool found = false;
    // Only the first row starts in mid-row; the loop step sets the column back to 1, also after a
    // skipped row. The breaks on a find bypass that step, so row and column still name the cell
    // found.
    for (; row <= InputSheetRows && !found; ++row, column = 1) {
        if (!m_flags.isAbnormal(row))
            continue;
        for (; column <= m_columns; ++column) {
            if (CheckCell(row, column, message)) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    if (found) {
        MoveCurrentCell(row, column);
        status(message);
    } else {
        UpdateAbnormalRow(m_row);
        status("これ以降にデータセット検査異常項目は有りません。");
    }
    UpdateControls();
    focusBack();
}

void InputViewCore::cellInfoRequested(int row, int column)
{
    // Any earlier popup must close first: if it is on the same cell, the fill saved below would
    // otherwise be the popup's yellow and not the cell's own.
    closePopup();
    if (row >= 1 && row <= InputSheetRows && column >= 1 && column <= m_columns) {
        std::string message;
        if (!CheckCell(row, column, message))
            message = "正常なデータです。";
        m_popupRow = row;
        m_popupColumn = column;
        m_popupFill = cellFill(row, column);
        fillRange(CellRange{row, column, row, column}, PopupFill);
        m_popupShown = true;
        if (m_host)
            m_host->showPopup(message);
    }
    // Also without a popup the screen's commands wait out the countdown.
    m_popupCountdown = PopupTicks;
}

void InputViewCore::OnTimer()
{
    if (m_popupCountdown <= 0)
        return;
    if (--m_popupCountdown == 0)
        closePopup();
}

void InputViewCore::closePopup()
{
    if (!m_popupShown)
        return;
    // Cleared before the host is called, so a nested call returns at once.
    m_popupShown = false;
    if (m_host)
        m_host->closePopup();
    fillRange(CellRange{m_popupRow, m_popupColumn, m_popupRow, m_popupColumn}, m_popupFill);
}
