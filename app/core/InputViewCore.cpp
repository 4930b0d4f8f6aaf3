/*
 * Runs the input screen on a spreadsheet control: it fills the sheet from the data set, tracks one
 * current cell with a red mark, and writes the records back when the screen is left or a save is
 * requested. Sheet events and host calls lead to MoveCurrentCell, which rescans the row being
 * left, moves the mark and tells the host what to show. Work that moves the control's selection
 * runs under Suppression, so the events it raises don't come back as moves. Storing depends on
 * m_active and m_recordsLoaded, so both must change in the order used here.
 */
#include "app/core/InputViewCore.h"

#include <algorithm>

#include "app/core/InputSheet.h"
#include "res/CommandIds.h"
#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "output/CellText.h"
#include "platform/core/WaitCursor.h"
#include "res/ScreenControls.h"
#include "res/StringIds.h"
#include "res/StringTable.h"

namespace {

// Display properties of the sheet set once (their meaning is the control's).
constexpr int SheetFrame = -504;
constexpr int SheetProperty14 = 14;
constexpr int SheetProperty109 = 109;
constexpr int SheetProperty6 = 6;
constexpr int SheetProperty25 = 25;
constexpr int SheetProperty72 = 72;

constexpr std::int32_t MarkColour = 0x0000FF; // red

} // namespace

InputFormTexts inputFormTexts(int formMode)
{
    if (formMode == 1)
        return InputFormTexts{"カード番号(&N):", "カード総数:", "カード挿入(&I)", "カード削除(&D)",
                              false};
    return InputFormTexts{"行番号(&N):", "有効行数:", "行挿入(&I)", "行削除(&D)", true};
}

InputViewCore::InputViewCore(SpreadsheetControl &sheet)
    : m_sheet(sheet)
{
    m_sheet.addObserver(this);
}

InputViewCore::~InputViewCore()
{
    closePopup();
    m_sheet.removeObserver(this);
}

const std::vector<int> &InputViewCore::HelpHitTestIds()
{
    static const std::vector<int> ids
        = {IdcInputView::Sheet,           IdcInputView::CardGrid,    IdcInputView::Number,
           IdcInputView::NextAbnormal,    IdcInputView::FirstRow,    IdcInputView::PreviousRow,
           IdcInputView::PreviousDataRow, IdcInputView::NextDataRow, IdcInputView::NextRow,
           IdcInputView::LastRow,         IdcInputView::CodeList,    IdcInputView::InsertRow,
           IdcInputView::DeleteRows,      IdcInputView::SortRows,    IdcInputView::DataCheck,
           IdcInputView::FormTabs};
    return ids;
}

// For a listed control the template id goes in the high 16 bits and the control id in the low 16:
// a listed id 1405 gives 152 * 65536 + 1405 = 9962877. Any other id gives plain 152.
std::uint32_t InputViewCore::HelpHitTest(int controlId)
{
    const std::vector<int> &ids = HelpHitTestIds();
    if (std::find(ids.begin(), ids.end(), controlId) == ids.end())
        return static_cast<std::uint32_t>(TemplateId);
    return (static_cast<std::uint32_t>(TemplateId) << 16) | static_cast<std::uint32_t>(controlId);
}

void InputViewCore::status(const std::string &text) const
{
    ShowStatusText(text);
}

void InputViewCore::focusBack()
{
    if (m_host)
        m_host->giveBackFocus();
}

// Hints and activation ---------------------------------------------------------------------------

void InputViewCore::OnInitialUpdate()
{
    if (m_initialised)
        return;
    m_initialised = true;
    m_sheet.setControlProperty(SheetFrame, 1);
    m_sheet.setControlProperty(SheetProperty14, 1);
    m_sheet.setControlProperty(SheetProperty109, 0);
    m_sheet.setControlProperty(SheetProperty6, 1);
    m_sheet.setControlProperty(SheetProperty25, 1);
    m_sheet.SetColumnWidths(1, 1, 3000, 1);
    m_sheet.setControlProperty(SheetProperty72, 0);
    m_formMode = 0;
    ApplyFormMode();
}

// Hint 0 only stores the pointer; the column count and the sheet follow with hint 1 or the next
// fill. Hint 4 goes to every view with the index to show, so a different index hides this screen.
void InputViewCore::OnUpdate(int hint, CBXRCalc *dataSet, int viewIndex)
{
    switch (hint) {
    case 0:
        m_dataSet = dataSet;
        break;
    case 1:
        ResetSheet();
        ApplyFormMode();
        break;
    case 2:
        if (m_active)
            SaveToDataSet();
        break;
    case 3:
        if (m_active && m_host)
            m_host->acceptViewLeave();
        break;
    case 4:
        SetActive(viewIndex == ViewIndex);
        break;
    case 5:
        SetActive(false);
        break;
    default:
        break;
    }
}

