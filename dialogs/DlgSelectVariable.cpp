/*
 * Moves attributes between the attribute list and two variable lists, and writes the result into a
 * record at OK. The moves go through MoveToVariableList and MoveBackToAttributes, which carry the
 * attribute index with the entry and report it to the record. The button and double-click handlers
 * work out a position, call one of the two and then UpdateButtons, which derives the enabled
 * controls afresh from the lists. The subclass supplies the record through Variables(), and its
 * dataSet has to be set before OnInitDialog fills the attribute list.
 */
#include "dialogs/DlgSelectVariable.h"

#include "dataset/BXRCalc.h"
#include "dialogs/AttributeListEntry.h"
#include "dialogs/RightCheckListBox.h"
#include "dialogs/StandardizeColumn.h"
#include "platform/core/MessageService.h"
#include "res/EstimationDialogControls.h"

// The two templates share their ids.
namespace Id = IdcOls2;

const NotifyEntry<CDlgSelectVariable> CDlgSelectVariable::s_notify[] = {
    {Id::ToExplained, Notify::Clicked, &CDlgSelectVariable::onToExplained},
    {Id::BackFromExplained, Notify::Clicked, &CDlgSelectVariable::onBackFromExplained},
    {Id::ToExplanatory, Notify::Clicked, &CDlgSelectVariable::onToExplanatory},
    {Id::BackFromExplanatory, Notify::Clicked, &CDlgSelectVariable::onBackFromExplanatory},
    {Id::AttributeList, Notify::DoubleClicked, &CDlgSelectVariable::onAttributeDoubleClick},
    {Id::ExplainedList, Notify::DoubleClicked, &CDlgSelectVariable::onExplainedDoubleClick},
    {Id::ExplanatoryList, Notify::DoubleClicked, &CDlgSelectVariable::onExplanatoryDoubleClick},
    {Id::AttributeList, Notify::SelChange, &CDlgSelectVariable::onSelectionChange},
    {Id::ExplainedList, Notify::SelChange, &CDlgSelectVariable::onSelectionChange},
    {Id::ExplanatoryList, Notify::SelChange, &CDlgSelectVariable::onSelectionChange},
};

CDlgSelectVariable::CDlgSelectVariable(unsigned templateId, QWidget *parent)
    : CDialogEx(templateId, parent)
{
    SetNotifyTable(s_notify);
}

CRightCheckListBox *CDlgSelectVariable::VariableList(int id) const
{
    return Item<CRightCheckListBox>(id);
}

bool CDlgSelectVariable::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    const int columnWidth = StandardizeColumnWidth(*this, Id::StandardizeLabel);
    VariableList(Id::ExplainedList)->SetCheckColumnWidth(columnWidth);
    VariableList(Id::ExplanatoryList)->SetCheckColumnWidth(columnWidth);
    if (const CBXRCalc *calc = Variables().dataSet) {
        for (int i = 0; i < calc->GetAttributeCount(); ++i) {
            const int at = ListAddString(Id::AttributeList, calc->GetAttribute(i)->GetName());
            // The item data ties the row to its index in the data set. Rows shift with every move,
            // so OnOK stores this number and not a row position.
            ListSetItemData(Id::AttributeList, at, i);
        }
    }
    UpdateButtons();
    return true;
}

void CDlgSelectVariable::UpdateButtons()
{
    // The count must be exactly 1 because the explained list takes a single entry. With two rows
    // selected this button is off while the explanatory one is on.
    EnableDlgItem(Id::ToExplained, ListGetSelCount(Id::AttributeList) == 1
                                       && ListGetCount(Id::ExplainedList) == 0);
    EnableDlgItem(Id::ToExplanatory, ListHasSelection(Id::AttributeList));
    EnableDlgItem(Id::BackFromExplained, ListGetCurSel(Id::ExplainedList) >= 0);
    EnableDlgItem(Id::BackFromExplanatory, ListHasSelection(Id::ExplanatoryList));
    EnableDlgItem(IDOK, ListGetCount(Id::ExplainedList) > 0
                            && ListGetCount(Id::ExplanatoryList) > 0);
}

void CDlgSelectVariable::MoveToVariableList(int position, int targetId)
{
    // The entry leaves its list before it is appended, so an attribute is in one list at a time.
    // The record is told last, when both lists already show the move.
    const AttributeListEntry entry = TakeAttributeEntry(*this, Id::AttributeList, position);
    AppendAttributeEntry(*this, targetId, entry);
    Variables().OnVariableAdded(entry.attribute);
}

