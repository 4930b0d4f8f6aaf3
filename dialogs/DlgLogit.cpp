/*
 * Distributes the attributes of a data set over two term lists and a list of common pairs, then
 * turns those lists into the vectors the estimation settings hold. The list boxes are the working
 * state: an entry carries its attribute index as item data and is taken out of one list when it
 * goes into another. Moves and selection changes end in UpdateButtons, which derives the enabled
 * buttons from the lists alone. storeLists copies the lists into the settings and has to run
 * before those vectors are read, so both the initial-value dialog and OK call it first.
 */
#include "dialogs/DlgLogit.h"

#include "dataset/BXRCalc.h"
#include "dialogs/AttributeListEntry.h"
#include "dialogs/RightCheckListBox.h"
#include "dialogs/StandardizeColumn.h"
#include "estimation/AddCommonUtilitySettings.h"
#include "estimation/LogitCommonPair.h"
#include "platform/core/MessageService.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgLogit.h"

namespace Id = IdcLogit;

// A double click in a target list runs the same handler as that list's back button. The selection
// changes of all four lists share one handler, because UpdateButtons recomputes the whole button
// state anyway.
const NotifyEntry<CDlgLogit> CDlgLogit::s_notify[] = {
    {Id::ToTermA, Notify::Clicked, &CDlgLogit::onToTermA},
    {Id::ToTermB, Notify::Clicked, &CDlgLogit::onToTermB},
    {Id::BackFromTermA, Notify::Clicked, &CDlgLogit::onBackFromTermA},
    {Id::BackFromTermB, Notify::Clicked, &CDlgLogit::onBackFromTermB},
    {Id::AddCommon, Notify::Clicked, &CDlgLogit::onAddCommon},
    {Id::BackFromCommon, Notify::Clicked, &CDlgLogit::onBackFromCommon},
    {Id::TermAList, Notify::DoubleClicked, &CDlgLogit::onBackFromTermA},
    {Id::TermBList, Notify::DoubleClicked, &CDlgLogit::onBackFromTermB},
    {Id::CommonList, Notify::DoubleClicked, &CDlgLogit::onBackFromCommon},
    {Id::InitialValues, Notify::Clicked, &CDlgLogit::onInitialValues},
    {Id::Options, Notify::Clicked, &CDlgLogit::onOptions},
    {Id::AttributeList, Notify::SelChange, &CDlgLogit::onSelectionChange},
    {Id::TermAList, Notify::SelChange, &CDlgLogit::onSelectionChange},
    {Id::TermBList, Notify::SelChange, &CDlgLogit::onSelectionChange},
    {Id::CommonList, Notify::SelChange, &CDlgLogit::onSelectionChange},
};

CDlgLogit::CDlgLogit(QWidget *parent)
    : CDialogEx(IddLogit, parent)
    , LogitSettings(nullptr, nullptr)
{
    Ui::DlgLogit().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgLogit::~CDlgLogit() = default;

// An index outside 0 to count - 1, or a missing data set, gives an empty text instead of an access
// to the data set, so an index unpacked from a common pair needs no check by the caller.
std::string CDlgLogit::AttributeText(int attribute) const
{
    if (dataSet == nullptr || attribute < 0 || attribute >= dataSet->GetAttributeCount())
        return std::string();
    if (attribute == dataSet->FindWtpAnswerAttribute(1))
        return "提示額";
    return dataSet->GetAttribute(attribute)->GetName();
}

bool CDlgLogit::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // Without a data set the lists stay empty, and UpdateButtons then leaves OK disabled.
    if (dataSet != nullptr) {
        // The responses are what the model explains; the second bid follows from the first.
        const bool twoStages = dataSet->GetWtpType() == CBXRCalc::WtpDouble;
        const int response = dataSet->FindWtpResponseAttribute(1);
        // With a single stage both second-stage indexes are -1, which equals no loop index, so
        // nothing is skipped on their account.
        const int secondResponse = twoStages ? dataSet->FindWtpResponseAttribute(2) : -1;
        const int secondBid = twoStages ? dataSet->FindWtpAnswerAttribute(2) : -1;
        // Skipped attributes make list position and attribute index differ: with four attributes
        // and the response at index 2, attribute 3 stands at position 2. Later code must therefore
        // take the index from the item data and not from the position.
        for (int i = 0; i < dataSet->GetAttributeCount(); ++i) {
            if (i == response || i == secondResponse || i == secondBid)
                continue;
            AppendAttributeEntry(*this, Id::AttributeList, {AttributeText(i), i});
        }
    }
    const int columnWidth = StandardizeColumnWidth(*this, Id::StandardizeLabel);
    // The common entries' two texts show as two columns, the list's default for tabs.
    for (const int id : {Id::TermAList, Id::TermBList, Id::CommonList})
        Item<CRightCheckListBox>(id)->SetCheckColumnWidth(columnWidth);
    UpdateButtons();
    return true;
}

