/*
 * Draws the current sheet as a table and turns keys, mouse, input method text and resized columns
 * into calls on the control. The control holds the active cell, the selection and the text being
 * edited; the view keeps the anchor and moving end of an extended selection and the editor widget.
 * Key moves and plain clicks go through moveActive(), and an edit runs from startEdit() through
 * onEditEnded() to closeEditor(). Painting comes in layers: the table's own cells, then texts
 * wider than their cell, borders and the selection. Cell positions passed between the methods
 * count from 1.
 */
#include "output/qt/WorkbookView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "output/SheetLayout.h"
#include "output/WorkbookControl.h"
#include "output/qt/CellDelegate.h"
#include "output/qt/WorkbookModel.h"
#include "platform/qt/QtGdiPaint.h"
#include "platform/qt/QtText.h"

namespace {

QColor borderColour(std::int32_t c)
{
    return c < 0 ? QColor(Qt::black) : toQColor(static_cast<COLORREF>(c));
}

// Draws one border line of a cell along the segment a-b (both inside the viewport's pixels).
void drawBorder(QPainter &p, const BorderLine &line, QPoint a, QPoint b)
{
    if (line.style <= 0)
        return;
    QPen pen(borderColour(line.colour), 1, Qt::SolidLine, Qt::FlatCap);
    switch (line.style) {
    case 2:
        pen.setWidth(2);
        break;
    case 3:
        pen.setStyle(Qt::DashLine);
        break;
    case 4:
        pen.setStyle(Qt::DotLine);
        break;
    case 5:
        pen.setWidth(3);
        break;
    case 7:
        pen.setStyle(Qt::DotLine);
        break;
    default:
        break;
    }
    p.setPen(pen);
    // Drawn as two lines, one pixel to each side of the grid line, with a gap between them. A
    // horizontal segment at y = 20 gives lines at 19 and 21; a vertical one is shifted in x
    // instead.
    if (line.style == 6) {
        const bool horizontal = a.y() == b.y();
        const QPoint d = horizontal ? QPoint(0, 1) : QPoint(1, 0);
        p.drawLine(a - d, b - d);
        p.drawLine(a + d, b + d);
        return;
    }
    p.drawLine(a, b);
}

} // namespace

WorkbookView::WorkbookView(WorkbookModel &model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    setModel(&m_model);
    setItemDelegate(new CellDelegate(*this));
    // Qt's own selection and edit triggers are off because the control holds the selection, which
    // paintSelection() draws, and startEdit() opens the editor.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: #d0d7e5; background: white; }"));
    const QFont defaultFont = m_model.cellFont(DefaultFontPoints);
    // Column widths are converted with the width of the digit 0 in the default font. It is
    // measured before the first columnPixels() call and kept at 1 or more because
    // onSectionResized() divides by it.
    m_charWidth = std::max(1, QFontMetrics(defaultFont).horizontalAdvance(QLatin1Char('0')));
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(columnPixels(Sheet::DefaultColumnWidth, m_charWidth));
    verticalHeader()->setDefaultSectionSize(rowHeightFor(DefaultFontPoints));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    // Connected only after the default sizes are set, so that those do not reach the sheet as user
    // widths; later changes by applyColumnWidths() are held back by m_applyingWidths.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            &WorkbookView::onSectionResized);
    connect(&m_model, &WorkbookModel::rowsFormatChanged, this, &WorkbookView::applyRowHeights);
    connect(&m_model, &WorkbookModel::columnWidthsChanged, this, &WorkbookView::applyColumnWidths);
    connect(&m_model, &WorkbookModel::sheetReset, this, [this] {
        applyColumnWidths();
        applyAllRowHeights();
        viewport()->update();
    });
    connect(&m_model, &WorkbookModel::repaintNeeded, viewport(), qOverload<>(&QWidget::update));
    connect(&m_model, &WorkbookModel::showActiveCellRequested, this,
            [this] { showCell(control().activeRow(), control().activeColumn()); });
    connect(&m_model, &WorkbookModel::cellEditClosed, this, &WorkbookView::closeEditor);
    applyColumnWidths();
    applyAllRowHeights();
}