void InputViewCore::SetActive(bool on)
{
    if (on == m_active)
        return;
    if (on) {
        // With row 0 the first move has no old row to rescan and no old mark to clear.
        m_row = m_column = 0;
        LoadSheet();
        if (m_host)
            m_host->loadCardAttributes();
        // The fill already moved to (1, 1), but the card grid got its attribute rows only after
        // that. The move is repeated so that the record appears in the new rows.
        if (m_columns > 0)
            MoveCurrentCell(1, 1);
        ApplyFormMode();
        if (m_host) {
            m_host->showScreen(true);
            // The fill gave the focus while the window was hidden.
            m_host->giveBackFocus();
        }
    } else {
        closePopup();
        m_popupCountdown = 0;
        // SaveToDataSet returns at once when m_active is false, so the store must come before the
        // flag is changed at the end.
        SaveToDataSet();
        if (m_host)
            m_host->showScreen(false);
    }
    m_active = on;
    // Switching stays off while the change settles; no events are processed here, since a
    // nested loop could run a queued close in the middle of a switch.
    if (m_host) {
        m_host->enableViewSwitch(false);
        m_host->enableViewSwitch(true);
    }
}

// Fill, rescan and store -------------------------------------------------------------------------

void InputViewCore::ResetSheet()
{
    // Without a data set the count is 0, which turns the move functions and the row commands off.
    m_columns = m_dataSet ? m_dataSet->GetAttributeCount() : 0;
    ResetInputSheet(m_sheet, m_columns, m_flags);
    // The reset sheet holds none of the data set's records, and no cell is current.
    m_recordsLoaded = false;
    m_row = m_column = 0;
    m_codeAttribute = -1;
}

void InputViewCore::LoadSheet()
{
    if (!m_dataSet)
        return;
    CWaitCursor wait;
    status("入力データ読み込み中...");
    FillSheet(m_dataSet->GetRecordRows());
    status(std::string());
}

// Loads the rows in the order of rowMap and makes (1, 1) current. m_column is 0 before that move,
// so column 1 counts as a change and the code list is shown for attribute 0 even if it was already
// showing.
void InputViewCore::FillSheet(const std::vector<std::uint32_t> &rowMap)
{
    if (!m_dataSet)
        return;
    {
        // The inner block ends the suppression right after the fill; the move below takes its own.
        Suppression hold(*this);
        FillInputSheet(m_sheet, *m_dataSet, rowMap, m_flags);
    }
    m_columns = m_dataSet->GetAttributeCount();
    m_recordsLoaded = true;
    m_row = m_column = 0;
    m_codeAttribute = -1;
    if (m_columns > 0) {
        MoveCurrentCell(1, 1);
    } else {
        // With no attributes there is no cell to move to, so the card and the code list are
        // emptied directly.
        if (m_host) {
            m_host->showCardRecord(0, 0);
            m_host->showAttributeCodes(-1);
        }
        UpdateControls();
    }
    focusBack();
}

void InputViewCore::RescanDataRows()
{
    RescanInputSheet(m_sheet, m_columns, m_flags);
    UpdateControls();
}

// Flags the row as a data row when one of its first m_columns cells holds a number. The flags give
// the first and last data row used by controls().
void InputViewCore::UpdateDataRow(int row)
{
    m_flags.setDataRow(row, InputRowHoldsNumber(m_sheet, row, m_columns));
}

void InputViewCore::StoreSheet()
{
    if (!m_dataSet)
        return;
    StoreInputSheet(m_sheet, m_columns, *m_dataSet, m_flags);
    UpdateControls();
}

void InputViewCore::SaveToDataSet()
{
    // A sheet that hint 1 reset holds no records of the (new) data set and is never written.
    if (!m_active || !m_recordsLoaded || !m_dataSet)
        return;
    CWaitCursor wait;
    status("入力データ保存中...");
    StoreSheet();
    status(std::string());
}

// The current cell and its mark ------------------------------------------------------------------

InputViewCore::SavedSelection InputViewCore::saveSelection() const
{
    SavedSelection saved;
    for (int i = 0; i < m_sheet.selectionCount(); ++i)
        saved.ranges.push_back(m_sheet.selectedRange(i));
    return saved;
}

