#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/InputRowFlags.h"
#include "common/CommandRouting.h"
#include "dataset/OptionalNumber.h"
#include "output/SpreadsheetControl.h"

class CBXRCalc;

// What the respondent input screen's window does for the screen's logic. Every function has a
// default that does nothing, so a test implements only what it watches.
class InputViewHost
{
public:
    virtual ~InputViewHost() = default;
    virtual void showScreen(bool shown) { (void)shown; }
    // CMainFrame::EnableViewSwitch.
    virtual void enableViewSwitch(bool enable) { (void)enable; }
    // CMainFrame::AcceptViewLeave with no control to focus.
    virtual void acceptViewLeave() {}
    // Posts the command to the screen itself: it runs later, from the event loop.
    virtual void postCommand(int id) { (void)id; }
    // The focus to the sheet (table form) or to the card grid (card form).
    virtual void giveBackFocus() {}
    // The card grid: one row per attribute of the data set; the record of a sheet row with the
    // attribute of a column selected (0, 0: none, every value emptied); one value read again;
    // its pending edit ended and the grid left.
    virtual void loadCardAttributes() {}
    virtual void showCardRecord(int row, int column) { (void)row, (void)column; }
    virtual void refreshCardCell(int row, int column) { (void)row, (void)column; }
    virtual void leaveCardEdit() {}
    // The code panel shows the attribute (-1: none) and lays itself out.
    virtual void showAttributeCodes(int attribute) { (void)attribute; }
    // The controls' state changed (InputViewCore::controls).
    virtual void controlsChanged() {}
    // The form mode was switched: sheet or card grid in place, labels and buttons as
    // InputFormTexts gives them.
    virtual void formModeApplied() {}
    // The cell information window with the text (code page 932) at the mouse cursor; closing it
    // also moves the cursor one pixel to the right.
    virtual void showPopup(const std::string &text) { (void)text; }
    virtual void closePopup() {}
    // The sort dialog on the data set; false unless confirmed with OK.
    virtual bool askSortOrder(int &keyAttribute, bool &ascending)
    {
        (void)keyAttribute, (void)ascending;
        return false;
    }
};

// How the controls of the input screen show.
struct InputControls
{
    int numberRow = 0;            // the card number edit (1405)
    std::string lastDataRow;      // static 1433, "%d"
    bool nextAbnormal = false;    // 1441
    bool firstRow = false;        // 1401
    bool previousRow = false;     // 1000
    bool previousDataRow = false; // 1428
    bool nextDataRow = false;     // 1429
    bool nextRow = false;         // 1003
    bool lastRow = false;         // 1404
    bool rowCommands = false;     // 1140, 1141, 1142, 1143: there are attributes
};

// The texts and the sort button of a form mode (0 table, 1 card).
struct InputFormTexts
{
    const char *numberLabel; // 1408
    const char *countLabel;  // 1409
    const char *insertText;  // 1140
    const char *deleteText;  // 1141
    bool sortShown;          // 1142
};
InputFormTexts inputFormTexts(int formMode);

// The logic of the respondent input screen (screen 8) without widgets, on the screen's sheet (a
// spreadsheet control, not owned): the update hints, showing and hiding, the current cell with its
// mark, the row flags, fill and store through the data set, the navigation, the code selection,
// the card's writes, the data check with its marks, walk and cell information popup, the row
// commands and the edit, print, export and merge commands. While the screen is active the sheet is
// the only store of the records. It observes the sheet's events itself. Texts are code page 932.
//
// Rows count from 1 (1 to 16384), columns from 1 (column c is attribute c-1); row or column 0 is
// no current cell. Without attributes there is never a current cell and the row commands, the
// data check, the walk, the sort and select-all do nothing.
class InputViewCore : public SpreadsheetObserver
{
public:
    static constexpr int TemplateId = 152;
    static constexpr int ViewIndex = 8;
    // Timer ticks the cell information popup stays (100 ms each).
    static constexpr int PopupTicks = 10;

    // The sheet must outlive the core; the core observes it until destroyed.
    explicit InputViewCore(SpreadsheetControl &sheet);
    ~InputViewCore() override;
    InputViewCore(const InputViewCore &) = delete;
    InputViewCore &operator=(const InputViewCore &) = delete;

    // Not owned; null removes.
    void setHost(InputViewHost *host) { m_host = host; }

    // The one-time set-up of the sheet's display properties.
    void OnInitialUpdate();
    // View hints 0 to 5: dataSet for hint 0, viewIndex for hint 4.
    void OnUpdate(int hint, CBXRCalc *dataSet = nullptr, int viewIndex = -1);
    void SetActive(bool on);

    // The commands of the screen by id (navigation buttons, row commands, data check, code
    // selection, end of an in-cell edit, edit, print, export and merge commands); false when the
    // id is not the screen's. While the popup is pending only 1441 and 32847 act.
    bool onCommand(int id);
    // The ids onCommand takes.
    static const std::vector<int> &CommandIds();
    // The update rules of the table form's commands: copy and cut enabled, paste as the sheet
    // can, undo disabled, select-all with attributes; the print items' texts. False for an id
    // without a rule here (the card form's edit commands are the focused edit's).
    bool onUpdateCommand(int id, CommandState &state) const;
    // The form tabs (0 table, 1 card); false when refused (the popup is pending).
    bool SwitchForm(int mode);

