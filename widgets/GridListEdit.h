#pragma once

#include "common/ConditionRecord.h"
#include "widgets/ListCtrl.h"

#include <string>

class CConditionEdit;

// A report list edited like a small spreadsheet: one cell at a time is edited in place by a
// validating edit box (control id 1001) laid over the cell; Tab, Enter, Home, End and the
// arrows move the editor between cells, a click starts editing the clicked cell, and the last
// row is an always-empty entry row that subclasses create and keep. The grid knows nothing of
// the data: subclasses decide through the virtual operations below which cells are editable and
// how, whether an entered text is accepted, what follows an edit and where each key leads.
// Rows and columns count from 0; (-1, -1) is no cell. Texts are code page 932.
class CGridListEdit : public CListCtrl
{
    Q_OBJECT

public:
    explicit CGridListEdit(QWidget *parent = nullptr);
    ~CGridListEdit() override;

    // Opens the editor on a cell: nothing when it is already open there, when the open editor
    // refuses to close, for a row outside the items or a column outside 0 .. columns - 1, or when
    // GetCellCondition refuses the cell (the current cell then stays set).
    void BeginEdit(int row, int column);
    // Closes the editor after committing its text; false (the editor stays open and keeps the
    // focus) when its check refused.
    bool EndEdit();
    // EndEdit, then OnEditLeave(null).
    void LeaveGrid();
    void SetStartCell(int row, int column);
    int GetDataRowCount() const { return GetItemCount() - 1; }
    // The movement keys (VirtualKeys.h) from the list and from the editor; true when handled.
    bool HandleKey(int virtualKey, Qt::KeyboardModifiers modifiers);

    CConditionEdit *GetEditor() const { return m_editor; }
    bool IsEditing() const { return m_editing; }
    int GetCurrentRow() const { return m_row; }
    int GetCurrentColumn() const { return m_column; }
    int GetRowHeight() const { return m_rowHeight; }

    // --- The virtual operations, in this order. Row and column are in-out.
    // Fills CellCondition() for the current cell (subclasses may also adjust the current cell)
    // and returns true when the cell may be edited. Base: no cell is editable.
    virtual bool GetCellCondition();
    // Checks the committed cell text when the focus moves to `gainer`; false keeps the editor
    // open and the editor reports `message`. Base: true.
    virtual bool AcceptCellText(QWidget *gainer, std::string &message);
    // After EndEdit wrote the editor's text into the cell. Base: nothing.
    virtual void OnCellEditEnd();
    // Whenever the editor closes through a focus change: `gainer` is the list itself when EndEdit
    // closes it, another widget when the focus leaves the grid, null from LeaveGrid.
    virtual void OnEditLeave(QWidget *gainer);
    virtual void FirstRow(int &row, int &column);
    virtual void LastRow(int &row, int &column);
    virtual void PreviousRow(int &row, int &column);
    virtual void NextRow(int &row, int &column);
    virtual void FirstColumn(int &row, int &column);
    virtual void LastColumn(int &row, int &column);
    virtual bool PreviousCell(int &row, int &column);
    virtual bool NextCell(int &row, int &column);
    virtual void NextCellOrFirst(int &row, int &column);

protected:
    ConditionRecord &CellCondition() { return m_cellCond; }
    void SetCurrentCell(int row, int column)
    {
        m_row = row;
        m_column = column;
    }

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool onEditorValidate(QWidget *gainer, std::string &message);
    void hideEditor(QWidget *gainer);
    void commit();
    void updateRowHeight();

    CConditionEdit *m_editor;
    ConditionRecord m_cellCond;
    int m_row = -1;
    int m_column = -1;
    int m_rowHeight = 0;
    int m_startRow = -1;
    int m_startColumn = -1;
    bool m_busy = false;
    bool m_mouseDown = false;
    bool m_editing = false;
    // The focus is passing from the editor to the list.
    bool m_fromEditor = false;
};
