#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output/BookFile.h"
#include "output/Workbook.h"

// A rectangular range of cells, 1-based and inclusive. For row operations a column of -1 stands
// for whole rows.
struct CellRange
{
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    bool operator==(const CellRange &o) const
    {
        return row1 == o.row1 && col1 == o.col1 && row2 == o.row2 && col2 == o.col2;
    }
};

// What PrintBookArea prints: the cells of range (all zero: the used range of the current sheet),
// with the column headings of its columns as a first row when headingRow is set.
struct SheetPrintArea
{
    CellRange range;
    bool headingRow = false;
};

// What a spreadsheet control tells the screens that use it. The input screen reacts to the user
// events, the table view adapter to the change notifications. Every function has an empty default.
class SpreadsheetObserver
{
public:
    virtual ~SpreadsheetObserver() = default;

    // Events of the control. The active cell changed, by the user or the program.
    virtual void activeCellChanged() {}
    // An in-cell edit starts or ends with the given text (code page 932); setting cancel refuses
    // the start, or keeps the cell unchanged at the end (cancel arrives set for an abandoned edit).
    virtual void cellEditStarted(const std::string &text, bool &cancel)
    {
        (void)text, (void)cancel;
    }
    virtual void cellEditEnded(const std::string &text, bool &cancel) { (void)text, (void)cancel; }
    // Editing ended other than by an in-cell edit (paste, cut).
    virtual void editingEnded() {}
    // The user asks for the information of a cell.
    virtual void cellInfoRequested(int row, int column) { (void)row, (void)column; }

    // Change notifications, sheets counted from 1.
    virtual void cellsChanged(int sheet, const CellRange &range) { (void)sheet, (void)range; }
    virtual void rowsInserted(int sheet, int row, int count)
    {
        (void)sheet, (void)row, (void)count;
    }
    virtual void rowsRemoved(int sheet, int row, int count) { (void)sheet, (void)row, (void)count; }
    virtual void columnsChanged(int sheet) { (void)sheet; }
    virtual void selectionChanged() {}
    // The program asks to scroll the active cell into view.
    virtual void activeCellShown() {}
    // Sheets added, removed, renamed, the current sheet changed, the book cleared or read.
    virtual void bookChanged() {}
    // A display property of the control (setControlProperty) took a new value.
    virtual void propertyChanged(int id) { (void)id; }
};

// The operations of the spreadsheet control that the output workbook, the data-set export and the
// respondent input sheet use. Rows, columns and sheets count from 1; texts are code page 932;
// widths are in 1/256 of a character width; font sizes in points; colours 0x00BBGGRR with -1 for
// "unchanged" (or automatic where a colour is read). Selections are clamped into the sheet's extent
// (1..maxRow, 1..maxColumn); writes outside it or to sheets outside 1..SheetCount do nothing, and
// reads there give an empty cell.
class SpreadsheetControl
{
public:
    virtual ~SpreadsheetControl() = default;

    // Observers are not owned and must be removed before they are destroyed.
    virtual void addObserver(SpreadsheetObserver *observer) = 0;
    virtual void removeObserver(SpreadsheetObserver *observer) = 0;

    // A batch of changes that observers hear of as one (WorkbookControl::beginBatch); a control
    // without batches notifies each change as it comes.
    virtual void beginBatch() {}
    virtual void endBatch() {}

    // Selection and active cell.
    virtual void SelectCells(int row1, int col1, int row2, int col2) = 0;
    virtual void ActivateCell(int row, int col) = 0;
    virtual void addSelection(int row1, int col1, int row2, int col2) = 0;
    virtual int selectionCount() const = 0;
    // Range index from 0; an index outside the selection gives an empty range (all zero).
    virtual CellRange selectedRange(int index) const = 0;
    virtual int activeRow() const = 0;
    virtual int activeColumn() const = 0;
    // Makes the cell active and selects it, as the input screen's row and column properties do;
    // outside the extent nothing happens.
    virtual void setActiveCell(int row, int col) = 0;
    virtual void showActiveCell() = 0;

    // Formats of the selection. horizontal: 1 general, 2 left, 3 centre, 4 right (5 to 7 fill,
    // justify, centre across); vertical: 1 top, 2 middle, 3 bottom; codes outside these (such as
    // 0) leave that part alone.
    virtual void AlignSelection(int horizontal, bool wordWrap, int vertical, int orientation) = 0;
    // Line styles 0 to 7 (-1 unchanged) for the outline of the selection and for the left, right,
    // top and bottom edge of every cell in it; shade 0 leaves the fill, any other value gives a
    // light grey fill. Colours as above.
    virtual void BorderSelection(int outline, int left, int right, int top, int bottom, int shade,
                                 std::int32_t outlineColour, std::int32_t leftColour,
                                 std::int32_t rightColour, std::int32_t topColour,
                                 std::int32_t bottomColour)
        = 0;
    // The flag is kept for the caller's sake and has no effect.
    virtual void SetColumnWidths(int firstCol, int lastCol, int width, int flag) = 0;
    virtual void SetSelectionFontSize(int points) = 0;
    virtual void SetSelectionNumberFormat(const std::string &format) = 0;
    virtual CellFill selectionFill() const = 0;
    virtual void setSelectionFill(const CellFill &fill) = 0;