    // --- Sheet operations.
    void ResetSheet();
    void LoadSheet();
    // Fills the sheet from the data set with the row map (IsUsableRowMap, else rows 1..n), moves
    // to (1, 1) and gives the focus back. The sheet then holds the data set's records.
    void FillSheet(const std::vector<std::uint32_t> &rowMap);
    void RescanDataRows();
    void UpdateDataRow(int row);
    void StoreSheet();
    // Stores when active and the sheet holds the data set's records, with the status texts.
    void SaveToDataSet();
    void MoveCurrentCell(int row, int column);
    void MoveCurrentColumn(int column);
    void MarkCurrentCell();
    void ClearSheetMarks();
    void ApplyFormMode();
    void UpdateControls();

    // --- The code list, the number edit and the card.
    // A click on code-list entry `item`: remembered, and 32860 posted.
    void CodeClicked(int item);
    // Enter in the number edit with a valid row number.
    void GoToTypedRow(int row);
    // The code list or the number edit takes the focus: an in-cell edit of the sheet ends first.
    void EndSheetEditAndRemark();
    // The card grid's committed value of attribute column-1 for the shown row.
    void SetCardValue(int row, int column, const OptionalNumber &value);

    // --- Data check and cell information.
    bool CheckCell(int row, int column, std::string &message) const;
    void UpdateAbnormalRow(int row);
    // The 100 ms timer.
    void OnTimer();
    bool popupPending() const { return m_popupCountdown > 0; }
    bool popupShown() const { return m_popupShown; }

    // --- Row commands.
    void HighlightRows(int r1, int r2);
    void ClearRowHighlight(int r1, int r2);
    void SortRecords(int keyAttribute, bool ascending);

    // --- State.
    CBXRCalc *dataSet() const { return m_dataSet; }
    SpreadsheetControl &sheet() const { return m_sheet; }
    bool isActive() const { return m_active; }
    bool recordsLoaded() const { return m_recordsLoaded; }
    int formMode() const { return m_formMode; }
    int currentRow() const { return m_row; }
    int currentColumn() const { return m_column; }
    int columnCount() const { return m_columns; }
    const InputRowFlags &rowFlags() const { return m_flags; }
    bool cellEditing() const { return m_cellEditing; }
    InputControls controls() const;
    // The help hit test's answer for the control id under the point: (152 << 16) | id for the
    // controls of HelpHitTestIds, else 152.
    static std::uint32_t HelpHitTest(int controlId);
    static const std::vector<int> &HelpHitTestIds();

    // SpreadsheetObserver: events 4, 5, 6, 3 and 12 of the sheet.
    void activeCellChanged() override;
    void cellEditStarted(const std::string &text, bool &cancel) override;
    void cellEditEnded(const std::string &text, bool &cancel) override;
    void editingEnded() override;
    void cellInfoRequested(int row, int column) override;

private:
    // Holds the selection-event suppression flag for its lifetime.
    class Suppression
    {
    public:
        explicit Suppression(InputViewCore &core)
            : m_core(core)
            , m_old(core.m_suppressSelection)
        {
            core.m_suppressSelection = true;
        }
        ~Suppression() { m_core.m_suppressSelection = m_old; }
        Suppression(const Suppression &) = delete;
        Suppression &operator=(const Suppression &) = delete;

    private:
        InputViewCore &m_core;
        bool m_old;
    };
    struct SavedSelection
    {
        std::vector<CellRange> ranges;
    };

    SavedSelection saveSelection() const;
    void restoreSelection(const SavedSelection &saved);
    // Fills the range with the selection saved and restored and the selection events held.
    void fillRange(const CellRange &range, const CellFill &fill);
    void setCellMark(bool shown, bool clearFill);
    void leaveCurrentCell(int row, int column);
    CellFill cellFill(int row, int column) const;
    void status(const std::string &text) const;
    void focusBack();

    void navigate(int id);
    void endEditCommand();
    void selectCode();
    void clipboard(int id);
    void selectAll();
    void print();
    void saveAndPost(int hook);
    void dataCheck();
    void nextAbnormal();
    void closePopup();
    void insertRow();
    void deleteRows();
    void sortCommand();
    bool codeOf(int item, double &code) const;

    SpreadsheetControl &m_sheet;
    InputViewHost *m_host = nullptr;
    CBXRCalc *m_dataSet = nullptr;
    bool m_active = false;
    bool m_recordsLoaded = false;
    bool m_initialised = false;
    int m_formMode = 0;
    int m_row = 0;
    int m_column = 0;
    int m_columns = 0;
    InputRowFlags m_flags;
    bool m_suppressSelection = false;
    bool m_cellEditing = false;
    // The cell of the last in-cell edit, for the end-edit command that follows it.
    int m_editedRow = 0;
    int m_editedColumn = 0;
    int m_clickedCode = -1;
    // The attribute the code list shows, -1 none.
    int m_codeAttribute = -1;
    bool m_popupShown = false;
    int m_popupCountdown = 0;
    int m_popupRow = 0;
    int m_popupColumn = 0;
    CellFill m_popupFill;
};
