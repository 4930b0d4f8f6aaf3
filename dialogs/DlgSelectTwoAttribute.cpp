/*
 * Assigns attributes to two slots, each shown by a list meant for a single entry. The record's
 * firstAttribute and secondAttribute decide whether a slot is taken, a negative value meaning
 * free. MoveToSlot and MoveBackFromSlot change the record and the lists together, at the time of
 * the move and not at OK, and then notify the record. They leave the buttons alone, so the
 * handlers call UpdateButtons after them.
 */
#include "dialogs/DlgSelectTwoAttribute.h"

#include "dataset/BXRCalc.h"
#include "dialogs/AttributeListEntry.h"

#include <QListWidget>

namespace {

constexpr int AttributeList = 1027;
constexpr int Slot1 = 1416;
constexpr int Slot2 = 1417;
constexpr int ToSlot1 = 1008;
constexpr int BackFromSlot1 = 1011;
constexpr int ToSlot2 = 1013;
constexpr int BackFromSlot2 = 1015;

// The one entry of a slot list fills the box.
void fitOneEntry(QListWidget *list)
{
    if (list == nullptr)
        return;
    // One text line, the frame above and below, and 6 pixels of room: a font height of 15 and a
    // frame width of 1 give 15 + 2 + 6 = 23.
    list->setFixedHeight(list->fontMetrics().height() + 2 * list->frameWidth() + 6);
    list->setUniformItemSizes(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

CDlgSelectTwoAttribute::CDlgSelectTwoAttribute(unsigned templateId, QWidget *parent)
    : CDialogEx(templateId, parent)
{}

int CDlgSelectTwoAttribute::slotList(int slot)
{
    // Slots are numbered 0 and 1; here and in the other methods a number other than 0 means the
    // second.
    return slot == 0 ? Slot1 : Slot2;
}

int CDlgSelectTwoAttribute::SlotAttribute(int slot)
{
    SelectTwoAttributeSettings &record = Selection();
    return slot == 0 ? record.firstAttribute : record.secondAttribute;
}

bool CDlgSelectTwoAttribute::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The handlers are bound once, even if the dialog is initialised again; the lists below are
    // rebuilt each time.
    if (!m_bound) {
        m_bound = true;
        OnNotify(ToSlot1, Notify::Clicked, [this] {
            MoveToSlot(ListGetCurSel(AttributeList), 0);
            UpdateButtons();
        });
        OnNotify(ToSlot2, Notify::Clicked, [this] {
            MoveToSlot(ListGetCurSel(AttributeList), 1);
            UpdateButtons();
        });
        OnNotify(BackFromSlot1, Notify::Clicked, [this] {
            MoveBackFromSlot(0);
            UpdateButtons();
        });
        OnNotify(BackFromSlot2, Notify::Clicked, [this] {
            MoveBackFromSlot(1);
            UpdateButtons();
        });
        OnNotify(Slot1, Notify::DoubleClicked, [this] {
            MoveBackFromSlot(0);
            UpdateButtons();
        });
        OnNotify(Slot2, Notify::DoubleClicked, [this] {
            MoveBackFromSlot(1);
            UpdateButtons();
        });
        OnNotify(AttributeList, Notify::DoubleClicked, [this] { onAttributeDoubleClick(); });
        OnNotify(AttributeList, Notify::SelChange, [this] { UpdateButtons(); });
    }
    fitOneEntry(Item<QListWidget>(Slot1));
    fitOneEntry(Item<QListWidget>(Slot2));
    SelectTwoAttributeSettings &record = Selection();
    ListResetContent(AttributeList);
    ListResetContent(Slot1);
    ListResetContent(Slot2);
    const CBXRCalc *calc = record.dataSet;
    // Without a data set the count is 0, so the checks after the loop also empty both slots.
    const int count = calc != nullptr ? calc->GetAttributeCount() : 0;
    for (int i = 0; i < count; ++i) {
        const AttributeListEntry entry{calc->GetAttribute(i)->GetName(), i};
        // A record that comes with a slot filled shows it there.
        if (i == record.firstAttribute)
            AppendAttributeEntry(*this, Slot1, entry);
        else if (i == record.secondAttribute)
            AppendAttributeEntry(*this, Slot2, entry);
        else
            AppendAttributeEntry(*this, AttributeList, entry);
    }
    // An index past the end got no entry in the loop. Left as it is, the slot would count as taken
    // while its list is empty: with 4 attributes, 6 becomes -1.
    if (record.firstAttribute >= count)
        record.firstAttribute = -1;
    if (record.secondAttribute >= count)
        record.secondAttribute = -1;
    UpdateButtons();
    return true;
}

void CDlgSelectTwoAttribute::MoveToSlot(int position, int slot)
{
    // A taken slot is not replaced. The test comes before the entry is taken, which would
    // otherwise be gone from the attribute list with nowhere to go.
    if (SlotAttribute(slot) >= 0)
        return;
    const AttributeListEntry entry = TakeAttributeEntry(*this, AttributeList, position);
    if (entry.attribute < 0)
        return;
    SelectTwoAttributeSettings &record = Selection();
    (slot == 0 ? record.firstAttribute : record.secondAttribute) = entry.attribute;
    AppendAttributeEntry(*this, slotList(slot), entry);
    // Called last, when the record's field and the slot list already show the attribute.
    record.OnAttributeAdded(entry.attribute, slot);
}

void CDlgSelectTwoAttribute::MoveBackFromSlot(int slot)
{
    SelectTwoAttributeSettings &record = Selection();
    // A reference, so that setting it to -1 below empties the slot in the record itself.
    int &field = slot == 0 ? record.firstAttribute : record.secondAttribute;
    if (field < 0)
        return;
    const AttributeListEntry entry = TakeAttributeEntry(*this, slotList(slot), 0);
    // The text comes from the slot list but the index from the record, so the field may be cleared
    // only after this call.
    InsertAttributeEntry(*this, AttributeList, {entry.text, field});
    field = -1;
    // The field is already -1 here, so the record is told the slot and not the attribute.
    record.OnAttributeRemoved(slot);
}

void CDlgSelectTwoAttribute::UpdateButtons()
{
    const bool current = ListGetCurSel(AttributeList) >= 0;
    // An attribute can go only into a free slot, so for each slot at most one of its two buttons
    // is enabled.
    EnableDlgItem(ToSlot1, current && SlotAttribute(0) < 0);
    EnableDlgItem(ToSlot2, current && SlotAttribute(1) < 0);
    EnableDlgItem(BackFromSlot1, SlotAttribute(0) >= 0);
    EnableDlgItem(BackFromSlot2, SlotAttribute(1) >= 0);
}

void CDlgSelectTwoAttribute::onAttributeDoubleClick()
{
    const int position = GetNotifyRow();
    // The first slot is filled before the second; with both taken the double click moves nothing.
    if (SlotAttribute(0) < 0)
        MoveToSlot(position, 0);
    else if (SlotAttribute(1) < 0)
        MoveToSlot(position, 1);
    UpdateButtons();
}
