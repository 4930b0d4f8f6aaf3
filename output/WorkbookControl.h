#pragma once

#include <functional>
#include <map>
#include <vector>

#include "output/SpreadsheetControl.h"

// Where the control's clipboard commands put and take their text (code page 932, tab-separated
// cells, CR LF between rows). The GUI plugs in the system clipboard; without one the control keeps
// the text itself.
class TextClipboard
{
public:
    virtual ~TextClipboard() = default;
    virtual void setText(const std::string &cp932) = 0;
    // False when the clipboard holds no text.
    virtual bool text(std::string &cp932) const = 0;
};

// The spreadsheet control itself, in core: a workbook with the view state of each sheet (selection,
// active cell, pending in-cell edit), the modified flag and the observers. The Qt widget shows it
// and forwards the user's actions here; tests drive it directly.
class WorkbookControl : public SpreadsheetControl
{
public:
    WorkbookControl();

    // Not owned; null restores the control's own clipboard.
    void setClipboard(TextClipboard *clipboard);
    // What PrintBook, PrintBookArea and PageSetupDialog do; without a handler they do nothing.
    // PrintBook hands on the used range (an all-zero area).
    void setPrintHandler(std::function<void(int, const SheetPrintArea &)> print,
                         std::function<void()> pageSetup);
    // Typed entries (SetCellEntry, paste, in-cell edits) read full-width digits, "＋", "－" and
    // "．" as their ASCII forms when on; off by default.
    void setWideNumberEntry(bool on) { m_wideNumberEntry = on; }
    bool wideNumberEntry() const { return m_wideNumberEntry; }

    const Workbook &book() const { return m_book; }

    // Batch of changes: between beginBatch and the matching endBatch (batches nest) the change
    // notifications are held back; the outermost endBatch sends one bookChanged, then a scroll
    // to the active cell when one was asked for meanwhile. The events of the control
    // (active cell, in-cell edit, cell information) still go out at once. An endBatch without
    // a beginBatch does nothing. WorkbookBatch is the guard.
    void beginBatch() override;
    void endBatch() override;
    bool inBatch() const { return m_batchDepth > 0; }
    const Sheet &sheet(int sheet) const; // 1-based; the current sheet when out of range

    // In-cell editing, driven by the widget. beginCellEdit starts an edit of the active cell with
    // its current text unless an observer cancels (false then). endCellEdit ends it: with commit
    // and no observer cancelling, the text is entered as typed (SetCellEntry) and true returned;
    // false when nothing was entered.
    bool beginCellEdit();
    void setEditText(const std::string &text);
    bool isEditing() const { return m_editing; }
    const std::string &editText() const { return m_editText; }
    bool endCellEdit(bool commit);
    // A drag or Shift move of the widget: the last selection range becomes the rectangle between
    // the anchor and (row, col), clamped to the sheet; the active cell stays.
    void extendSelection(int anchorRow, int anchorCol, int row, int col);
    // The user asked for a cell's information (event 12).
    void requestCellInfo(int row, int col);

