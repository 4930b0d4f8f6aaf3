/*
 * Carries out the spreadsheet control's operations on the workbook and tells the observers what
 * changed. Edits go to the current sheet unless a sheet number is given; m_current counts from 1,
 * and m_views runs parallel to m_book.sheets, so adding or removing sheets must change both.
 * Ranges pass through resolve(), which brings them inside the sheet's extent. Notices sent through
 * notifyChange() are dropped while a batch is open, and endBatch() makes up for them with one
 * bookChanged(); notices about editing and the active cell bypass that filter. An open edit lives
 * in m_editText until endCellEdit() writes it to the active cell.
 */
#include "output/WorkbookControl.h"

#include <algorithm>

#include "output/CellText.h"

namespace {

constexpr std::int32_t ShadeColour = 0xC0C0C0;

CellRange ordered(int row1, int col1, int row2, int col2)
{
    return CellRange{std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
                     std::max(col1, col2)};
}

} // namespace

WorkbookControl::WorkbookControl()
{
    // The book already holds its first sheet here, and that sheet needs a view.
    resetViews();
}

// Null and an observer already listed are ignored, so nobody is notified twice. The list does not
// own its observers: one must be removed before it is destroyed.
void WorkbookControl::addObserver(SpreadsheetObserver *observer)
{
    if (observer
        && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void WorkbookControl::removeObserver(SpreadsheetObserver *observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

// With null, copy and paste use the text kept in m_ownClipboard. The clipboard is not owned and
// must outlive its use here.
void WorkbookControl::setClipboard(TextClipboard *clipboard)
{
    m_clipboard = clipboard;
}

// Either function may be empty; the printing calls test for that before they use it.
void WorkbookControl::setPrintHandler(std::function<void(int, const SheetPrintArea &)> print,
                                      std::function<void()> pageSetup)
{
    m_print = std::move(print);
    m_pageSetup = std::move(pageSetup);
}

// A number outside 1..SheetCount() gives the current sheet rather than an error.
const Sheet &WorkbookControl::sheet(int sheet) const
{
    if (sheet >= 1 && sheet <= SheetCount())
        return m_book.sheets[sheet - 1];
    return current();
}

// Tests against the extent the sheet shows, which may be smaller than what Sheet can store.
bool WorkbookControl::inSheet(const Sheet &sheet, int row, int col) const
{
    return row >= 1 && row <= sheet.maxRow && col >= 1 && col <= sheet.maxColumn;
}

// A range clamped to the current sheet's extent, -1 standing for the whole extent.
CellRange WorkbookControl::resolve(const CellRange &range) const
{
    const Sheet &s = current();
    CellRange r = range;
    // One -1 is enough to select the whole extent in that direction. On a sheet of 100 rows and 20
    // columns, rows 5 to 300 with columns -1 to -1 become rows 5 to 100 and columns 1 to 20.
    if (r.row1 == -1 || r.row2 == -1) {
        r.row1 = 1;
        r.row2 = s.maxRow;
    }
    if (r.col1 == -1 || r.col2 == -1) {
        r.col1 = 1;
        r.col2 = s.maxColumn;
    }
    // Sorting comes before clamping, so callers may pass the corners in either order. A range
    // wholly past the edge collapses onto the last row or column.
    r = ordered(r.row1, r.col1, r.row2, r.col2);
    r.row1 = std::clamp(r.row1, 1, s.maxRow);
    r.row2 = std::clamp(r.row2, 1, s.maxRow);
    r.col1 = std::clamp(r.col1, 1, s.maxColumn);
    r.col2 = std::clamp(r.col2, 1, s.maxColumn);
    return r;
}

void WorkbookControl::changed(int sheet, const CellRange &range)
{
    // Set outside the batch filter: a batch holds back the notice, not the modified state.
    m_modified = true;
    notifyChange([&](SpreadsheetObserver &o) { o.cellsChanged(sheet, range); });
}

void WorkbookControl::bookChanged()
{
    notifyChange([&](SpreadsheetObserver &o) { o.bookChanged(); });
}

// Notices held back by a batch are not queued, so state that must survive it, such as
// m_showPending, has to be kept separately. An observer must not add or remove observers from
// within a notice, because the loop walks m_observers itself.
void WorkbookControl::notifyChange(const std::function<void(SpreadsheetObserver &)> &notify)
{
    if (m_batchDepth > 0)
        return;
    for (SpreadsheetObserver *o : m_observers)
        notify(*o);
}

// Batches nest; each call needs its own endBatch().
void WorkbookControl::beginBatch()
{
    ++m_batchDepth;
}

void WorkbookControl::endBatch()
{
    // A call without an open batch does nothing, so the depth never goes below 0.
    if (m_batchDepth <= 0)
        return;
    if (--m_batchDepth > 0)
        return;
    // The depth is 0 by now, so this notice gets through. It comes before the pending scroll
    // because the views are reset by it, and a scroll made earlier would be lost.
    bookChanged();
    if (m_showPending) {
        m_showPending = false;
        showActiveCell();
    }
}

// Drops the selections of all sheets. It must run after the sheets have been replaced, as it takes
// their number, and the book must hold at least one sheet for the clamp to have a valid range.
void WorkbookControl::resetViews()
{
    m_views.assign(m_book.sheets.size(), SheetView());
    m_current = std::clamp(m_current, 1, static_cast<int>(m_book.sheets.size()));
}

// Selection and active cell ----------------------------------------------------------------------

void WorkbookControl::SelectCells(int row1, int col1, int row2, int col2)
{
    CellRange r = resolve(CellRange{row1, col1, row2, col2});
    // Has to be worked out before the view is overwritten below. The active cell becomes the top
    // left of the sorted range: selecting from (5, 4) to (2, 1) activates (2, 1).
    bool moved = view().activeRow != r.row1 || view().activeCol != r.col1;
    view().selection.assign(1, r);
    view().activeRow = r.row1;
    view().activeCol = r.col1;
    notifyChange([&](SpreadsheetObserver &o) { o.selectionChanged(); });
    // Sent directly, so observers hear of a moved active cell even inside a batch.
    if (moved) {
        for (SpreadsheetObserver *o : m_observers)
            o->activeCellChanged();
    }
}

void WorkbookControl::ActivateCell(int row, int col)
{
    SelectCells(row, col, row, col);
}

// Adds a further range and leaves the active cell where it is.
void WorkbookControl::addSelection(int row1, int col1, int row2, int col2)
{
    view().selection.push_back(resolve(CellRange{row1, col1, row2, col2}));
    notifyChange([&](SpreadsheetObserver &o) { o.selectionChanged(); });
}

void WorkbookControl::extendSelection(int anchorRow, int anchorCol, int row, int col)
{
    // Replaces the range added last, so the selection must not be empty; SelectCells() leaves one
    // range and addSelection() adds to it.
    view().selection.back() = resolve(CellRange{anchorRow, anchorCol, row, col});
    notifyChange([&](SpreadsheetObserver &o) { o.selectionChanged(); });
}

int WorkbookControl::selectionCount() const
{
    return static_cast<int>(view().selection.size());
}

// Ranges count from 0 here, unlike rows, columns and sheets. An index outside the selection gives
// a default CellRange.
CellRange WorkbookControl::selectedRange(int index) const
{
    if (index < 0 || index >= selectionCount())
        return CellRange{};
    return view().selection[static_cast<std::size_t>(index)];
}

int WorkbookControl::activeRow() const
{
    return view().activeRow;
}

int WorkbookControl::activeColumn() const
{
    return view().activeCol;
}

void WorkbookControl::setActiveCell(int row, int col)
{
    // A place outside the sheet is ignored, whereas ActivateCell() would move to the nearest edge.
    if (!inSheet(current(), row, col))
        return;
    ActivateCell(row, col);
}

void WorkbookControl::showActiveCell()
{
    // Scrolling waits for the batch's reset of the views.
    if (m_batchDepth > 0) {
        // Several requests within one batch end in a single scroll.
        m_showPending = true;
        return;
    }
    for (SpreadsheetObserver *o : m_observers)
        o->activeCellShown();
}

// Formats ----------------------------------------------------------------------------------------

void WorkbookControl::changeSelectionFormat(
    const std::function<void(CellFormat &, int, int, const CellRange &)> &change, bool positional)
{
    // change() gets a copy of each selected cell's format with the cell's row, column and selected
    // range; formatIndex() then turns the result into a shared index.
    Sheet &s = current();
    // Without a dependence on the position the new format follows from the old one alone, which
    // keeps whole-row selections of the input sheet cheap.
    std::map<std::uint32_t, std::uint32_t> mapped;
    for (const CellRange &r : view().selection) {
        for (int row = r.row1; row <= r.row2; ++row) {
            for (int col = r.col1; col <= r.col2; ++col) {
                const Cell *existing = s.cell(row, col);
                // A cell that is not stored counts as having format 0.
                std::uint32_t old = existing ? existing->format : 0;
                std::uint32_t index = 0;
                // With positional set the cache is bypassed: two cells with the same old format
                // may need different results, such as an edge cell and an inner one.
                auto known = positional ? mapped.end() : mapped.find(old);
                if (known != mapped.end()) {
                    index = known->second;
                } else {
                    // Must be a copy: the entry in the table is shared by other cells, and
                    // formatIndex() may move the table.
                    CellFormat f = m_book.format(old);
                    change(f, row, col, r);
                    index = m_book.formatIndex(f);
                    if (!positional)
                        mapped.emplace(old, index);
                }
                // Also keeps unstored cells unstored when the change leaves them at the default.
                if (index == old)
                    continue;
                // Index 0 differs from old here, so old is not 0 and the cell exists. An empty
                // cell back at the default format is dropped instead of kept.
                if (index == 0 && existing->kind == CellKind::Empty)
                    s.removeCell(row, col);
                else if (Cell *c = s.touch(row, col))
                    c->format = index;
            }
        }
        changed(m_current, r);
    }
}

// A code outside its range leaves that setting alone, while wordWrap is always applied.
// AlignSelection(3, false, 0, -1) centres the text horizontally, turns wrapping off and keeps the
// vertical alignment and orientation.
void WorkbookControl::AlignSelection(int horizontal, bool wordWrap, int vertical, int orientation)
{
    changeSelectionFormat([&](CellFormat &f, int, int, const CellRange &) {
        if (horizontal >= AlignGeneral && horizontal <= AlignCentreAcross)
            f.horizontal = horizontal;
        if (vertical >= AlignTop && vertical <= AlignBottom)
            f.vertical = vertical;
        f.wordWrap = wordWrap;
        if (orientation >= 0 && orientation <= 3)
            f.orientation = orientation;
    });
}

void WorkbookControl::BorderSelection(int outline, int left, int right, int top, int bottom,
                                      int shade, std::int32_t outlineColour,
                                      std::int32_t leftColour, std::int32_t rightColour,
                                      std::int32_t topColour, std::int32_t bottomColour)
{
    // A style outside 0..MaxLineStyle keeps the old line with its colour; style 0 removes the
    // line. A negative colour means the automatic one, and others are cut to 24 bits.
    auto apply = [](BorderLine &line, int style, std::int32_t colour) {
        if (style < 0 || style > MaxLineStyle)
            return;
        line.style = style;
        // A missing line has no colour to keep.
        line.colour = colour < 0 || style == 0 ? AutoColour : (colour & 0xFFFFFF);
    };
    changeSelectionFormat(
        [&](CellFormat &f, int row, int col, const CellRange &r) {
            // The single sides go first so that the outline wins on the edges of the range. With
            // left 1 and outline 2 on columns 2 to 4, column 2 gets left style 2 and columns 3 and
            // 4 get 1. Each selected range has its own outline.
            apply(f.left, left, leftColour);
            apply(f.right, right, rightColour);
            apply(f.top, top, topColour);
            apply(f.bottom, bottom, bottomColour);
            if (row == r.row1)
                apply(f.top, outline, outlineColour);
            if (row == r.row2)
                apply(f.bottom, outline, outlineColour);
            if (col == r.col1)
                apply(f.left, outline, outlineColour);
            if (col == r.col2)
                apply(f.right, outline, outlineColour);
            // 0 keeps the fill the cell has; it does not clear it.
            if (shade != 0)
                f.fill = CellFill{1, ShadeColour, White};
        },
        true);
}

void WorkbookControl::SetColumnWidths(int firstCol, int lastCol, int width, int flag)
{
    (void)flag;
    if (width < 0 || width > 65535)
        return;
    Sheet &s = current();
    // The columns may come in either order. A span wholly past the extent sets no width: 290 to
    // 300 on 256 columns gives c1 = 290 and c2 = 256, and the loop does not run.
    int c1 = std::max(1, std::min(firstCol, lastCol));
    int c2 = std::min(s.maxColumn, std::max(firstCol, lastCol));
    for (int c = c1; c <= c2; ++c)
        s.setColumnWidth(c, width);
    m_modified = true;
    notifyChange([&](SpreadsheetObserver &o) { o.columnsChanged(m_current); });
}

void WorkbookControl::SetSelectionFontSize(int points)
{
    if (points < 1 || points > 409)
        return;
    changeSelectionFormat([&](CellFormat &f, int, int, const CellRange &) { f.fontSize = points; });
}

void WorkbookControl::SetSelectionNumberFormat(const std::string &format)
{
    // The general format is stored as the empty text, as in a default CellFormat. Kept by name it
    // would count as a different format and get an index of its own.
    std::string stored = format == "General" ? std::string() : format;
    changeSelectionFormat(
        [&](CellFormat &f, int, int, const CellRange &) { f.numberFormat = stored; });
}

CellFill WorkbookControl::selectionFill() const
{
    // The top left cell of the first range speaks for the whole selection, even when other cells
    // are filled differently.
    const CellRange &r = view().selection.front();
    const Cell *c = current().cell(r.row1, r.col1);
    return c ? m_book.format(c->format).fill : CellFill{};
}

void WorkbookControl::setSelectionFill(const CellFill &fill)
{
    CellFill f = fill;
    if (f.pattern < 0 || f.pattern > MaxFillPattern)
        return;
    // Without a pattern the colours show nothing; dropping them keeps such cells default.
    if (f.pattern == 0)
        f = CellFill{};
    changeSelectionFormat([&](CellFormat &cf, int, int, const CellRange &) { cf.fill = f; });
}

// Cell content ----------------------------------------------------------------------------------

void WorkbookControl::SetCellNumber(int row, int col, double value)
{
    Sheet &s = current();
    if (!inSheet(s, row, col))
        return;
    // touch() returns null only beyond the storage limits of Sheet. The test above covers that as
    // long as the sheet's extent stays within them, as setMaxRow() and setMaxColumn() keep it.
    Cell *c = s.touch(row, col);
    c->kind = CellKind::Number;
    c->number = value;
    // A cell holds a number or a text, not both; the format stays as it was.
    c->text.clear();
    changed(m_current, CellRange{row, col, row, col});
}

double WorkbookControl::CellNumber(int row, int col) const
{
    const Cell *c = current().cell(row, col);
    // Text gives 0.0 even if it looks like a number; cellType() tells it from a real zero.
    return c && c->kind == CellKind::Number ? c->number : 0.0;
}

void WorkbookControl::setText(int sheet, int row, int col, const std::string &text)
{
    if (sheet < 1 || sheet > SheetCount())
        return;
    Sheet &s = m_book.sheets[sheet - 1];
    if (!inSheet(s, row, col))
        return;
    // Empty text means clearing the content. Clearing a place that is not stored changes nothing
    // and sends no notice.
    if (text.empty()) {
        const Cell *existing = s.cell(row, col);
        if (!existing)
            return;
        // Without a format of its own the cell has nothing left to keep; otherwise it stays stored
        // as an empty cell to hold the format.
        if (existing->format == 0) {
            s.removeCell(row, col);
        } else {
            Cell *c = s.touch(row, col);
            c->kind = CellKind::Empty;
            c->text.clear();
            c->number = 0.0;
        }
    } else {
        Cell *c = s.touch(row, col);
        c->kind = CellKind::Text;
        c->text = text;
        c->number = 0.0;
    }
    changed(sheet, CellRange{row, col, row, col});
}

void WorkbookControl::SetCellText(int row, int col, const std::string &text)
{
    setText(m_current, row, col, text);
}

std::string WorkbookControl::displayText(const Sheet &sheet, int row, int col) const
{
    const Cell *c = sheet.cell(row, col);
    if (!c)
        return std::string();
    switch (c->kind) {
    case CellKind::Number:
        // Numbers appear as their number format shows them, so this text can differ from the
        // stored value.
        return formatCellNumber(c->number, m_book.format(c->format).numberFormat);
    case CellKind::Text:
        return c->text.str();
    case CellKind::Empty:
        break;
    }
    return std::string();
}

std::string WorkbookControl::CellText(int row, int col) const
{
    return displayText(current(), row, col);
}

void WorkbookControl::SetCellEntry(int row, int col, const std::string &text)
{
    double value = 0.0;
    // The narrowed copy serves only the number test; an entry that is no number is stored as it
    // was typed.
    if (parseTypedNumber(m_wideNumberEntry ? narrowNumberForms(text) : text, value))
        SetCellNumber(row, col, value);
    else
        SetCellText(row, col, text);
}

int WorkbookControl::cellType(int row, int col) const
{
    const Cell *c = current().cell(row, col);
    // 0 is also the value of CellKind::Empty, so an absent cell and a stored empty one look the
    // same.
    return c ? static_cast<int>(c->kind) : 0;
}

std::string WorkbookControl::SheetCellText(int sheet, int row, int col) const
{
    if (sheet < 1 || sheet > SheetCount())
        return std::string();
    return displayText(m_book.sheets[sheet - 1], row, col);
}

void WorkbookControl::SetSheetCellText(int sheet, int row, int col, const std::string &text)
{
    setText(sheet, row, col, text);
}

// Extent and rows -------------------------------------------------------------------------------

int WorkbookControl::maxRow() const
{
    return current().maxRow;
}

void WorkbookControl::setMaxRow(int rows)
{
    // Shrinking the extent leaves the cells beyond it stored, and growing it again shows them,
    // unless insertRange() has cut them off in between.
    current().maxRow = std::clamp(rows, 1, Sheet::MaxRows);
    bookChanged();
}

int WorkbookControl::maxColumn() const
{
    return current().maxColumn;
}

void WorkbookControl::setMaxColumn(int columns)
{
    current().maxColumn = std::clamp(columns, 1, Sheet::MaxColumns);
    bookChanged();
}

std::string WorkbookControl::columnHeading(int col) const
{
    return current().columnHeading(col);
}

void WorkbookControl::setColumnHeading(int col, const std::string &text)
{
    current().setColumnHeading(col, text);
    notifyChange([&](SpreadsheetObserver &o) { o.columnsChanged(m_current); });
}

int WorkbookControl::LastUsedRow() const
{
    return current().lastUsedRow();
}

int WorkbookControl::LastUsedColumn() const
{
    return current().lastUsedColumn();
}

void WorkbookControl::deleteRange(int row1, int col1, int row2, int col2, int kind)
{
    Sheet &s = current();
    bool wholeRows = col1 == -1 && col2 == -1;
    // Clears the whole sheet, whatever kind is. Column widths and headings stay, since
    // clearCells() drops only the rows.
    if (wholeRows && row1 == -1) {
        s.clearCells();
        changed(m_current, resolve(CellRange{-1, -1, -1, -1}));
        return;
    }
    CellRange r = resolve(CellRange{row1, col1, row2, col2});
    // Kind 2 on whole rows closes the gap: deleting rows 3 and 4 makes row 5 the new row 3. In
    // other cases the cells are removed in place, formats included, and nothing moves.
    if (wholeRows && kind == 2) {
        s.removeRows(r.row1, r.row2 - r.row1 + 1);
        m_modified = true;
        notifyChange(
            [&](SpreadsheetObserver &o) { o.rowsRemoved(m_current, r.row1, r.row2 - r.row1 + 1); });
        return;
    }
    // Stopping at the last stored row keeps a range over the whole extent cheap.
    for (int row = r.row1; row <= std::min(r.row2, s.rowCount()); ++row) {
        // The columns are collected first because removeCell() erases from the very vector that
        // row() returns.
        std::vector<int> columns;
        for (const Cell &cell : s.row(row))
            if (cell.column >= r.col1 && cell.column <= r.col2)
                columns.push_back(cell.column);
        for (int col : columns)
            s.removeCell(row, col);
    }
    changed(m_current, r);
}

void WorkbookControl::insertRange(int row1, int col1, int row2, int col2, int kind)
{
    // Only whole rows can be inserted; other requests are ignored.
    if (!(col1 == -1 && col2 == -1 && kind == 2))
        return;
    Sheet &s = current();
    CellRange r = resolve(CellRange{row1, col1, row2, col2});
    // Counted after clamping: rows 99 to 105 on a sheet of 100 rows insert 2 rows.
    int count = r.row2 - r.row1 + 1;
    s.insertRows(r.row1, count);
    // Rows pushed past the sheet's extent are lost, as on the control.
    if (s.rowCount() > s.maxRow)
        s.removeRows(s.maxRow + 1, s.rowCount() - s.maxRow);
    m_modified = true;
    notifyChange([&](SpreadsheetObserver &o) { o.rowsInserted(m_current, r.row1, count); });
}

void WorkbookControl::setCellMarkColour(std::int32_t colour)
{
    // The mark belongs to the display, so the book does not count as modified.
    m_markColour = colour;
    notifyChange([&](SpreadsheetObserver &o) { o.selectionChanged(); });
}

void WorkbookControl::setCellMarkShown(bool shown)
{
    m_markShown = shown;
    notifyChange([&](SpreadsheetObserver &o) { o.selectionChanged(); });
}

// Sheets ----------------------------------------------------------------------------------------

int WorkbookControl::SheetCount() const
{
    return static_cast<int>(m_book.sheets.size());
}

std::string WorkbookControl::newSheetTitle() const
{
    // Takes the lowest free number: with Sheet1 and Sheet3 present it gives Sheet2. The loop ends
    // because a finite number of sheets cannot take every title.
    for (int n = 1;; ++n) {
        std::string title = "Sheet" + std::to_string(n);
        bool taken = std::any_of(m_book.sheets.begin(), m_book.sheets.end(),
                                 [&](const Sheet &s) { return s.title == title; });
        if (!taken)
            return title;
    }
}

void WorkbookControl::SetSheetCount(int count)
{
    if (count < 1 || count == SheetCount())
        return;
    while (SheetCount() < count) {
        Sheet s;
        // The title is chosen with the sheets added before already in the book, so each new sheet
        // gets a different one.
        s.title = newSheetTitle();
        m_book.sheets.push_back(std::move(s));
        m_views.emplace_back();
    }
    // Cuts sheets and their views off the end; after the loop above has added sheets, both calls
    // change nothing.
    m_book.sheets.resize(static_cast<std::size_t>(count));
    m_views.resize(static_cast<std::size_t>(count));
    m_current = std::min(m_current, count);
    m_modified = true;
    bookChanged();
}

int WorkbookControl::CurrentSheet() const
{
    return m_current;
}

void WorkbookControl::SetCurrentSheet(int sheet)
{
    if (sheet < 1 || sheet > SheetCount() || sheet == m_current)
        return;
    // Must come before the switch, because the entry is written to the active cell of the current
    // sheet.
    FinishCellEdit();
    m_current = sheet;
    bookChanged();
}

std::string WorkbookControl::SheetTitle(int sheet) const
{
    if (sheet < 1 || sheet > SheetCount())
        return std::string();
    return m_book.sheets[sheet - 1].title;
}

void WorkbookControl::SetSheetTitle(int sheet, const std::string &title)
{
    if (sheet < 1 || sheet > SheetCount())
        return;
    m_book.sheets[sheet - 1].title = title;
    m_modified = true;
    bookChanged();
}

void WorkbookControl::AddSheetsAt(int position, int count)
{
    if (count < 1)
        return;
    // SheetCount() + 1 places the new sheets after the last one.
    int at = std::clamp(position, 1, SheetCount() + 1);
    for (int i = 0; i < count; ++i) {
        Sheet s;
        s.title = newSheetTitle();
        m_book.sheets.insert(m_book.sheets.begin() + (at - 1 + i), std::move(s));
        m_views.insert(m_views.begin() + (at - 1 + i), SheetView());
    }
    // Keeps the same sheet current although its number changes: 3 sheets added at position 2 turn
    // current sheet 2 into 5.
    if (m_current >= at)
        m_current += count;
    m_modified = true;
    bookChanged();
}

void WorkbookControl::ClearBook()
{
    // An open edit is thrown away without a notice to the observers, as its cell is about to
    // vanish.
    m_editing = false;
    m_book.clear();
    m_current = 1;
    resetViews();
    m_modified = true;
    bookChanged();
}

// Editing -------------------------------------------------------------------------------------

bool WorkbookControl::beginCellEdit()
{
    // An edit already open goes on with its text, and observers are not asked again.
    if (m_editing)
        return true;
    std::string text = CellText(activeRow(), activeColumn());
    bool cancel = false;
    for (SpreadsheetObserver *o : m_observers)
        o->cellEditStarted(text, cancel);
    // m_editing is still false here, so a refused edit leaves nothing to undo. One refusal is
    // enough, but all observers have been called by then.
    if (cancel)
        return false;
    m_editing = true;
    m_editText = text;
    return true;
}

void WorkbookControl::setEditText(const std::string &text)
{
    if (m_editing)
        m_editText = text;
}

bool WorkbookControl::endCellEdit(bool commit)
{
    if (!m_editing)
        return false;
    // Cleared before the observers are called, so that one calling FinishCellEdit() from its
    // notice returns at once instead of ending the edit again.
    m_editing = false;
    std::string text = m_editText;
    // Starts as true for an abandoned edit, which lets the observers tell it from a committed one.
    bool cancel = !commit;
    for (SpreadsheetObserver *o : m_observers)
        o->cellEditEnded(text, cancel);
    if (cancel)
        return false;
    // Goes through the same path as a typed entry, so a number is stored as a number.
    SetCellEntry(activeRow(), activeColumn(), text);
    return true;
}

void WorkbookControl::requestCellInfo(int row, int col)
{
    for (SpreadsheetObserver *o : m_observers)
        o->cellInfoRequested(row, col);
}

void WorkbookControl::FinishCellEdit()
{
    endCellEdit(true);
}

bool WorkbookControl::BookModified() const
{
    return m_modified;
}

void WorkbookControl::SetBookModified(bool modified)
{
    m_modified = modified;
}

void WorkbookControl::setControlProperty(int id, int value)
{
    // Setting the value already stored sends no notice. A property never set reads as 0, yet
    // setting it to 0 the first time is stored and reported.
    auto it = m_properties.find(id);
    if (it != m_properties.end() && it->second == value)
        return;
    m_properties[id] = value;
    notifyChange([&](SpreadsheetObserver &o) { o.propertyChanged(id); });
}

int WorkbookControl::controlProperty(int id) const
{
    auto it = m_properties.find(id);
    return it == m_properties.end() ? 0 : it->second;
}

void WorkbookControl::recalculate() {}

// Files -----------------------------------------------------------------------------------------

BookFileResult WorkbookControl::ReadBookFile(const std::string &path)
{
    // The open edit belongs to the old book and is dropped, not written.
    m_editing = false;
    int shown = 1;
    BookFileResult result = readBookFile(path, m_book, shown);
    // resetViews() brings the sheet number taken from the reader into the range of sheets present.
    // Views and observers are brought up to date whatever the result, which the caller gets
    // unchanged.
    m_current = shown;
    resetViews();
    m_modified = false;
    bookChanged();
    return result;
}

BookFileResult WorkbookControl::WriteBookFile(const std::string &path, int type)
{
    // The text being typed must be in its cell before the book is written. m_modified is left
    // alone, so clearing it is up to the caller.
    FinishCellEdit();
    return writeBookFile(path, m_book, type, m_current);
}

// Clipboard and print -------------------------------------------------------------------------

void WorkbookControl::CopyToClipboard()
{
    // Only the first range is copied. Columns are parted by tabs and each row ends with a line
    // break, the last one too: two rows of two give "a\tb\r\nc\td\r\n".
    const CellRange &r = view().selection.front();
    std::string text;
    for (int row = r.row1; row <= r.row2; ++row) {
        for (int col = r.col1; col <= r.col2; ++col) {
            if (col > r.col1)
                text += '\t';
            text += CellText(row, col);
        }
        text += "\r\n";
    }
    if (m_clipboard) {
        m_clipboard->setText(text);
    } else {
        m_ownClipboard = text;
        // Tells PastePossible() and the paste that something has been copied.
        m_ownClipboardSet = true;
    }
}

void WorkbookControl::CutToClipboard()
{
    CopyToClipboard();
    // A copy, because setText() notifies observers while the loop runs and they may change the
    // selection.
    const CellRange r = view().selection.front();
    Sheet &s = current();
    for (int row = r.row1; row <= r.row2; ++row) {
        for (int col = r.col1; col <= r.col2; ++col) {
            const Cell *c = s.cell(row, col);
            // Empty cells are passed over; setText() with an empty text clears the others but
            // keeps their formats.
            if (c && c->kind != CellKind::Empty)
                setText(m_current, row, col, std::string());
        }
    }
    changed(m_current, r);
    for (SpreadsheetObserver *o : m_observers)
        o->editingEnded();
}

void WorkbookControl::PasteFromClipboard()
{
    std::string text;
    if (m_clipboard) {
        if (!m_clipboard->text(text))
            return;
    } else {
        if (!m_ownClipboardSet)
            return;
        text = m_ownClipboard;
    }
    const CellRange r = view().selection.front();
    // Lines may differ in length, so lastCol holds the rightmost column reached by any of them.
    int row = r.row1, col = r.col1, lastCol = r.col1;
    std::string field;
    std::size_t i = 0;
    // Runs one step past the end, where a made-up line break writes the last field when the text
    // has none of its own.
    while (i <= text.size()) {
        char c = i < text.size() ? text[i] : '\n';
        bool lastLine = i == text.size();
        if (c == '\t' || c == '\r' || c == '\n') {
            // Text that ends in a line break leaves an empty last line, which must not overwrite
            // the cell below the pasted block.
            if (!(lastLine && field.empty() && col == r.col1)) {
                // Fields are treated like typed entries, so numbers become numbers; those that
                // fall outside the sheet are ignored.
                SetCellEntry(row, col, field);
                lastCol = std::max(lastCol, col);
            }
            field.clear();
            if (c == '\t') {
                ++col;
            } else {
                // A return followed by a line feed counts as one break; otherwise each row would
                // be followed by an empty one.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                ++row;
                col = r.col1;
            }
        } else {
            field += c;
        }
        ++i;
    }
    m_lastPaste = resolve(CellRange{r.row1, r.col1, std::max(r.row1, row - 1), lastCol});
    changed(m_current, m_lastPaste);
    for (SpreadsheetObserver *o : m_observers)
        o->editingEnded();
}

bool WorkbookControl::PastePossible() const
{
    // The text itself is not used; the clipboard is asked for it just to learn whether there is
    // any.
    std::string text;
    return m_clipboard ? m_clipboard->text(text) : m_ownClipboardSet;
}

void WorkbookControl::PrintBook(int flag)
{
    PrintBookArea(flag, SheetPrintArea{});
}

void WorkbookControl::PrintBookArea(int flag, const SheetPrintArea &area)
{
    // Done even without a print handler, and before it runs, so that the printout includes the
    // text being typed.
    FinishCellEdit();
    if (m_print)
        m_print(flag, area);
}

void WorkbookControl::PageSetupDialog()
{
    if (m_pageSetup)
        m_pageSetup();
}