WorkbookControl &WorkbookView::control() const
{
    return m_model.control();
}

int WorkbookView::rowHeightFor(int points) const
{
    return rowPixels(QFontMetrics(m_model.cellFont(points)).height(), 96);
}

QPoint WorkbookView::cellAt(const QPoint &p) const
{
    const int row = rowAt(p.y());
    const int col = columnAt(p.x());
    // QPoint(0, 0) stands for no cell, which callers test with isNull(); it cannot be a real cell
    // because both parts count from 1. x is the column and y the row, so row 5 of column 3 is
    // QPoint(3, 5).
    if (row < 0 || col < 0)
        return QPoint(0, 0);
    return QPoint(col + 1, row + 1);
}

QRect WorkbookView::cellRect(int row, int col) const
{
    // The rectangle is in viewport pixels and takes in the grid line at the cell's right and
    // bottom edge, which the painting code relies on. A cell scrolled out of view gets a position
    // outside the viewport.
    return QRect(columnViewportPosition(col - 1), rowViewportPosition(row - 1),
                 columnWidth(col - 1), rowHeight(row - 1));
}

void WorkbookView::setFrameStyle(int style)
{
    setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box);
}

// Geometry ---------------------------------------------------------------------------------------

void WorkbookView::applyRowHeights(int firstRow, int lastRow)
{
    const WorkbookControl &c = control();
    const Sheet &sheet = c.sheet(c.CurrentSheet());
    const int last = std::min(lastRow, m_model.rowCount());
    for (int r = std::max(1, firstRow); r <= last; ++r) {
        const int h = rowHeightFor(rowFontPoints(c.book(), sheet, r));
        if (rowHeight(r - 1) != h)
            setRowHeight(r - 1, h);
    }
}

void WorkbookView::applyAllRowHeights()
{
    // After a reset every row has the default height; only stored rows can differ.
    const WorkbookControl &c = control();
    const Sheet &sheet = c.sheet(c.CurrentSheet());
    const int standard = rowHeightFor(DefaultFontPoints);
    for (const Sheet::Row &row : sheet.rows()) {
        // Stopping here relies on the stored rows being in ascending order.
        if (row.index > m_model.rowCount())
            break;
        const int h = rowHeightFor(rowFontPoints(c.book(), sheet, row.index));
        if (h != standard || rowHeight(row.index - 1) != h)
            setRowHeight(row.index - 1, h);
    }
}

void WorkbookView::applyColumnWidths()
{
    const WorkbookControl &c = control();
    const Sheet &sheet = c.sheet(c.CurrentSheet());
    // While this is set, onSectionResized() ignores the signals that setColumnWidth() causes.
    // Otherwise widths rounded to whole pixels would be written back into the sheet they came
    // from.
    m_applyingWidths = true;
    for (int col = 1; col <= m_model.columnCount(); ++col) {
        const int w = columnPixels(sheet.columnWidth(col), m_charWidth);
        if (columnWidth(col - 1) != w)
            setColumnWidth(col - 1, w);
    }
    m_applyingWidths = false;
}

void WorkbookView::onSectionResized(int column, int oldSize, int newSize)
{
    (void)oldSize;
    if (m_applyingWidths)
        return;
    // A width dragged by the user becomes the sheet's, in the control's unit.
    const int width = newSize * 256 / m_charWidth;
    control().SetColumnWidths(column + 1, column + 1, width, 1);
}

// Editing -----------------------------------------------------------------------------------------

