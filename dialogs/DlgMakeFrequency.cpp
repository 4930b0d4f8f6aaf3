/*
 * Adds an editable division per attribute to the attribute selection of CDlgSelectAttribute. The
 * divisions are looked up by attribute index: the edit button opens the one belonging to the
 * selected attribute, and OK completes them before the base class ends the dialog.
 */
#include "dialogs/DlgMakeFrequency.h"

#include "platform/core/WaitCursor.h"
#include "reports/SetDivisionSettings.h"
#include "res/ReportDialogControls.h"

#include "ui_DlgMakeFrequency.h"

namespace Id = IdcMakeFrequency;

const NotifyEntry<CDlgMakeFrequency> CDlgMakeFrequency::s_notify[] = {
    {Id::SetDivision, Notify::Clicked, &CDlgMakeFrequency::onSetDivision},
};

CDlgMakeFrequency::CDlgMakeFrequency(QWidget *parent)
    : CDlgSelectAttribute(IddMakeFrequency, parent)
    , MakeFrequencySettings(nullptr, 0)
{
    Ui::DlgMakeFrequency().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgMakeFrequency::~CDlgMakeFrequency() = default;

int CDlgMakeFrequency::GetChosenList() const
{
    return Id::ChosenList;
}

bool CDlgMakeFrequency::OnInitDialog()
{
    CDlgSelectAttribute::OnInitDialog();
    MoveAttributesToChosen(PreselectedAttributes());
    UpdateButtons();
    return true;
}

void CDlgMakeFrequency::UpdateButtons()
{
    CDlgSelectAttribute::UpdateButtons();
    EnableDlgItem(Id::SetDivision, ListHasSelection(Id::ChosenList));
}

void CDlgMakeFrequency::onSetDivision()
{
    // The prompt depends on the cause: with an empty chosen list the user has to move an attribute
    // first, otherwise exactly one has to be selected.
    const int attribute = SingleSelectedAttribute(
        ListGetCount(Id::ChosenList) == 0
            ? "属性を選んで「選択された属性」ボックスに移動させてください。"
            : "「選択された属性」ボックスから属性を１つ選択してください。");
    // A result that has no division, such as that of a failed selection, opens no editor.
    const auto found = divisions.find(attribute);
    if (found != divisions.end())
        EditDivision(found->second);
}

void CDlgMakeFrequency::OnOK()
{
    {
        // The inner block ends the wait cursor before the base class's OnOK runs, so it covers
        // only the completion of the divisions.
        const CWaitCursor wait;
        CompleteDivisions();
    }
    CDlgSelectAttribute::OnOK();
}