void CDlgSelectVariable::MoveBackToAttributes(int position, int sourceId)
{
    const AttributeListEntry entry = TakeAttributeEntry(*this, sourceId, position);
    // Inserted by attribute index instead of appended: 1 coming back to a list holding 0, 2, 3
    // gives 0, 1, 2, 3.
    InsertAttributeEntry(*this, Id::AttributeList, entry);
    Variables().OnVariableRemoved(entry.attribute);
}

// Row 0 is the answer only while the list is in its initial order, so the call belongs after
// OnInitDialog and before any move. The explained list is not examined here, so a second call
// would add a second entry. Other data types and an empty list leave everything as it is.
void CDlgSelectVariable::PreselectWtpAnswer()
{
    const CBXRCalc *calc = Variables().dataSet;
    if (calc == nullptr
        || (calc->GetWtpType() != CBXRCalc::WtpFree && calc->GetWtpType() != CBXRCalc::WtpCard)
        || ListGetCount(Id::AttributeList) == 0)
        return;
    MoveToVariableList(0, Id::ExplainedList);
    UpdateButtons();
}

void CDlgSelectVariable::onToExplained()
{
    // The single selected attribute, never the caret row.
    const int position = ListGetCurSel(Id::AttributeList);
    // OnOK reads row 0 of the explained list alone, so a second entry there would never reach the
    // record.
    if (position >= 0 && ListGetCount(Id::ExplainedList) == 0)
        MoveToVariableList(position, Id::ExplainedList);
    UpdateButtons();
}

void CDlgSelectVariable::onBackFromExplained()
{
    const int position = ListGetCurSel(Id::ExplainedList);
    if (position >= 0)
        MoveBackToAttributes(position, Id::ExplainedList);
    UpdateButtons();
}

void CDlgSelectVariable::onToExplanatory()
{
    // The positions date from before the loop, and each move takes out a row above those still to
    // come. Subtracting the moves already made corrects this: selected rows 1, 3, 4 are taken at
    // 1, 2, 3. It needs the positions in ascending order.
    int moved = 0;
    for (const int position : ListGetSelItems(Id::AttributeList))
        MoveToVariableList(position - moved++, Id::ExplanatoryList);
    UpdateButtons();
}

void CDlgSelectVariable::onBackFromExplanatory()
{
    // The same correction as in onToExplanatory, here for the rows leaving the explanatory list.
    int moved = 0;
    for (const int position : ListGetSelItems(Id::ExplanatoryList))
        MoveBackToAttributes(position - moved++, Id::ExplanatoryList);
    UpdateButtons();
}

void CDlgSelectVariable::onAttributeDoubleClick()
{
    const int position = GetNotifyRow();
    if (position >= 0) {
        // The explained list is filled first. Further double clicks go to the explanatory list
        // until the explained entry is moved back.
        MoveToVariableList(position, ListGetCount(Id::ExplainedList) == 0 ? Id::ExplainedList
                                                                          : Id::ExplanatoryList);
    }
    UpdateButtons();
}

void CDlgSelectVariable::onExplainedDoubleClick()
{
    if (GetNotifyRow() >= 0)
        MoveBackToAttributes(GetNotifyRow(), Id::ExplainedList);
    UpdateButtons();
}

void CDlgSelectVariable::onExplanatoryDoubleClick()
{
    if (GetNotifyRow() >= 0)
        MoveBackToAttributes(GetNotifyRow(), Id::ExplanatoryList);
    UpdateButtons();
}

void CDlgSelectVariable::onSelectionChange()
{
    UpdateButtons();
}

void CDlgSelectVariable::OnOK()
{
    SelectVariableSettings &record = Variables();
    const CRightCheckListBox *explained = VariableList(Id::ExplainedList);
    // With an empty explained list the record keeps its former explained variable and flag.
    if (explained->count() > 0) {
        record.explained = static_cast<int>(ListGetItemData(Id::ExplainedList, 0));
        record.explainedFlag = explained->GetCheck(0) == 1 ? 1 : 0;
    }
    const CRightCheckListBox *explanatory = VariableList(Id::ExplanatoryList);
    for (int i = 0; i < explanatory->count(); ++i) {
        // Index and flag are appended as a pair, so the same position in both vectors belongs to
        // the same variable.
        record.explanatory.push_back(static_cast<int>(ListGetItemData(Id::ExplanatoryList, i)));
        record.explanatoryFlags.push_back(explanatory->GetCheck(i) == 1 ? 1 : 0);
    }
    CDialogEx::OnOK();
}