bool WorkbookView::startEdit(const QString *typed)
{
    WorkbookControl &c = control();
    if (m_editor)
        return true;
    // A null pointer keeps the cell's text for editing; a string, even an empty one, replaces it.
    // The conversion comes before beginCellEdit(), so that text which cannot be converted leaves
    // no edit begun.
    std::string replacement;
    if (typed && !fromQString(*typed, replacement))
        return false;
    if (!c.beginCellEdit())
        return false;
    if (typed)
        c.setEditText(replacement);
    m_editor = new CellEditor(viewport());
    const Sheet &sheet = c.sheet(c.CurrentSheet());
    const Cell *cell = sheet.cell(c.activeRow(), c.activeColumn());
    m_editor->setFont(m_model.cellFont(c.book().format(cell ? cell->format : 0).fontSize));
    m_editor->setText(toQString(c.editText()));
    // endCellEdit() is given no text and works from the control's copy, so each change by the user
    // is handed on. The setText() above does not emit textEdited and causes no echo.
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString &text) {
        std::string cp932;
        if (fromQString(text, cp932))
            control().setEditText(cp932);
    });
    connect(m_editor, &CellEditor::editEnded, this, &WorkbookView::onEditEnded);
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void WorkbookView::placeEditor()
{
    if (!m_editor)
        return;
    const WorkbookControl &c = control();
    // Inset by one pixel so that part of the active cell's frame stays visible around the editor.
    // scrollContentsBy() calls this again because the cell moves within the viewport.
    m_editor->setGeometry(cellRect(c.activeRow(), c.activeColumn()).adjusted(1, 1, -1, -1));
}

void WorkbookView::onEditEnded(CellEditor::Ending ending)
{
    WorkbookControl &c = control();
    if (!m_editor || !c.isEditing())
        return;
    // The control writes the value after every observer has seen the end; an entry an observer
    // refused keeps the cell active.
    const bool entered = c.endCellEdit(ending.commit);
    closeEditor();
    if (entered && (ending.rowStep || ending.colStep))
        moveActive(c.activeRow() + ending.rowStep, c.activeColumn() + ending.colStep, false);
}

void WorkbookView::closeEditor()
{
    if (!m_editor)
        return;
    CellEditor *editor = m_editor;
    // Cleared first, so that a call coming back here or to onEditEnded() while the editor hides
    // finds none. Its signals are blocked for the same reason.
    m_editor = nullptr;
    editor->blockSignals(true);
    // The view takes the focus before the editor hides: hiding a focused child makes Qt move
    // the focus on with a Tab through the view, which would move the active cell.
    if (editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    editor->hide();
    // Deletion is put off because this can run inside one of the editor's own signals, which must
    // return before the object goes.
    editor->deleteLater();
}

// Moving and selecting ---------------------------------------------------------------------------

void WorkbookView::moveActive(int row, int col, bool extend)
{
    WorkbookControl &c = control();
    // Callers may pass positions off the sheet, such as row 0 after Up on the first row, and get
    // the nearest cell. std::clamp needs an extent of at least one row and one column.
    const int r = std::clamp(row, 1, c.maxRow());
    const int k = std::clamp(col, 1, c.maxColumn());
    if (extend) {
        // The anchor stays and only the far end moves: with the anchor in row 2, Shift+Down twice
        // sets m_extentRow to 3, then 4, and selects rows 2 to 4.
        m_extentRow = r;
        m_extentCol = k;
        c.extendSelection(m_anchorRow, m_anchorCol, r, k);
    } else {
        c.ActivateCell(r, k);
        m_anchorRow = m_extentRow = r;
        m_anchorCol = m_extentCol = k;
    }
    showCell(r, k);
}

void WorkbookView::showCell(int row, int col)
{
    if (row < 1 || col < 1 || row > m_model.rowCount() || col > m_model.columnCount())
        return;
    scrollTo(m_model.index(row - 1, col - 1), QAbstractItemView::EnsureVisible);
    // Repainted even when nothing scrolled, because this view draws the selection and the active
    // frame itself and Qt does not know that they moved.
    viewport()->update();
}

void WorkbookView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
    // Scrolling shifts the pixels already drawn and repaints just the uncovered strip, which would
    // cut through texts, borders and frames that cross cells.
    viewport()->update();
}

