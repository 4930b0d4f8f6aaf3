/*
 * Moves attribute entries between two lists and writes the outcome into the record that the
 * subclass supplies through Selection(). An entry is known by its attribute index, not by its
 * position, which shifts with every move. Buttons and double clicks end in MoveToChosen or
 * MoveBackToAttributes, which change the lists and tell the record; the handlers then refresh the
 * buttons. OnOK reads the final order from the chosen list.
 */
#include "dialogs/DlgSelectAttribute.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "dialogs/AttributeListEntry.h"
#include "res/ControlIds.h"

namespace {

constexpr int AttributeList = 1027;
constexpr int ToChosen = 1007;
constexpr int BackToAttributes = 1010;

} // namespace

CDlgSelectAttribute::CDlgSelectAttribute(unsigned templateId, QWidget *parent)
    : CDialogEx(templateId, parent)
{}

bool CDlgSelectAttribute::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // Bound here and not in the constructor, because GetChosenList is pure virtual and the
    // subclass does not exist yet at that point. The flag keeps a repeated initialisation from
    // binding the handlers twice.
    if (!m_bound) {
        m_bound = true;
        OnNotify(ToChosen, Notify::Clicked, [this] { onMoveToChosen(); });
        OnNotify(BackToAttributes, Notify::Clicked, [this] { onMoveBack(); });
        OnNotify(AttributeList, Notify::DoubleClicked, [this] { onAttributeDoubleClick(); });
        OnNotify(GetChosenList(), Notify::DoubleClicked, [this] { onChosenDoubleClick(); });
        OnNotify(AttributeList, Notify::SelChange, [this] { UpdateButtons(); });
        OnNotify(GetChosenList(), Notify::SelChange, [this] { UpdateButtons(); });
    }
    SelectAttributeSettings &record = Selection();
    ListResetContent(AttributeList);
    ListResetContent(GetChosenList());
    const CBXRCalc *calc = record.dataSet;
    // The entry keeps the data set index i: if attribute 1 is not selectable, positions 0, 1 and 2
    // carry 0, 2 and 3. Without a data set the list stays empty.
    for (int i = 0; calc != nullptr && i < calc->GetAttributeCount(); ++i) {
        if (record.IsSelectable(i))
            AppendAttributeEntry(*this, AttributeList, {calc->GetAttribute(i)->GetName(), i});
    }
    UpdateButtons();
    if (record.enableFlag == 0 && GetOptionalControlId() != 0)
        EnableDlgItem(GetOptionalControlId(), false);
    return true;
}

void CDlgSelectAttribute::MoveToChosen(int position)
{
    const AttributeListEntry entry = TakeAttributeEntry(*this, AttributeList, position);
    // A negative index means that no entry was taken, so the record must not hear of a move.
    if (entry.attribute < 0)
        return;
    AppendAttributeEntry(*this, GetChosenList(), entry);
    Selection().OnAttributeAdded(entry.attribute);
}

void CDlgSelectAttribute::MoveBackToAttributes(int position)
{
    const AttributeListEntry entry = TakeAttributeEntry(*this, GetChosenList(), position);
    if (entry.attribute < 0)
        return;
    InsertAttributeEntry(*this, AttributeList, entry);
    Selection().OnAttributeRemoved(entry.attribute);
}

int CDlgSelectAttribute::ChosenPosition(int attribute) const
{
    return FindAttributeEntry(*this, GetChosenList(), attribute);
}

void CDlgSelectAttribute::MoveAttributesToChosen(const std::vector<int> &attributes)
{
    // Each attribute is looked up just before its move, because the moves before it shift the
    // positions. The buttons are not refreshed here; that is left to the caller.
    for (const int attribute : attributes)
        MoveToChosen(FindAttributeEntry(*this, AttributeList, attribute));
}

int CDlgSelectAttribute::SingleSelectedAttribute(const char *noneMessage)
{
    const std::vector<int> selected = ListGetSelItems(GetChosenList());
    if (selected.size() > 1) {
        ShowWarning("設定は一属性ごとに行います。「選択された属性」ボックスから属性を１つ選択して"
                    "ください。");
        return -1;
    }
    if (selected.empty()) {
        ShowWarning(noneMessage);
        return -1;
    }
    return static_cast<int>(ListGetItemData(GetChosenList(), selected.front()));
}

void CDlgSelectAttribute::UpdateButtons()
{
    EnableDlgItem(IdcCommon::Ok, ListGetCount(GetChosenList()) > 0);
    EnableDlgItem(ToChosen, ListHasSelection(AttributeList));
    EnableDlgItem(BackToAttributes, ListHasSelection(GetChosenList()));
}

void CDlgSelectAttribute::OnOK()
{
    SelectAttributeSettings &record = Selection();
    // Both lists start empty, so a second OK does not append to the first one's result.
    record.chosenAttributes.clear();
    record.entryFlags.clear();
    for (int i = 0; i < ListGetCount(GetChosenList()); ++i) {
        record.chosenAttributes.push_back(static_cast<int>(ListGetItemData(GetChosenList(), i)));
        OnStoreEntry(i);
    }
    CDialogEx::OnOK();
}

void CDlgSelectAttribute::onMoveToChosen()
{
    // Each move takes one entry out before the later ones.
    int moved = 0;
    // The positions were read before the first move, so each must drop by the number already
    // moved: 1, 3 and 4 are taken at 1, 2 and 2. This relies on ascending positions.
    for (const int position : ListGetSelItems(AttributeList))
        MoveToChosen(position - moved++);
    UpdateButtons();
}

void CDlgSelectAttribute::onMoveBack()
{
    int moved = 0;
    for (const int position : ListGetSelItems(GetChosenList()))
        MoveBackToAttributes(position - moved++);
    UpdateButtons();
}

void CDlgSelectAttribute::onAttributeDoubleClick()
{
    MoveToChosen(GetNotifyRow());
    UpdateButtons();
}

void CDlgSelectAttribute::onChosenDoubleClick()
{
    MoveBackToAttributes(GetNotifyRow());
    UpdateButtons();
}