    // Cell content of the current sheet.
    virtual void SetCellNumber(int row, int col, double value) = 0;
    virtual double CellNumber(int row, int col) const = 0;
    // Stores the text as text; the empty text empties the cell (its format stays).
    virtual void SetCellText(int row, int col, const std::string &text) = 0;
    // The display text: a number in its number format, a text as it is, "" when empty.
    virtual std::string CellText(int row, int col) const = 0;
    // Enters the text as if typed: number syntax gives a number, anything else a text.
    virtual void SetCellEntry(int row, int col, const std::string &text) = 0;
    // 0 empty, 1 number, 2 text.
    virtual int cellType(int row, int col) const = 0;
    // The same on any sheet.
    virtual std::string SheetCellText(int sheet, int row, int col) const = 0;
    virtual void SetSheetCellText(int sheet, int row, int col, const std::string &text) = 0;

    // Extent and headings of the current sheet.
    virtual int maxRow() const = 0;
    virtual void setMaxRow(int rows) = 0;
    virtual int maxColumn() const = 0;
    virtual void setMaxColumn(int columns) = 0;
    virtual std::string columnHeading(int col) const = 0;
    virtual void setColumnHeading(int col, const std::string &text) = 0;
    virtual int LastUsedRow() const = 0;
    virtual int LastUsedColumn() const = 0;

    // Whole rows (col1 = col2 = -1, kind 2): insertion moves the rows below down, deletion moves
    // them up. Other ranges and kinds clear the cells of the range (deletion) or do nothing
    // (insertion). deleteRange(-1, -1, 0, 0, 0) clears the whole sheet.
    virtual void deleteRange(int row1, int col1, int row2, int col2, int kind) = 0;
    virtual void insertRange(int row1, int col1, int row2, int col2, int kind) = 0;

    // The current-cell mark of the input sheet: its colour and whether it is shown.
    virtual void setCellMarkColour(std::int32_t colour) = 0;
    virtual void setCellMarkShown(bool shown) = 0;

    // Sheets.
    virtual int SheetCount() const = 0;
    // New sheets are appended empty, extra sheets removed from the end; at least one stays.
    virtual void SetSheetCount(int count) = 0;
    virtual int CurrentSheet() const = 0;
    virtual void SetCurrentSheet(int sheet) = 0;
    virtual std::string SheetTitle(int sheet) const = 0;
    virtual void SetSheetTitle(int sheet, const std::string &title) = 0;
    // Empty sheets named "Sheet" and the lowest free number, inserted before position (appended
    // past the end); the current sheet stays the sheet it was.
    virtual void AddSheetsAt(int position, int count) = 0;
    // One empty sheet "Sheet1", default formats.
    virtual void ClearBook() = 0;

    // Editing state.
    virtual void FinishCellEdit() = 0;
    virtual bool BookModified() const = 0;
    virtual void SetBookModified(bool modified) = 0;

    // Display properties of the control, kept by id for the widget (grid lines, headings, ...).
    virtual void setControlProperty(int id, int value) = 0;
    virtual int controlProperty(int id) const = 0;
    virtual void recalculate() = 0;

    // Files (type ExcelBookFile, or OwnBookFile for any other value). Reading replaces the book
    // with the file's content, or with one empty sheet when it fails, and returns the reason;
    // writing leaves the target unchanged when it fails.
    virtual BookFileResult ReadBookFile(const std::string &path) = 0;
    virtual BookFileResult WriteBookFile(const std::string &path, int type) = 0;

    // Clipboard, print.
    virtual void CopyToClipboard() = 0;
    virtual void CutToClipboard() = 0;
    virtual void PasteFromClipboard() = 0;
    virtual bool PastePossible() const = 0;
    // The cells the last paste wrote (clamped to the sheet); all zero before any paste, and on a
    // control that does not keep it.
    virtual CellRange lastPasteRange() const { return CellRange{}; }
    // Prints the used range of the current sheet; PrintBookArea prints the given area.
    virtual void PrintBook(int flag) = 0;
    virtual void PrintBookArea(int flag, const SheetPrintArea &area) = 0;
    virtual void PageSetupDialog() = 0;
};

// Holds a batch of the control open for its lifetime.
class WorkbookBatch
{
public:
    explicit WorkbookBatch(SpreadsheetControl &control)
        : m_control(control)
    {
        control.beginBatch();
    }
    ~WorkbookBatch() { m_control.endBatch(); }
    WorkbookBatch(const WorkbookBatch &) = delete;
    WorkbookBatch &operator=(const WorkbookBatch &) = delete;

private:
    SpreadsheetControl &m_control;
};