void WorkbookView::mousePressEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.isNull())
        return;
    WorkbookControl &c = control();
    // An open entry is committed before the click acts, and without a step, so that the text goes
    // to the cell it was typed for and not to the one clicked.
    if (m_editor)
        onEditEnded(CellEditor::Ending{true, 0, 0});
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) {
        c.requestCellInfo(cell.y(), cell.x());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier) {
        moveActive(cell.y(), cell.x(), true);
    } else if (mods & Qt::ControlModifier) {
        // Ctrl adds a one-cell range and puts the anchor there, so a following drag or Shift+click
        // extends from this cell.
        c.addSelection(cell.y(), cell.x(), cell.y(), cell.x());
        m_anchorRow = m_extentRow = cell.y();
        m_anchorCol = m_extentCol = cell.x();
    } else {
        moveActive(cell.y(), cell.x(), false);
    }
    m_dragging = true;
}

void WorkbookView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    // Movement within the same cell is dropped, so the selection is extended once per cell entered
    // rather than once per mouse event.
    if (cell.isNull() || (cell.y() == m_extentRow && cell.x() == m_extentCol))
        return;
    moveActive(cell.y(), cell.x(), true);
}

void WorkbookView::mouseReleaseEvent(QMouseEvent *event)
{
    (void)event;
    m_dragging = false;
}

void WorkbookView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of the double-click has already gone through mousePressEvent(), so after a
    // plain one the clicked cell is active and is the one edited.
    if (event->button() == Qt::LeftButton && !cellAt(event->position().toPoint()).isNull())
        startEdit();
}