    // SpreadsheetControl
    void addObserver(SpreadsheetObserver *observer) override;
    void removeObserver(SpreadsheetObserver *observer) override;
    void SelectCells(int row1, int col1, int row2, int col2) override;
    void ActivateCell(int row, int col) override;
    void addSelection(int row1, int col1, int row2, int col2) override;
    int selectionCount() const override;
    CellRange selectedRange(int index) const override;
    int activeRow() const override;
    int activeColumn() const override;
    void setActiveCell(int row, int col) override;
    void showActiveCell() override;
    void AlignSelection(int horizontal, bool wordWrap, int vertical, int orientation) override;
    void BorderSelection(int outline, int left, int right, int top, int bottom, int shade,
                         std::int32_t outlineColour, std::int32_t leftColour,
                         std::int32_t rightColour, std::int32_t topColour,
                         std::int32_t bottomColour) override;
    void SetColumnWidths(int firstCol, int lastCol, int width, int flag) override;
    void SetSelectionFontSize(int points) override;
    void SetSelectionNumberFormat(const std::string &format) override;
    CellFill selectionFill() const override;
    void setSelectionFill(const CellFill &fill) override;
    void SetCellNumber(int row, int col, double value) override;
    double CellNumber(int row, int col) const override;
    void SetCellText(int row, int col, const std::string &text) override;
    std::string CellText(int row, int col) const override;
    void SetCellEntry(int row, int col, const std::string &text) override;
    int cellType(int row, int col) const override;
    std::string SheetCellText(int sheet, int row, int col) const override;
    void SetSheetCellText(int sheet, int row, int col, const std::string &text) override;
    int maxRow() const override;
    void setMaxRow(int rows) override;
    int maxColumn() const override;
    void setMaxColumn(int columns) override;
    std::string columnHeading(int col) const override;
    void setColumnHeading(int col, const std::string &text) override;
    int LastUsedRow() const override;
    int LastUsedColumn() const override;
    void deleteRange(int row1, int col1, int row2, int col2, int kind) override;
    void insertRange(int row1, int col1, int row2, int col2, int kind) override;
    void setCellMarkColour(std::int32_t colour) override;
    void setCellMarkShown(bool shown) override;
    int SheetCount() const override;
    void SetSheetCount(int count) override;
    int CurrentSheet() const override;
    void SetCurrentSheet(int sheet) override;
    std::string SheetTitle(int sheet) const override;
    void SetSheetTitle(int sheet, const std::string &title) override;
    void AddSheetsAt(int position, int count) override;
    void ClearBook() override;
    void FinishCellEdit() override;
    bool BookModified() const override;
    void SetBookModified(bool modified) override;
    void setControlProperty(int id, int value) override;
    int controlProperty(int id) const override;
    void recalculate() override;
    BookFileResult ReadBookFile(const std::string &path) override;
    BookFileResult WriteBookFile(const std::string &path, int type) override;
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    bool PastePossible() const override;
    CellRange lastPasteRange() const override { return m_lastPaste; }
    void PrintBook(int flag) override;
    void PrintBookArea(int flag, const SheetPrintArea &area) override;
    void PageSetupDialog() override;

    std::int32_t cellMarkColour() const { return m_markColour; }
    bool cellMarkShown() const { return m_markShown; }

private:
    struct SheetView
    {
        std::vector<CellRange> selection{CellRange{1, 1, 1, 1}};
        int activeRow = 1;
        int activeCol = 1;
    };

    Sheet &current() { return m_book.sheets[m_current - 1]; }
    const Sheet &current() const { return m_book.sheets[m_current - 1]; }
    SheetView &view() { return m_views[m_current - 1]; }
    const SheetView &view() const { return m_views[m_current - 1]; }
    bool inSheet(const Sheet &sheet, int row, int col) const;
    CellRange resolve(const CellRange &range) const;
    // Applies change to the format of every cell of the selection.
    void changeSelectionFormat(
        const std::function<void(CellFormat &, int, int, const CellRange &)> &change,
        bool positional = false);
    void changed(int sheet, const CellRange &range);
    void bookChanged();
    // Sends a change notification to every observer, or holds it back inside a batch.
    void notifyChange(const std::function<void(SpreadsheetObserver &)> &notify);
    void setText(int sheet, int row, int col, const std::string &text);
    std::string displayText(const Sheet &sheet, int row, int col) const;
    void resetViews();
    std::string newSheetTitle() const;

    Workbook m_book;
    std::vector<SheetView> m_views;
    int m_current = 1;
    bool m_modified = false;
    bool m_editing = false;
    std::string m_editText;
    std::int32_t m_markColour = 0;
    bool m_markShown = false;
    std::map<int, int> m_properties;
    std::vector<SpreadsheetObserver *> m_observers;
    TextClipboard *m_clipboard = nullptr;
    std::string m_ownClipboard;
    bool m_ownClipboardSet = false;
    std::function<void(int, const SheetPrintArea &)> m_print;
    std::function<void()> m_pageSetup;
    int m_batchDepth = 0;
    bool m_showPending = false;
    bool m_wideNumberEntry = false;
    CellRange m_lastPaste;
};
