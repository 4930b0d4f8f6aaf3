#include "dialogs/DlgTobit.h"

#include "estimation/ChosenVariableLimit.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgTobit.h"

namespace Id = IdcTobit;

const NotifyEntry<CDlgTobit> CDlgTobit::s_notify[] = {
    {Id::Options, Notify::Clicked, &CDlgTobit::onOptions},
    {Id::InitialValues, Notify::Clicked, &CDlgTobit::onInitialValues},
};

CDlgTobit::CDlgTobit(QWidget *parent)
    : CDlgSelectVariable(IddTobit, parent)
    , TobitSettings(nullptr, nullptr)
{
    Ui::DlgTobit().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgTobit::~CDlgTobit() = default;

bool CDlgTobit::OnInitDialog()
{
    CDlgSelectVariable::OnInitDialog();
    PreselectWtpAnswer();
    return true;
}

void CDlgTobit::onOptions()
{
    DoOptionDialog();
}

void CDlgTobit::onInitialValues()
{
    std::vector<int> rows;
    for (int i = 0; i < ListGetCount(Id::ExplanatoryList); ++i)
        rows.push_back(static_cast<int>(ListGetItemData(Id::ExplanatoryList, i)));
    DoInitialValueDialog(rows);
}

void CDlgTobit::OnOK()
{
    explanatory.clear();
    explanatoryFlags.clear();
    // The base stores the explained variable and the explanatory ones; the limit is checked on
    // the list as it stands, and the OK handler checks the record again before it estimates.
    if (!CheckChosenVariableLimit(static_cast<std::size_t>(ListGetCount(Id::ExplanatoryList)),
                                  ExplanatoryLimit))
        return;
    CDlgSelectVariable::OnOK();
}
