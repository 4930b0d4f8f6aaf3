#pragma once

#include <QPointer>
#include <QTableView>

#include <functional>

#include "output/qt/CellEditor.h"

class WorkbookControl;
class WorkbookModel;

// The table view of the workbook widget. The control keeps the selection, the active cell and the
// edit; the view only shows them and forwards the user's mouse and keys:
// - click: active cell; drag or Shift: extend the range; Ctrl: add a range; right click: the
//   cell's information (event 12);
// - arrows, Page Up/Down, Home, Ctrl+Home, Ctrl+End, Enter and Tab move; Shift extends;
// - typing, F2, Backspace or a double click start an in-cell edit (an observer may refuse it);
//   Enter, Tab and the arrows up and down commit it and move on (not when an observer refused
//   the entry), Escape cancels it;
// - Ctrl+C, Ctrl+X, Ctrl+V go to the control's clipboard commands, or to the clipboard handler;
// - text an input method commits starts an in-cell edit with it, as typing does.
// Cell fills and texts that fit are painted by the delegate, clipped to the cell; texts running on
// into empty neighbours, borders, the selection, the active cell and the current-cell mark are
// painted over the cells by the view.
class WorkbookView : public QTableView
{
    Q_OBJECT

public:
    enum class ClipboardKey { Copy, Cut, Paste };

    WorkbookView(WorkbookModel &model, QWidget *parent = nullptr);

    // Takes the clipboard keys instead of the control; null gives them back to the control.
    void setClipboardHandler(std::function<void(ClipboardKey)> handler)
    {
        m_clipboardHandler = std::move(handler);
    }

    WorkbookControl &control() const;
    WorkbookModel &workbookModel() const { return m_model; }
    // The open in-cell editor, null when none.
    CellEditor *editor() const { return m_editor; }
    // The width of "0" in the default font, in pixels: the unit of column widths.
    int characterWidth() const { return m_charWidth; }
    // Row height in pixels for a largest font of `points`.
    int rowHeightFor(int points) const;
    // The cell under a viewport point, (0, 0) outside the cells.
    QPoint cellAt(const QPoint &viewportPoint) const;
    // The viewport rectangle of cell (row, col), 1-based.
    QRect cellRect(int row, int col) const;
    // Frame of the widget: 0 none, 1 a line.
    void setFrameStyle(int style);

    // Starts an in-cell edit of the active cell; `typed` replaces the text when not null.
    bool startEdit(const QString *typed = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool event(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void applyRowHeights(int firstRow, int lastRow);
    void applyAllRowHeights();
    void applyColumnWidths();
    void onSectionResized(int column, int oldSize, int newSize);
    void onEditEnded(CellEditor::Ending ending);
    void closeEditor();
    void placeEditor();
    void moveActive(int row, int col, bool extend);
    void showCell(int row, int col);
    void paintRunOnTexts(QPainter &painter, int firstRow, int lastRow, int firstCol, int lastCol);
    void paintBorders(QPainter &painter, int firstRow, int lastRow, int firstCol, int lastCol);
    void paintSelection(QPainter &painter);
    void clipboardKey(ClipboardKey key);

    WorkbookModel &m_model;
    QPointer<CellEditor> m_editor;
    int m_charWidth = 7;
    bool m_applyingWidths = false;
    bool m_dragging = false;
    int m_anchorRow = 1;
    int m_anchorCol = 1;
    // The cell a Shift move or drag has reached.
    int m_extentRow = 1;
    int m_extentCol = 1;
    std::function<void(ClipboardKey)> m_clipboardHandler;
};
