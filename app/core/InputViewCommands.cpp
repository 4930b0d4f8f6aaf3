/*
 * Receives the input screen's commands and carries out those for moving, code entry, clipboard,
 * selection, printing and handing over to export or merge. Commands arrive by id in onCommand,
 * which holds most of them back while the cell popup is pending. Work that changes cells ends the
 * sheet's edit or takes off the marks first, then brings the data row flags and the controls up to
 * date. Commands that pass the data on save the sheet to the data set before anything else.
 */
#include "app/core/InputViewCore.h"

#include <algorithm>

#include "app/core/InputSheet.h"
#include "res/CommandIds.h"
#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "res/ScreenControls.h"
#include "res/StringTable.h"

// The result tells whether the id belongs to this screen, not whether anything was done: a command
// held back by the popup still returns true.
bool InputViewCore::onCommand(int id)
{
    // While the cell information popup is pending only the walk and the end of an edit act.
    const bool blocked = popupPending() && id != IdcInputView::NextAbnormal && id != IdcF1EndEdit;
    switch (id) {
    case IdcInputView::FirstRow:
    case IdcInputView::PreviousRow:
    case IdcInputView::PreviousDataRow:
    case IdcInputView::NextDataRow:
    case IdcInputView::NextRow:
    case IdcInputView::LastRow:
        if (!blocked)
            navigate(id);
        return true;
    case IdcInputView::NextAbnormal:
        nextAbnormal();
        return true;
    case IdcInputView::InsertRow:
        if (!blocked)
            insertRow();
        return true;
    case IdcInputView::DeleteRows:
        if (!blocked)
            deleteRows();
        return true;
    case IdcInputView::SortRows:
        if (!blocked)
            sortCommand();
        return true;
    case IdcInputView::DataCheck:
        if (!blocked)
            dataCheck();
        return true;
    case IdcSelectCode:
        if (!blocked)
            selectCode();
        return true;
    case IdcF1EndEdit:
        endEditCommand();
        return true;
    case IdEditCopy:
    case IdEditCut:
    case IdEditPaste:
        if (!blocked)
            clipboard(id);
        return true;
    // Undo is claimed but does nothing; onUpdateCommand shows it disabled in the sheet form.
    case IdEditUndo:
        return true;
    case IdmSelectUsedCells:
        if (!blocked)
            selectAll();
        return true;
    case IdmDataExport:
        if (!blocked)
            saveAndPost(IdcDataExportHook);
        return true;
    case IdmDataMerge:
        if (!blocked)
            saveAndPost(IdcDataMergeHook);
        return true;
    case IdmPrint:
    case IdFilePrint:
        if (!blocked)
            print();
        return true;
    case IdmPrinterSetup:
        if (!blocked)
            m_sheet.PageSetupDialog();
        return true;
    default:
        return false;
    }
}

// These are the same ids that onCommand handles, so a command added there must be added here too.
// The list is built on the first call, and the returned reference stays valid until the program
// ends.
const std::vector<int> &InputViewCore::CommandIds()
{
    static const std::vector<int> ids = {IdcInputView::FirstRow,
                                         IdcInputView::PreviousRow,
                                         IdcInputView::PreviousDataRow,
                                         IdcInputView::NextDataRow,
                                         IdcInputView::NextRow,
                                         IdcInputView::LastRow,
                                         IdcInputView::NextAbnormal,
                                         IdcInputView::InsertRow,
                                         IdcInputView::DeleteRows,
                                         IdcInputView::SortRows,
                                         IdcInputView::DataCheck,
                                         IdcSelectCode,
                                         IdcF1EndEdit,
                                         IdEditCopy,
                                         IdEditCut,
                                         IdEditPaste,
                                         IdEditUndo,
                                         IdmSelectUsedCells,
                                         IdmDataExport,
                                         IdmDataMerge,
                                         IdmPrint,
                                         IdFilePrint,
                                         IdmPrinterSetup};
    return ids;
}

