#pragma once

#include "app/TwoColumnGrid.h"

class CPersonalAttribute;
class InputViewCore;

// The code list of the input screen (list 1118): the items of the current attribute with their
// codes; no cell is editable. For item 0 of a quantity attribute the code column reads
// "数値を入力". Taking the focus during an in-cell edit of the sheet ends that edit first.
class CCodeListCtrl : public CTwoColumnGrid
{
    Q_OBJECT

public:
    explicit CCodeListCtrl(QWidget *parent = nullptr);

    // The screen (not owned); columns "項目名" and "コード", each half the client width.
    void SetOwner(InputViewCore *owner);
    // Lists the attribute's items (not owned; null: nothing).
    void ShowAttribute(const CPersonalAttribute *attribute);
    const CPersonalAttribute *GetAttribute() const { return m_attribute; }
    // The code of item `index`; false without an attribute, outside the items and for item 0
    // of a quantity attribute.
    bool GetCode(int index, double &code) const;
    void SetSelectedRow(int row) { m_selectedRow = row; }
    int GetSelectedRow() const { return m_selectedRow; }

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    const CPersonalAttribute *m_attribute = nullptr;
    InputViewCore *m_owner = nullptr;
    int m_selectedRow = -1;
};