// SelectCells replaces the working selection with the first saved range and addSelection adds the
// others. With nothing saved, the working selection stays.
void InputViewCore::restoreSelection(const SavedSelection &saved)
{
    if (saved.ranges.empty())
        return;
    const CellRange &first = saved.ranges.front();
    m_sheet.SelectCells(first.row1, first.col1, first.row2, first.col2);
    for (std::size_t i = 1; i < saved.ranges.size(); ++i) {
        const CellRange &r = saved.ranges[i];
        m_sheet.addSelection(r.row1, r.col1, r.row2, r.col2);
    }
}

// The control fills whatever is selected, so the selection is borrowed and put back. The
// suppression is declared first and therefore still holds while restoreSelection runs.
void InputViewCore::fillRange(const CellRange &range, const CellFill &fill)
{
    Suppression hold(*this);
    const SavedSelection saved = saveSelection();
    m_sheet.SelectCells(range.row1, range.col1, range.row2, range.col2);
    m_sheet.setSelectionFill(fill);
    restoreSelection(saved);
}

CellFill InputViewCore::cellFill(int row, int column) const
{
    // The fill is read through the selection, as the control offers it.
    auto &self = const_cast<InputViewCore &>(*this);
    Suppression hold(self);
    const SavedSelection saved = saveSelection();
    m_sheet.SelectCells(row, column, row, column);
    const CellFill fill = m_sheet.selectionFill();
    self.restoreSelection(saved);
    return fill;
}

// The control's program changes of the selection raise event 4 too; the flag keeps them from
// moving the current cell.
void InputViewCore::setCellMark(bool shown, bool clearFill)
{
    if (m_row < 1 || m_column < 1)
        return;
    Suppression hold(*this);
    const SavedSelection saved = saveSelection();
    m_sheet.SelectCells(m_row, m_column, m_row, m_column);
    m_sheet.setCellMarkColour(shown ? MarkColour : 0);
    m_sheet.setCellMarkShown(shown);
    if (shown || clearFill)
        m_sheet.setSelectionFill(CellFill{0, White, White});
    restoreSelection(saved);
}

void InputViewCore::MarkCurrentCell()
{
    setCellMark(true, true);
}

// Clears marks and fills over all sheet rows, the current cell included. m_row and m_column stay,
// so the current cell has no mark until MarkCurrentCell runs again.
void InputViewCore::ClearSheetMarks()
{
    if (m_columns < 1)
        return;
    WorkbookBatch batch(m_sheet);
    Suppression hold(*this);
    const SavedSelection saved = saveSelection();
    m_sheet.SelectCells(1, 1, InputSheetRows, m_columns);
    m_sheet.setCellMarkColour(0);
    m_sheet.setCellMarkShown(false);
    m_sheet.setSelectionFill(CellFill{0, White, White});
    restoreSelection(saved);
}

// Steps 1 to 4 of a move: the row left is looked at again, the code list follows the column,
// the mark leaves the current cell and the control's active cell becomes (row, column).
void InputViewCore::leaveCurrentCell(int row, int column)
{
    if (m_row > 0) {
        UpdateDataRow(m_row);
        UpdateAbnormalRow(m_row);
        UpdateControls();
    }
    // Moving up or down within a column leaves the code list as it is. Columns count from 1 and
    // attributes from 0, so column 3 shows attribute 2.
    if (column != m_column) {
        m_codeAttribute = column - 1;
        if (m_host)
            m_host->showAttributeCodes(column - 1);
    }
    setCellMark(false, false);
    Suppression hold(*this);
    m_sheet.setActiveCell(row, column);
    m_sheet.showActiveCell();
}

void InputViewCore::MoveCurrentCell(int row, int column)
{
    if (m_columns < 1)
        return;
    // Targets outside the sheet go to the nearest valid cell: with 5 columns, (20000, 8) becomes
    // (16384, 5).
    row = std::clamp(row, 1, InputSheetRows);
    column = std::clamp(column, 1, m_columns);
    leaveCurrentCell(row, column);
    if (m_host)
        m_host->showCardRecord(row, column);
    m_row = row;
    m_column = column;
    MarkCurrentCell();
    UpdateControls();
}

// Moves within the current row. The card already shows that row's record, so showCardRecord isn't
// called.
void InputViewCore::MoveCurrentColumn(int column)
{
    if (m_columns < 1 || m_row < 1)
        return;
    column = std::clamp(column, 1, m_columns);
    leaveCurrentCell(m_row, column);
    m_column = column;
    MarkCurrentCell();
}

// Forms and controls -----------------------------------------------------------------------------