// False means that state was left untouched. The print texts are answered first because they hold
// in both forms.
bool InputViewCore::onUpdateCommand(int id, CommandState &state) const
{
    switch (id) {
    case IdmPrint:
    case IdFilePrint:
        state.text = "ワークシート印刷(&P)...";
        return true;
    case IdmPrinterSetup:
        state.text = "ページ設定(&R)...";
        return true;
    default:
        break;
    }
    // Outside the sheet form the edit commands are not answered here, which matches clipboard and
    // selectAll doing nothing there.
    if (m_formMode != 0)
        return false;
    switch (id) {
    case IdEditCopy:
    case IdEditCut:
        state.enabled = true;
        return true;
    case IdEditPaste:
        state.enabled = m_sheet.PastePossible();
        return true;
    case IdEditUndo:
        state.enabled = false;
        return true;
    case IdmSelectUsedCells:
        state.enabled = m_columns > 0;
        return true;
    default:
        return false;
    }
}

// The navigation buttons: the edit ends, the status text goes, and the current cell moves within
// its column.
void InputViewCore::navigate(int id)
{
    m_sheet.FinishCellEdit();
    status(std::string());
    // Without a current cell there is nothing to move, though the edit has ended and the status
    // text is already gone.
    if (m_row < 1 || m_column < 1)
        return;
    int row = m_row;
    switch (id) {
    case IdcInputView::FirstRow:
        row = 1;
        break;
    case IdcInputView::PreviousRow:
        row = std::max(1, m_row - 1);
        break;
    case IdcInputView::PreviousDataRow: {
        const int above = m_flags.previousDataRow(m_row);
        // With no data row above, the current cell stays where it is; 0 is not a sheet row.
        if (above == 0)
            return;
        row = above;
        break;
    }
    case IdcInputView::NextDataRow: {
        const int below = m_flags.nextDataRow(m_row);
        if (below == 0)
            return;
        row = below;
        break;
    }
    case IdcInputView::NextRow:
        // The step stops at the sheet's last row, as the one to the previous row stops at 1.
        row = std::min(InputSheetRows, m_row + 1);
        break;
    case IdcInputView::LastRow:
        row = InputSheetRows;
        break;
    default:
        return;
    }
    MoveCurrentCell(row, m_column);
}

// The code list ----------------------------------------------------------------------------------

void InputViewCore::CodeClicked(int item)
{
    if (item < 0)
        return;
    m_clickedCode = item;
    if (m_host)
        m_host->postCommand(IdcSelectCode);
}

// False when there is no data set, when the list belongs to no valid attribute, or when the item
// itself carries no code.
bool InputViewCore::codeOf(int item, double &code) const
{
    if (!m_dataSet || m_codeAttribute < 0 || m_codeAttribute >= m_dataSet->GetAttributeCount())
        return false;
    return InputItemCode(m_dataSet->GetAttribute(m_codeAttribute), item, code);
}

void InputViewCore::selectCode()
{
    m_sheet.FinishCellEdit();
    status(std::string());
    if (m_columns < 1)
        return;
    // The position is taken from the sheet itself after the edit has ended. The active column may
    // lie right of the attributes, so it is limited to the last one: with 4 columns an active
    // column 6 becomes 4.
    m_row = m_sheet.activeRow();
    m_column = std::min(m_sheet.activeColumn(), m_columns);
    double code = 0.0;
    if (codeOf(m_clickedCode, code)) {
        m_sheet.SetCellNumber(m_row, m_column, code);
    } else {
        const CPersonalAttribute *attribute = m_dataSet->GetAttribute(m_column - 1);
        // An item without a code leaves the cell of a kind 2 attribute as it is, whereas for other
        // kinds it empties the cell.
        if (attribute->GetKind() == 2)
            return focusBack();
        PutInputCell(m_sheet, m_row, m_column, OptionalNumber());
    }
    if (m_host)
        m_host->refreshCardCell(m_row, m_column);
    // The cell may have gained the row's first number or lost its last one, so the data row flag
    // is checked again.
    UpdateDataRow(m_row);
    UpdateControls();
    focusBack();
}

