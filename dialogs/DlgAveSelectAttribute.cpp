#include "dialogs/DlgAveSelectAttribute.h"

#include "reports/SelectExceptSettings.h"
#include "res/ReportDialogControls.h"

#include "ui_DlgAveSelectAttribute.h"

namespace Id = IdcAveSelectAttribute;

const NotifyEntry<CDlgAveSelectAttribute> CDlgAveSelectAttribute::s_notify[] = {
    {Id::ExcludeRecords, Notify::Clicked, &CDlgAveSelectAttribute::onExcludeRecords},
};

CDlgAveSelectAttribute::CDlgAveSelectAttribute(QWidget *parent)
    : CDlgSelectAttribute(IddAveSelectAttribute, parent)
    , AveSelectAttributeSettings(nullptr, nullptr, 0)
{
    Ui::DlgAveSelectAttribute().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgAveSelectAttribute::~CDlgAveSelectAttribute() = default;

int CDlgAveSelectAttribute::GetChosenList() const
{
    return Id::ChosenList;
}

bool CDlgAveSelectAttribute::OnInitDialog()
{
    CDlgSelectAttribute::OnInitDialog();
    MoveAttributesToChosen(PreselectedAttributes());
    UpdateButtons();
    return true;
}

void CDlgAveSelectAttribute::UpdateButtons()
{
    CDlgSelectAttribute::UpdateButtons();
    EnableDlgItem(Id::ExcludeRecords, ListHasSelection(Id::ChosenList));
}

void CDlgAveSelectAttribute::onExcludeRecords()
{
    const int attribute
        = SingleSelectedAttribute("「選択された属性」ボックスから属性を１つ選択してください。");
    if (attribute >= 0)
        EditExcludeCondition(dataSet, attribute, conditions);
}
