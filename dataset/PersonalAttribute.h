#pragma once

#include "dataset/AttributeItem.h"
#include "dataset/InputData.h"

#include <cstdint>
#include <string>
#include <vector>

class Archive;
class ContentSnapshot;

// One attribute: a column of respondent data (the WTP answer, a bid, a response or one of the
// user's own questions) with its definition, its items and one value per record. All texts are
// code page 932. Index arguments are trusted to lie inside their arrays (callers loop over the
// counts); no operation reports an error.
class CPersonalAttribute
{
public:
    // Most values one attribute holds; appending cuts the list to this length.
    static constexpr int MaxValueCount = 16384;

    enum Kind { QualityChoices = 0, QuantityChoices = 1, Quantity = 2 };

    // Empty attribute: flag 0, kind 0, no limits, decimals -1, no items or values, editable.
    CPersonalAttribute() = default;
    // Attribute from a description with recordCount empty values, no items and no limits.
    CPersonalAttribute(const std::string &name, int recordCount, const std::string &unit, int kind,
                       int reservedAnswerFlag, int decimals);
    // Copy of another attribute under a new name, as the attribute screen makes it: everything is
    // copied except the reserved-answer flag, which becomes 0.
    CPersonalAttribute(const std::string &name, const CPersonalAttribute &other);
    CPersonalAttribute(const CPersonalAttribute &) = default;
    CPersonalAttribute &operator=(const CPersonalAttribute &) = default;
    virtual ~CPersonalAttribute() = default;

    // 1 on the answer attributes an answer format creates, 0 on the user's own.
    int GetReservedAnswerFlag() const { return m_reservedAnswerFlag; }
    void SetReservedAnswerFlag(int flag) { m_reservedAnswerFlag = flag; }

    const std::string &GetName() const { return m_name; }
    void SetName(const std::string &name) { m_name = name; }
    // 0 quality choices, 1 quantity choices, 2 quantity; the setter touches no item or value.
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    const std::string &GetUnit() const { return m_unit; }
    void SetUnit(const std::string &unit) { m_unit = unit; }

    double GetMin() const { return m_min.GetValue(); }
    void SetMin(double value) { m_min.Set(value); }
    void ClearMin() { m_min.Clear(); }
    bool HasMin() const { return m_min.IsSet(); }
    double GetMax() const { return m_max.GetValue(); }
    void SetMax(double value) { m_max.Set(value); }
    void ClearMax() { m_max.Clear(); }
    bool HasMax() const { return m_max.IsSet(); }
    // The limits themselves, for the file readers and writers.
    OptionalNumber &GetMinimum() { return m_min; }
    const OptionalNumber &GetMinimum() const { return m_min; }
    OptionalNumber &GetMaximum() { return m_max; }
    const OptionalNumber &GetMaximum() const { return m_max; }