bool InputViewCore::SwitchForm(int mode)
{
    if (popupPending())
        return false;
    mode = mode == 1 ? 1 : 0;
    if (mode == 1) {
        // The in-cell edit ends first, so the card reads the finished entry and not the old one.
        m_sheet.FinishCellEdit();
        if (m_host)
            m_host->showCardRecord(m_row, m_column);
    } else {
        if (m_host)
            m_host->leaveCardEdit();
        // The active cell is put on the current cell with selection events held, so the switch
        // isn't taken for a move.
        if (m_row > 0) {
            Suppression hold(*this);
            m_sheet.setActiveCell(m_row, m_column);
            m_sheet.showActiveCell();
        }
    }
    m_formMode = mode;
    ApplyFormMode();
    focusBack();
    return true;
}

void InputViewCore::ApplyFormMode()
{
    if (m_host)
        m_host->formModeApplied();
    UpdateControls();
}

// Derives the button states from the current row and the row flags. With data rows 3 to 10 and row
// 3 current, previousDataRow is off (3 < 3 fails) and nextDataRow is on (3 < 10). With no current
// row all the navigation buttons except nextAbnormal are off.
InputControls InputViewCore::controls() const
{
    InputControls c;
    c.numberRow = m_row;
    c.lastDataRow = std::to_string(m_flags.lastDataRow());
    const bool current = m_row > 0;
    c.nextAbnormal = m_formMode == 0 && m_flags.abnormalRowCount() > 0;
    c.firstRow = c.previousRow = m_row > 1;
    c.previousDataRow = current && m_flags.firstDataRow() < m_row;
    c.nextDataRow = current && m_row < m_flags.lastDataRow();
    c.nextRow = c.lastRow = current && m_row < InputSheetRows;
    c.rowCommands = m_columns > 0;
    return c;
}

void InputViewCore::UpdateControls()
{
    if (m_host)
        m_host->controlsChanged();
}

// Events of the sheet ----------------------------------------------------------------------------

void InputViewCore::activeCellChanged()
{
    if (popupPending() || m_suppressSelection || m_columns < 1)
        return;
    const int row = m_sheet.activeRow();
    const int column = m_sheet.activeColumn();
    // An event for the cell that is already current ends here, so the mark isn't redrawn and the
    // status text stays.
    if (row == m_row && column == m_column)
        return;
    status(std::string());
    Suppression hold(*this);
    // A click right of the last attribute is clamped to the last column, and the move sets the
    // control's active cell back there.
    MoveCurrentCell(row, column);
}

void InputViewCore::cellEditStarted(const std::string &text, bool &cancel)
{
    (void)text;
    // Without attributes no cell belongs to a record.
    if (m_columns < 1 || m_sheet.activeColumn() > m_columns) {
        cancel = true;
        return;
    }
    m_cellEditing = true;
}

void InputViewCore::cellEditEnded(const std::string &text, bool &cancel)
{
    m_cellEditing = false;
    // The cell is remembered because the end-edit command runs later, when another cell may
    // already be current.
    m_editedRow = m_sheet.activeRow();
    m_editedColumn = m_sheet.activeColumn();
    // An entry is a number or nothing; an abandoned edit (cancel already set) stays abandoned.
    double value = 0.0;
    if (!cancel && !text.empty() && !parseTypedNumber(narrowNumberForms(text), value)) {
        cancel = true;
        BeepWarning();
        status(LoadResString(IdsInputNotNumber));
    }
    // Posted and not called directly: the control writes the entry only after this event returns.
    if (m_host)
        m_host->postCommand(IdcF1EndEdit);
}

void InputViewCore::editingEnded()
{
    m_cellEditing = false;
    if (m_row > 0)
        UpdateDataRow(m_row);
    UpdateControls();
}

// The end of an in-cell edit (32847), after the control wrote the entry: the edited cell loses
// its fill (and, while current, its mark) and its row is looked at again.
void InputViewCore::endEditCommand()
{
    // Uses the remembered cell, or the current one if no edit was recorded. The memory is then
    // cleared, so a second command doesn't act on an old cell.
    const int row = m_editedRow > 0 ? m_editedRow : m_row;
    const int column = m_editedRow > 0 ? m_editedColumn : m_column;
    m_editedRow = m_editedColumn = 0;
    if (row < 1 || column < 1 || column > m_columns)
        return;
    // The current cell also carries the mark, which setCellMark removes with the fill; another
    // cell only needs its fill reset.
    if (row == m_row && column == m_column)
        setCellMark(false, true);
    else
        fillRange(CellRange{row, column, row, column}, CellFill{0, White, White});
    UpdateDataRow(row);
    UpdateControls();
}
