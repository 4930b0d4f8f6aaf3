#include "dialogs/DlgAddCommonUtility.h"

#include "dialogs/AttributeListEntry.h"
#include "platform/core/MessageService.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgAddCommonUtility.h"

#include <QListWidget>

#include <algorithm>

namespace Id = IdcAddCommonUtility;

const NotifyEntry<CDlgAddCommonUtility> CDlgAddCommonUtility::s_notify[] = {
    {Id::ToTermA, Notify::Clicked, &CDlgAddCommonUtility::onToTermA},
    {Id::ToTermB, Notify::Clicked, &CDlgAddCommonUtility::onToTermB},
    {Id::BackFromTermA, Notify::Clicked, &CDlgAddCommonUtility::onBackFromTermA},
    {Id::BackFromTermB, Notify::Clicked, &CDlgAddCommonUtility::onBackFromTermB},
    {Id::AttributeList, Notify::DoubleClicked, &CDlgAddCommonUtility::onAttributeDoubleClick},
    {Id::TermASlot, Notify::DoubleClicked, &CDlgAddCommonUtility::onTermADoubleClick},
    {Id::TermBSlot, Notify::DoubleClicked, &CDlgAddCommonUtility::onTermBDoubleClick},
    {Id::AttributeList, Notify::SelChange, &CDlgAddCommonUtility::onSelectionChange},
};

CDlgAddCommonUtility::CDlgAddCommonUtility(QWidget *parent)
    : CDialogEx(IddAddCommonUtility, parent)
{
    Ui::DlgAddCommonUtility().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgAddCommonUtility::~CDlgAddCommonUtility() = default;

bool CDlgAddCommonUtility::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    termAAttribute = -1;
    termBAttribute = -1;
    const bool preset = !selectedPositions.empty() && selectedPositions.size() <= 2;
    for (std::size_t i = 0; i < sourceEntries.size(); ++i) {
        const Entry &entry = sourceEntries[i];
        const auto chosen = std::find(selectedPositions.begin(), selectedPositions.end(),
                                      static_cast<int>(i));
        if (preset && chosen == selectedPositions.begin())
            fillSlot(Id::TermASlot, termAAttribute, entry.text, entry.attribute);
        else if (preset && chosen != selectedPositions.end())
            fillSlot(Id::TermBSlot, termBAttribute, entry.text, entry.attribute);
        else
            AppendAttributeEntry(*this, Id::AttributeList, {entry.text, entry.attribute});
    }
    UpdateButtons();
    return true;
}

void CDlgAddCommonUtility::UpdateButtons()
{
    const bool current = ListGetCurSel(Id::AttributeList) >= 0;
    EnableDlgItem(Id::ToTermA, current && termAAttribute < 0);
    EnableDlgItem(Id::ToTermB, current && termBAttribute < 0);
    EnableDlgItem(Id::BackFromTermA, termAAttribute >= 0);
    EnableDlgItem(Id::BackFromTermB, termBAttribute >= 0);
    EnableDlgItem(IDOK, termAAttribute >= 0 && termBAttribute >= 0);
}

void CDlgAddCommonUtility::fillSlot(int slotId, int &attribute, const std::string &text,
                                    int entryAttribute)
{
    ListResetContent(slotId);
    AppendAttributeEntry(*this, slotId, {text, entryAttribute});
    // The one entry fills the slot.
    auto *slot = Item<QListWidget>(slotId);
    slot->item(0)->setSizeHint(QSize(slot->viewport()->width(), slot->viewport()->height()));
    attribute = entryAttribute;
}

void CDlgAddCommonUtility::moveToSlot(int slotId, int &attribute)
{
    const int position = ListGetCurSel(Id::AttributeList);
    if (position >= 0 && attribute < 0) {
        const AttributeListEntry entry = TakeAttributeEntry(*this, Id::AttributeList, position);
        fillSlot(slotId, attribute, entry.text, entry.attribute);
    }
    UpdateButtons();
}

void CDlgAddCommonUtility::moveBack(int slotId, int &attribute)
{
    if (attribute >= 0 && ListGetCount(slotId) > 0) {
        InsertAttributeEntry(*this, Id::AttributeList, TakeAttributeEntry(*this, slotId, 0));
        attribute = -1;
    }
    UpdateButtons();
}

void CDlgAddCommonUtility::onToTermA()
{
    moveToSlot(Id::TermASlot, termAAttribute);
}

void CDlgAddCommonUtility::onToTermB()
{
    moveToSlot(Id::TermBSlot, termBAttribute);
}

void CDlgAddCommonUtility::onBackFromTermA()
{
    moveBack(Id::TermASlot, termAAttribute);
}

void CDlgAddCommonUtility::onBackFromTermB()
{
    moveBack(Id::TermBSlot, termBAttribute);
}

void CDlgAddCommonUtility::onAttributeDoubleClick()
{
    if (termAAttribute < 0)
        moveToSlot(Id::TermASlot, termAAttribute);
    else if (termBAttribute < 0)
        moveToSlot(Id::TermBSlot, termBAttribute);
    UpdateButtons();
}

void CDlgAddCommonUtility::onTermADoubleClick()
{
    moveBack(Id::TermASlot, termAAttribute);
}

void CDlgAddCommonUtility::onTermBDoubleClick()
{
    moveBack(Id::TermBSlot, termBAttribute);
}

void CDlgAddCommonUtility::onSelectionChange()
{
    UpdateButtons();
}