    // Decimals of the input check; -1 when not set.
    int GetDecimals() const { return m_decimals; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
    void ClearDecimals() { m_decimals = -1; }
    bool HasDecimals() const { return m_decimals >= 0; }

    // 1 when the item list may be edited on the attribute screen; not stored in files.
    int IsEditable() const { return m_editable; }
    void SetNotEditable() { m_editable = 0; }

    // Locked word: low 16 bits the number of leading items fixed by the answer format, high 16
    // bits 1 when those fixed items may still be edited.
    std::int32_t GetLockedWord() const { return m_lockedWord; }
    void SetLockedWord(std::int32_t word) { m_lockedWord = word; }
    int GetLockedItemCount() const;
    void SetLockedItemCount(int count);
    int GetLockedItemsEditable() const;
    void SetLockedItemsEditable(int editable);
    // Fixes every item held now.
    void LockItems() { SetLockedItemCount(GetItemCount()); }

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Adds empty items at the end or drops trailing ones.
    void SetItemCount(int count);
    std::vector<CAttributeItem> &GetItems() { return m_items; }
    const std::vector<CAttributeItem> &GetItems() const { return m_items; }
    const std::string &GetItemLabelAt(int i) const { return m_items[i].GetLabel(); }
    void SetItemLabelAt(int i, const std::string &label) { m_items[i].SetLabel(label); }
    double GetItemCode(int i) const { return m_items[i].GetCode().GetValue(); }
    void SetItemCodeAt(int i, double code) { m_items[i].GetCode().Set(code); }
    bool HasItemCodeAt(int i) const { return m_items[i].GetCode().IsSet(); }
    double GetItemValueAt(int i) const { return m_items[i].GetValue().GetValue(); }
    void SetItemValueAt(int i, double value) { m_items[i].GetValue().Set(value); }
    bool HasItemValueAt(int i) const { return m_items[i].GetValue().IsSet(); }
    int GetItemExcludeAt(int i) const { return m_items[i].GetExclude(); }
    void SetItemExcludeAt(int i, int exclude) { m_items[i].SetExclude(exclude); }
    void RemoveItemAt(int i);
    void RemoveAllItems() { m_items.clear(); }
    // Inserts one empty item at position i (0 to the count).
    void InsertItem(int i);
    // Appends an item whose code and value are present.
    void AddItem(const std::string &label, double code, int exclude, double value);
    // Appends copies of the items; returns the former item count.
    int AppendItems(const std::vector<CAttributeItem> &items);

    // Index of the first item whose stored code equals x exactly, searched from item 0 for kinds 0
    // and 1 and from item 1 for kind 2 (whose first item is the numeric placeholder); -1 when none.
    int FindItem(double x) const;
    // Label of FindItem(x); empty when none.
    std::string GetItemLabel(double x) const;
    // Representative value of FindItem(x); 0 when none.
    double GetItemValue(double x) const;
    // Representative value of the first item from item 0, whatever the kind, whose code equals x;
    // 0 when none.
    double GetValueOfCode(double x) const;

    int GetRecordCount() const { return static_cast<int>(m_values.size()); }
    // Adds empty values at the end or drops trailing ones.
    void SetRecordCount(int count);
    void SetInputValue(int i, double value) { m_values[i].Set(value); }
    void ClearInputValue(int i) { m_values[i].Clear(); }
    // The value of record i (0 when empty); returns whether it is present.
    bool GetInputValue(int i, double &value) const;
    std::vector<CInputData> &GetInputData() { return m_values; }
    const std::vector<CInputData> &GetInputData() const { return m_values; }
    void RemoveAllInputs() { m_values.clear(); }
    // Appends copies behind the present values, cuts the list to MaxValueCount values and returns
    // the new count.
    int AppendInputData(const std::vector<CInputData> &values);
    void CopyInputData(std::vector<CInputData> &out) const { out = m_values; }
    // The values become a copy of the array (cut to MaxValueCount).
    void RestoreInputData(const std::vector<CInputData> &values);

    // Whether record i holds a value usable in computations; value gets the stored number in
    // every case. Empty values are never usable. Kinds 0 and 1: the value must be the code of an
    // item whose exclude flag is clear. Kind 2: a plain number, or the code of an item after the
    // placeholder whose exclude flag is clear.
    bool GetValidValue(int i, double &value) const;
    // Counts usable and unusable values and gives mean, minimum and maximum of the usable ones.
    // False with every output 0 when the attribute holds no value. With values but none usable
    // the counts are filled and mean, minimum and maximum stay 0.
    bool GetSummary(int &usable, int &unusable, double &mean, double &minimum,
                    double &maximum) const;

    // Check value of the change detection; also records what it fed into snapshot when given.
    double GetChecksum(ContentSnapshot *snapshot = nullptr) const;

    // Stores or loads the attribute record: minimum, maximum, reserved-answer flag, name, kind,
    // unit, decimals, locked word, the items (code, value, label, exclude) and the values, with
    // their counts. Storing always succeeds. Loading bounds every count and text by the bytes
    // left and takes at most MaxValueCount values; it returns false when the archive fails, the
    // attribute then partly loaded. The editable flag is not archived. Whether the value count
    // suits the data set is the caller's check.
    [[nodiscard]] bool Serialize(Archive &ar);

private:
    int m_reservedAnswerFlag = 0;
    std::string m_name;
    int m_kind = QualityChoices;
    std::string m_unit;
    OptionalNumber m_min;
    OptionalNumber m_max;
    int m_decimals = -1;
    std::vector<CAttributeItem> m_items;
    std::vector<CInputData> m_values;
    int m_editable = 1;
    std::int32_t m_lockedWord = 0;
};