// Has to run after each change of a list's content or selection, since the buttons keep no state
// of their own.
void CDlgLogit::UpdateButtons()
{
    const bool attributes = ListHasSelection(Id::AttributeList);
    EnableDlgItem(Id::ToTermA, attributes);
    EnableDlgItem(Id::ToTermB, attributes);
    // This button depends on the number of entries and not on the selection: a pair needs two
    // attributes, and they are picked in the sub-dialog, where the selection here is only a
    // starting point.
    EnableDlgItem(Id::AddCommon, ListGetCount(Id::AttributeList) > 1);
    EnableDlgItem(Id::BackFromTermA, ListHasSelection(Id::TermAList));
    EnableDlgItem(Id::BackFromTermB, ListHasSelection(Id::TermBList));
    EnableDlgItem(Id::BackFromCommon, ListHasSelection(Id::CommonList));
    EnableDlgItem(IDOK, ListGetCount(Id::TermAList) > 0 || ListGetCount(Id::TermBList) > 0
                            || ListGetCount(Id::CommonList) > 0);
}

// Entries are appended in the order they are moved, so a term list keeps the user's order and not
// the attribute order. storeLists passes that order on to the settings.
void CDlgLogit::moveSelectedToTerm(int targetId)
{
    int moved = 0;
    // The positions are fetched once, before anything moves. Each removal shifts the later entries
    // up by one, so the number already moved is subtracted: selected positions 1, 3 and 4 are
    // taken at 1, 2 and 2. This needs the positions in ascending order.
    for (const int position : ListGetSelItems(Id::AttributeList))
        AppendAttributeEntry(*this, targetId, TakeAttributeEntry(*this, Id::AttributeList, position - moved++));
    UpdateButtons();
}

// Uses the same position shift as moveSelectedToTerm, but inserts instead of appending, because
// the attribute list is kept in attribute order.
void CDlgLogit::moveSelectedBack(int sourceId)
{
    int moved = 0;
    for (const int position : ListGetSelItems(sourceId))
        InsertAttributeEntry(*this, Id::AttributeList, TakeAttributeEntry(*this, sourceId, position - moved++));
    UpdateButtons();
}

void CDlgLogit::onToTermA()
{
    moveSelectedToTerm(Id::TermAList);
}

void CDlgLogit::onToTermB()
{
    moveSelectedToTerm(Id::TermBList);
}

void CDlgLogit::onBackFromTermA()
{
    moveSelectedBack(Id::TermAList);
}

void CDlgLogit::onBackFromTermB()
{
    moveSelectedBack(Id::TermBList);
}