// The number edit and the card -------------------------------------------------------------------

void InputViewCore::GoToTypedRow(int row)
{
    // The old status text goes even when the typed row is refused or is already the current one.
    status(std::string());
    if (row < 1 || row > InputSheetRows || m_column < 1 || row == m_row)
        return;
    MoveCurrentCell(row, m_column);
    focusBack();
}

void InputViewCore::EndSheetEditAndRemark()
{
    // Without an edit in progress the marks are left alone.
    if (!m_cellEditing)
        return;
    m_sheet.FinishCellEdit();
    MarkCurrentCell();
}

// The cell is written straight into the sheet, followed by the row flag and the controls. Unlike
// selectCode, this does not ask the host to refresh the card's cell.
void InputViewCore::SetCardValue(int row, int column, const OptionalNumber &value)
{
    if (row < 1 || row > InputSheetRows || column < 1 || column > m_columns)
        return;
    PutInputCell(m_sheet, row, column, value);
    UpdateDataRow(row);
    UpdateControls();
}

// Edit, print, export and merge ------------------------------------------------------------------

void InputViewCore::clipboard(int id)
{
    // The card form's clipboard belongs to its focused edit (the Qt screen).
    if (m_formMode != 0)
        return;
    // The marks are cell fills, so they come off before cells are copied, cut or pasted over;
    // MarkCurrentCell puts the current one back afterwards.
    ClearSheetMarks();
    if (id == IdEditCopy) {
        m_sheet.CopyToClipboard();
    } else if (id == IdEditCut) {
        WorkbookBatch batch(m_sheet);
        m_sheet.CutToClipboard();
    } else {
        WorkbookBatch batch(m_sheet);
        m_sheet.PasteFromClipboard();
    }
    // A cut or paste can change many rows at once, so the data rows are found anew instead of
    // updating a single row.
    RescanDataRows();
    MarkCurrentCell();
    if (id != IdEditPaste)
        return;
    // Text that is not a number stays in the cell as it came, but never reaches the data set.
    const CellRange r = m_sheet.lastPasteRange();
    // A paste range with a row or column below 1 ends the loops at once. Columns right of the
    // attributes are not looked at, since they are never stored.
    for (int row = r.row1; row >= 1 && row <= r.row2; ++row) {
        for (int c = r.col1; c >= 1 && c <= std::min(r.col2, m_columns); ++c) {
            // Cell type 2 is text; the first such cell is enough for the notice.
            if (m_sheet.cellType(row, c) == 2) {
                status(LoadResString(IdsInputTextNotStored));
                return;
            }
        }
    }
}

void InputViewCore::selectAll()
{
    // The selection starts at row 1 even if the data starts lower: data in rows 2 and 5 with 4
    // columns selects rows 1 to 5, columns 1 to 4.
    if (m_formMode != 0 || m_columns < 1 || m_flags.lastDataRow() < 1)
        return;
    Suppression hold(*this);
    m_sheet.SelectCells(1, 1, m_flags.lastDataRow(), m_columns);
}

void InputViewCore::print()
{
    // The save comes before the area is built, so the last row is taken from the flags as they
    // stand after it.
    SaveToDataSet();
    SheetPrintArea area;
    // The area is kept at least one column wide, even when there are no attributes.
    area.range = CellRange{1, 1, m_flags.lastDataRow(), std::max(1, m_columns)};
    area.headingRow = true;
    m_sheet.PrintBookArea(1, area);
}

// The hook command is posted after the save, so whatever handles it finds the sheet's entries in
// the data set. Without a host only the save takes place.
void InputViewCore::saveAndPost(int hook)
{
    SaveToDataSet();
    if (m_host)
        m_host->postCommand(hook);
}
