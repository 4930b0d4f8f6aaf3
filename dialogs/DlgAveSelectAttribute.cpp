#include "dialogs/DlgAveSelectAttribute.h"

#include "common/AppServices.h"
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
    const std::vector<int> selected = ListGetSelItems(Id::ChosenList);
    if (selected.size() > 1) {
        ShowWarning("設定は一属性ごとに行います。「選択された属性」ボックスから属性を１つ選択して"
                    "ください。");
        return;
    }
    if (selected.empty()) {
        ShowWarning("「選択された属性」ボックスから属性を１つ選択してください。");
        return;
    }
    const int attribute = static_cast<int>(ListGetItemData(Id::ChosenList, selected.front()));
    EditExcludeCondition(dataSet, attribute, conditions);
}
