#pragma once

#include "app/core/AttributeItemGrid.h"
#include "widgets/GridListEdit.h"

#include <string>

class QAbstractButton;

// The attribute screen's item grid (1120): the items of the current attribute, edited in place
// under the rules of AttributeItemGrid (which holds the cell texts; the grid shows them). It
// drives the screen's exclude check box (1136) for its selected row. Column widths live in a
// profile section: "Item0" to "Item3" for the layout with the value column (kind 1), "Item5" to
// "Item7" for the layout without. Texts are code page 932.
class CAttributeListCtrl : public CGridListEdit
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

    // The row selected in the grid, -1 for none (the screen keeps it with the selection).
    int GetSelectedRow() const { return m_selectedRow; }
    void SetSelectedRow(int row) { m_selectedRow = row; }
    bool CanInsertItemRow() const { return m_model.CanInsertItemRow(m_selectedRow); }
    bool CanDeleteItemRow() const { return m_model.CanDeleteItemRow(m_selectedRow); }
    // Returns the selected row (now the new empty one), or -1.
    int InsertItemRow();
    void DeleteItemRow();
    void ShowExcludeFlag();
    void StoreExcludeFlag();
    // Row k visible and selected.
    void SelectRow(int k);
    // The editor opens on row k at its first cell when the grid next takes the focus.
    void StartAtRow(int k);

    bool GetCellCondition() override;
    bool AcceptCellText(QWidget *gainer, std::string &message) override;
    void FirstRow(int &row, int &column) override { m_model.FirstCell(row, column); }
    void LastRow(int &row, int &column) override { m_model.LastCell(row, column); }
    void PreviousRow(int &row, int &column) override { m_model.PreviousRow(row, column); }
    void NextRow(int &row, int &column) override { m_model.NextRow(row, column); }
    void FirstColumn(int &row, int &column) override { m_model.FirstColumn(row, column); }
    void LastColumn(int &row, int &column) override { m_model.LastColumn(row, column); }
    bool PreviousCell(int &row, int &column) override { return m_model.PreviousCell(row, column); }
    bool NextCell(int &row, int &column) override { return m_model.NextCell(row, column); }
    void NextCellOrFirst(int &row, int &column) override { m_model.NextCellOrFirst(row, column); }

private:
    void insertLayout(bool withValue);
    // Every row gone and no edited cell (a running edit is ended first).
    void deleteAllRows();
    // The items of the grid from the model's rows.
    void syncRows();

    AttributeItemGrid m_model;
    std::string m_section;
    QAbstractButton *m_exclude = nullptr;
    bool m_withValue = true;
    bool m_hasLayout = false;
    int m_selectedRow = -1;
};
