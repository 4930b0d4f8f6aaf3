#pragma once

#include "app/core/AttributeItemGrid.h"
#include "app/GridRowsCtrl.h"

#include <string>

class QAbstractButton;

// The attribute screen's item grid (1120): the items of the current attribute, edited in place
// under the rules of AttributeItemGrid (which holds the cell texts; the grid shows them). It
// drives the screen's exclude check box (1136) for its selected row. Column widths live in a
// profile section: "Item0" to "Item3" for the layout with the value column (kind 1), "Item5" to
// "Item7" for the layout without. Texts are code page 932.
class CAttributeListCtrl : public CGridRowsCtrl
{
    Q_OBJECT

public:
    explicit CAttributeListCtrl(QWidget *parent = nullptr);

    // The profile section of the widths and the exclude box (not owned); the layout with the
    // value column, start cell (0, 1).
    void Init(const char *section, QAbstractButton *excludeBox);
    // Nothing when the layout is already shown; else the old widths are saved and the other
    // layout is read from the profile.
    void SetColumnLayout(bool withValue);
    void SaveColumnWidths() const;

    void LoadAttribute(CPersonalAttribute *attribute);
    // Ends a running edit, stores the exclude box, then the labelled rows become the items.
    void StoreAttribute();
    void Clear();
    CPersonalAttribute *GetAttribute() const { return m_model.GetAttribute(); }
    const AttributeItemGrid &Model() const { return m_model; }

    bool CanInsertItemRow() const { return m_model.CanInsertItemRow(GetSelectedRow()); }
    bool CanDeleteItemRow() const { return m_model.CanDeleteItemRow(GetSelectedRow()); }
    // Returns the selected row (now the new empty one), or -1.
    int InsertItemRow();
    void DeleteItemRow();
    void ShowExcludeFlag();
    void StoreExcludeFlag();
    // The editor opens on row k at its first cell when the grid next takes the focus.
    void StartAtRow(int k);

protected:
    GridRows &rows() override { return m_model; }

private:
    void insertLayout(bool withValue);

    AttributeItemGrid m_model;
    std::string m_section;
    QAbstractButton *m_exclude = nullptr;
    bool m_withValue = true;
    bool m_hasLayout = false;
};