// The sub-dialog works on a copy of the listed entries and the selection, so cancelling it leaves
// all lists as they were.
void CDlgLogit::onAddCommon()
{
    AddCommonUtilitySettings pair;
    for (int i = 0; i < ListGetCount(Id::AttributeList); ++i)
        pair.sourceEntries.push_back({ListGetText(Id::AttributeList, i),
                                      static_cast<int>(ListGetItemData(Id::AttributeList, i))});
    pair.selectedPositions = ListGetSelItems(Id::AttributeList);
    // IDOK alone is not enough: a negative attribute means that a side of the pair was not chosen,
    // and then nothing is moved.
    if (dialogService().runDialog(AddCommonUtilitySettings::TemplateId, pair, {}) == IDOK
        && pair.termAAttribute >= 0 && pair.termBAttribute >= 0) {
        std::string texts[2];
        const int attributes[2] = {pair.termAAttribute, pair.termBAttribute};
        for (int k = 0; k < 2; ++k) {
            // Each attribute is searched again by its index because taking the first one may shift
            // the second: of entries at positions 1 and 4, the second is found at 3 after the
            // first has gone.
            const int at = FindAttributeEntry(*this, Id::AttributeList, attributes[k]);
            texts[k] = TakeAttributeEntry(*this, Id::AttributeList, at).text;
        }
        // The joined text is for display only. The packed pair in the item data is what storeLists
        // and onBackFromCommon read.
        const int at = ListAddString(Id::CommonList, texts[0] + ListTabSeparator + texts[1]);
        ListSetItemData(Id::CommonList, at, pair.GetPair());
    }
    UpdateButtons();
}

void CDlgLogit::onBackFromCommon()
{
    // Both attributes come back rebuilt from the packed pair: a name may hold a tab itself.
    int moved = 0;
    for (const int position : ListGetSelItems(Id::CommonList)) {
        const int at = position - moved++;
        // The pair has to be read before the row is deleted, since the item data goes with the
        // row.
        const auto packed = static_cast<std::uint32_t>(ListGetItemData(Id::CommonList, at));
        ListDeleteString(Id::CommonList, at);
        const LogitCommonPair pair = LogitCommonPair::Unpack(packed);
        InsertAttributeEntry(*this, Id::AttributeList, {AttributeText(pair.termA), pair.termA});
        InsertAttributeEntry(*this, Id::AttributeList, {AttributeText(pair.termB), pair.termB});
    }
    UpdateButtons();
}

// Rebuilds the vectors from empty, so repeated calls do not pile up entries. Each flag vector runs
// parallel to its variable vector: flag i belongs to entry i of the same list.
void CDlgLogit::storeLists()
{
    termA.clear();
    termB.clear();
    commonPairs.clear();
    termAFlags.clear();
    termBFlags.clear();
    commonFlags.clear();
    const auto *listA = Item<CRightCheckListBox>(Id::TermAList);
    for (int i = 0; i < listA->count(); ++i) {
        termA.push_back(static_cast<int>(ListGetItemData(Id::TermAList, i)));
        // Only check state 1 counts as ticked; another state is stored as 0.
        termAFlags.push_back(listA->GetCheck(i) == 1 ? 1 : 0);
    }
    const auto *listB = Item<CRightCheckListBox>(Id::TermBList);
    for (int i = 0; i < listB->count(); ++i) {
        termB.push_back(static_cast<int>(ListGetItemData(Id::TermBList, i)));
        termBFlags.push_back(listB->GetCheck(i) == 1 ? 1 : 0);
    }
    const auto *common = Item<CRightCheckListBox>(Id::CommonList);
    for (int i = 0; i < common->count(); ++i) {
        commonPairs.push_back(static_cast<std::uint32_t>(ListGetItemData(Id::CommonList, i)));
        commonFlags.push_back(common->GetCheck(i) == 1 ? 1 : 0);
    }
}

void CDlgLogit::onInitialValues()
{
    // The sub-dialog lists the variables as the three lists hold them now.
    storeLists();
    DoInitialValueDialog();
}

void CDlgLogit::onOptions()
{
    DoOptionDialog();
}

void CDlgLogit::onSelectionChange()
{
    UpdateButtons();
}

// The lists are stored first because the limit check takes no arguments and works on the settings.
// After a refusal the lists are still as the user left them, and the next OK rebuilds the vectors
// from them.
void CDlgLogit::OnOK()
{
    storeLists();
    if (!CheckTermLimit())
        return;
    CDialogEx::OnOK();
}
