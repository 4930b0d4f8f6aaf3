#pragma once

#include "app/core/GridRows.h"
#include "common/ConditionRecord.h"
#include "dataset/AttributeItem.h"

#include <string>
#include <vector>

class CPersonalAttribute;

// The rules of the attribute screen's item grid: the cell texts of one attribute's items (row i
// item i, a trailing entry row for a new item), which cells may be edited and how, what an
// edited cell does, where the keys lead, and the item rows' insertion and deletion. The grid
// widget shows these cells and calls these rules.
//
// Columns: 0 number, 1 label, 2 code, 3 representative value (shown for kind 1 only). For kind 2
// row 0 is the item "数値" standing for any number: its code cell reads "数値を入力". Locked rows
// (below the attribute's locked-item count) can only have their codes edited, and only when the
// locked items are editable. A reserved answer attribute (reserved-answer flag not 0) and one that
// is not editable get no entry row, and no item can be inserted into them; the items of an
// attribute that is not editable are never stored back. Texts are code page 932.
//
// Each row keeps the item it shows (its exclude flag and, for kinds 0 and 2, its value); Store
// builds the attribute's items from the rows alone, so storing again while the rows stay shown
// (before a print or export) gives the same items.
class AttributeItemGrid : public GridRows
{
public:
    static constexpr int MaxRows = 70;
    static constexpr int LabelBytes = 100;

    AttributeItemGrid()
        : GridRows(4)
    {}

    // Shows the attribute (not owned; it must outlive the grid or be replaced by another load):
    // one row per item, then the entry row. Null shows nothing.
    void Load(CPersonalAttribute *attribute);
    // No rows and no attribute: nothing is stored and nothing refers to the attribute until the
    // next load.
    void Clear();
    CPersonalAttribute *GetAttribute() const { return m_attribute; }
    // Whether the four-column layout (kind 1) is shown.
    bool WithValue() const;
    // The cell the editor opens on when the grid gets the focus without a current cell.
    void GetStartCell(int &row, int &column) const;

    // Appends the entry row (an empty item) unless the attribute is reserved or not
    // editable, the grid has 70 rows, or the last row's label is empty. True when added.
    bool AddEntryRow();
    // The labelled rows become the attribute's items, in row order: label, code from column 2
    // (empty or not a number: 0, set), for kind 1 the value from column 3; each keeps its
    // exclude flag (and, for kinds 0 and 2, its value); row 0 of kind 2 keeps its code. Nothing
    // for an attribute that is not editable.
    void Store();

    // The editor settings of cell (row, column), which may move to the cell that is edited
    // instead; false when the cell cannot be edited.
    bool GetCellCondition(int &row, int &column, ConditionRecord &condition) const override;
    // The check of a committed cell text (already in the cell). A label another row carries is
    // refused with "同一の項目名が有ります。" in `message`; an accepted empty label empties the
    // row's code and value cells, and an edited last row gets an entry row after it.
    bool AcceptCellText(int row, int column, std::string &message) override;

    // The keyboard moves from (row, column); Previous/NextCell return false when there is no
    // such cell.
    void FirstCell(int &row, int &column) const override;
    void LastCell(int &row, int &column) const override;
    void PreviousRow(int &row, int &column) const override;
    void NextRow(int &row, int &column) const override;
    void FirstColumn(int &row, int &column) const override;
    void LastColumn(int &row, int &column) const override;
    bool PreviousCell(int &row, int &column) const override;
    bool NextCell(int &row, int &column) const override;

    bool CanInsertItemRow(int row) const;
    // Stores, inserts an empty item before the item the row showed, loads again; returns the
    // row (now the new empty one) or -1 when no item may be inserted there.
    int InsertItemRow(int row);
    bool CanDeleteItemRow(int row) const;
    // Asks DeleteQuestion (No the default); on Yes stores, removes the item the row showed (when
    // it had a label) and loads again. True when the user said Yes.
    bool DeleteItemRow(int row);

    // The exclude check box for the selected row: enabled for an ordinary attribute (never for
    // row 0 of kind 2), checked with the item's flag when the row has a label.
    void ShowExcludeFlag(int row, bool &enabled, bool &checked) const;
    // The check box's state into the item of a labelled row.
    void StoreExcludeFlag(int row, bool checked);

private:
    bool isLocked(int row) const;
    bool lockedEditable() const;
    bool isQuantityPlaceholder(int row) const { return row == 0 && kind() == 2; }
    int kind() const;
    int firstEditableColumn(int row) const;
    int lastEditableColumn(int row) const;
    // The column kept or chosen when moving to another row.
    int columnInRow(int row, int column) const;

    CPersonalAttribute *m_attribute = nullptr;
    // The item of each row, parallel to the rows.
    std::vector<CAttributeItem> m_items;
    // Rows show the attribute (after Clear, Store must not empty its items).
    bool m_shown = false;
};