bool WorkbookView::event(QEvent *event)
{
    // Tab moves between cells, not out of the sheet.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void WorkbookView::keyPressEvent(QKeyEvent *event)
{
    WorkbookControl &c = control();
    if (event->matches(QKeySequence::Copy)) {
        clipboardKey(ClipboardKey::Copy);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        clipboardKey(ClipboardKey::Cut);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        clipboardKey(ClipboardKey::Paste);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // With Shift a move continues from the moving end of the selection, otherwise from the active
    // cell.
    const int row = shift ? m_extentRow : c.activeRow();
    const int col = shift ? m_extentCol : c.activeColumn();
    // A page is the viewport's height in rows of default height, at least one: 400 pixels with
    // rows of 18 give 22. Taller rows are not taken into account.
    const int page
        = std::max(1, viewport()->height() / std::max(1, rowHeightFor(DefaultFontPoints)));
    switch (event->key()) {
    case Qt::Key_Up:
        moveActive(row - 1, col, shift);
        return;
    case Qt::Key_Down:
        moveActive(row + 1, col, shift);
        return;
    case Qt::Key_Left:
        moveActive(row, col - 1, shift);
        return;
    case Qt::Key_Right:
        moveActive(row, col + 1, shift);
        return;
    case Qt::Key_PageUp:
        moveActive(row - page, col, shift);
        return;
    case Qt::Key_PageDown:
        moveActive(row + page, col, shift);
        return;
    case Qt::Key_Home:
        moveActive(ctrl ? 1 : row, 1, shift);
        return;
    case Qt::Key_End:
        if (ctrl)
            moveActive(std::max(1, c.LastUsedRow()), std::max(1, c.LastUsedColumn()), shift);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveActive(c.activeRow() + (shift ? -1 : 1), c.activeColumn(), false);
        return;
    case Qt::Key_Tab:
        moveActive(c.activeRow(), c.activeColumn() + 1, false);
        return;
    case Qt::Key_Backtab:
        moveActive(c.activeRow(), c.activeColumn() - 1, false);
        return;
    case Qt::Key_F2:
        startEdit();
        return;
    case Qt::Key_Backspace: {
        // A string without text, but not a null pointer, so startEdit() opens the editor with the
        // cell's content replaced by nothing.
        const QString none;
        startEdit(&none);
        return;
    }
    default:
        break;
    }
    const QString text = event->text();
    // isPrint() keeps out control characters such as the one Escape sends; those keys go on to
    // QTableView.
    if (!ctrl && !(event->modifiers() & Qt::AltModifier) && !text.isEmpty()
        && text.at(0).isPrint()) {
        // A character code page 932 cannot hold starts nothing.
        if (!startEdit(&text))
            QApplication::beep();
        return;
    }
    QTableView::keyPressEvent(event);
}

void WorkbookView::clipboardKey(ClipboardKey key)
{
    if (m_clipboardHandler) {
        m_clipboardHandler(key);
        return;
    }
    WorkbookControl &c = control();
    switch (key) {
    case ClipboardKey::Copy:
        c.CopyToClipboard();
        break;
    case ClipboardKey::Cut:
        c.CutToClipboard();
        break;
    case ClipboardKey::Paste:
        c.PasteFromClipboard();
        break;
    }
}

void WorkbookView::inputMethodEvent(QInputMethodEvent *event)
{
    const QString text = event->commitString();
    // While text is still being composed the commit string is empty and the event is ignored, so
    // an entry starts with finished text only.
    if (m_editor || text.isEmpty()) {
        event->ignore();
        return;
    }
    if (!startEdit(&text))
        QApplication::beep();
    event->accept();
}

// Painting ----------------------------------------------------------------------------------------

void WorkbookView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const int rows = m_model.rowCount();
    const int cols = m_model.columnCount();
    if (rows == 0 || cols == 0)
        return;
    const QRect area = viewport()->rect();
    // rowAt() and columnAt() give -1 past the last section, which the + 1 turns into 0. At the
    // bottom or right that means the sheet ends inside the viewport, so the last row or column is
    // taken instead.
    int firstRow = rowAt(area.top()) + 1;
    int lastRow = rowAt(area.bottom()) + 1;
    int firstCol = columnAt(area.left()) + 1;
    int lastCol = columnAt(area.right()) + 1;
    if (firstRow < 1 || firstCol < 1)
        return;
    if (lastRow < 1)
        lastRow = rows;
    if (lastCol < 1)
        lastCol = cols;
    QPainter painter(viewport());
    // The order matters: run-on texts paint over grid lines and would wipe out borders drawn
    // earlier, and the selection lies over both.
    paintRunOnTexts(painter, firstRow, lastRow, firstCol, lastCol);
    paintBorders(painter, firstRow, lastRow, firstCol, lastCol);
    paintSelection(painter);
}

void WorkbookView::paintRunOnTexts(QPainter &painter, int firstRow, int lastRow, int firstCol,
                                   int lastCol)
{
    const WorkbookControl &c = control();
    const Sheet &sheet = c.sheet(c.CurrentSheet());
    auto width = [this](int col) { return columnWidth(col - 1); };
    for (int r = firstRow; r <= lastRow; ++r) {
        for (const Cell &cell : sheet.row(r)) {
            if (cell.kind != CellKind::Text)
                continue;
            const CellFormat &format = c.book().format(cell.format);
            const QFont font = m_model.cellFont(format.fontSize);
            const QString text = toQString(cell.text);
            const int textWidth = QFontMetrics(font).horizontalAdvance(text) + 2 * CellTextPadding;
            const CellSpan span = textSpan(c.book(), sheet, r, cell.column, textWidth, width);
            // The span is tested rather than the cell's own column, because text from a cell
            // scrolled off to the left can still run into view. A span of one cell needs no extra
            // drawing.
            if (span.first == span.last || span.last < firstCol || span.first > lastCol)
                continue;
            const QRect own = cellRect(r, cell.column);
            // A QRect made from two points includes both, hence the - 1: a last column at x = 100
            // that is 60 wide ends at 159.
            const QRect covered(
                QPoint(columnViewportPosition(span.first - 1), own.top()),
                QPoint(columnViewportPosition(span.last - 1) + columnWidth(span.last - 1) - 1,
                       own.bottom()));
            // The grid lines between the covered cells go under the text, as in a spreadsheet.
            for (int k = span.first; k <= span.last; ++k) {
                if (k == cell.column)
                    continue;
                const Cell *other = sheet.cell(r, k);
                // Covered cells with a fill of their own keep it. The others are whitened from one
                // pixel further left, where the previous cell's grid line lies, but not on their
                // bottom pixel, so the horizontal grid line stays.
                if (!other || c.book().format(other->format).fill.pattern == 0)
                    painter.fillRect(cellRect(r, k).adjusted(k > span.first ? -1 : 0, 0, 0, -1),
                                     Qt::white);
            }
            QRect textRect = covered.adjusted(CellTextPadding, 1, -CellTextPadding, -1);
            const int h = shownAlignment(&cell, format);
            Qt::Alignment a = h == AlignRight
                                  ? Qt::AlignRight
                                  : (h == AlignCentre ? Qt::AlignHCenter : Qt::AlignLeft);
            if (h == AlignCentre) {
                // Centred on its own cell, within what it covers.
                const int centre = own.center().x();
                // With the cell's centre at 100 and a text width of 80 this gives 60 to 139, then
                // cut to the covered area.
                textRect
                    = QRect(centre - textWidth / 2, textRect.top(), textWidth, textRect.height())
                          .intersected(textRect);
            }
            a |= format.vertical == AlignTop      ? Qt::AlignTop
                 : format.vertical == AlignMiddle ? Qt::AlignVCenter
                                                  : Qt::AlignBottom;
            painter.save();
            painter.setClipRect(covered);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(textRect, int(a | Qt::TextSingleLine), text);
            painter.restore();
        }
    }
}

void WorkbookView::paintBorders(QPainter &painter, int firstRow, int lastRow, int firstCol,
                                int lastCol)
{
    const WorkbookControl &c = control();
    const Sheet &sheet = c.sheet(c.CurrentSheet());
    for (int r = firstRow; r <= lastRow; ++r) {
        for (const Cell &cell : sheet.row(r)) {
            if (cell.column < firstCol || cell.column > lastCol || cell.format == 0)
                continue;
            const CellFormat &f = c.book().format(cell.format);
            const QRect rc = cellRect(r, cell.column);
            // Lines lie on the grid: the left and top edges one pixel outside the cell.
            const QPoint tl(rc.left() - 1, rc.top() - 1);
            // For a cell from x = 100 to 159 the left line is at 99 and the right one at 159. The
            // right line of one cell and the left line of the next fall on the same pixels, and
            // the one drawn later shows.
            const QPoint tr(rc.right(), rc.top() - 1);
            const QPoint bl(rc.left() - 1, rc.bottom());
            const QPoint br(rc.right(), rc.bottom());
            drawBorder(painter, f.top, tl, tr);
            drawBorder(painter, f.bottom, bl, br);
            drawBorder(painter, f.left, tl, bl);
            drawBorder(painter, f.right, tr, br);
        }
    }
}

void WorkbookView::paintSelection(QPainter &painter)
{
    const WorkbookControl &c = control();
    const QColor highlight(40, 100, 200, 48);
    for (int i = 0; i < c.selectionCount(); ++i) {
        const CellRange r = c.selectedRange(i);
        // A lone selected cell gets no highlight because the frame drawn below marks it; among
        // several ranges, single cells are highlighted too.
        if (r.row1 == r.row2 && r.col1 == r.col2 && c.selectionCount() == 1)
            continue;
        const QRect top = cellRect(r.row1, r.col1);
        const QRect bottom = cellRect(r.row2, r.col2);
        const QRect area(top.topLeft(), bottom.bottomRight());
        painter.fillRect(area, highlight);
        painter.setPen(QPen(QColor(40, 100, 200), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    const QRect active = cellRect(c.activeRow(), c.activeColumn());
    painter.setBrush(Qt::NoBrush);
    if (c.cellMarkShown()) {
        painter.setPen(
            QPen(borderColour(c.cellMarkColour()), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The 3 pixel pen is centred on the line, so the inset keeps it inside the cell: for a
        // cell from x = 100 to 159 it covers 100 to 102 and 157 to 159.
        painter.drawRect(active.adjusted(1, 1, -2, -2));
    } else {
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(active.adjusted(0, 0, -1, -1));
    }
}
