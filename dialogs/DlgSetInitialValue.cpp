/*
 * Edits the starting values of an estimation: a constant, a second value and one grid row for each
 * attribute. The base class loads the settings into the controls and reads them back at OK; the
 * three subclasses choose the template, adjust the second value's range and meaning, and enable
 * what their model uses. The settings, above all rowAttributes and the flags, must be filled
 * before OnInitDialog. Disabling a control does not exclude it from OK, which reads them all.
 */
#include "dialogs/DlgSetInitialValue.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "dialogs/GridListInitialValue.h"
#include "res/DialogIds.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

#include "ui_DlgSetInitialValueLogistic.h"
#include "ui_DlgSetInitialValueTobit.h"
#include "ui_DlgSetInitialValueWeibull.h"

#include <limits>

namespace {

// The shared ids are the same in the three templates.
namespace Id = IdcSetInitialValueLogistic;

constexpr double Largest = std::numeric_limits<double>::max();
// The longest value text OK reads from a cell.
constexpr std::size_t CellTextLimit = 255;

} // namespace

CDlgSetInitialValue::CDlgSetInitialValue(unsigned templateId, QWidget *parent)
    : CDialogEx(templateId, parent)
    , InitialValueSettings(nullptr)
{}

CConditionEdit *CDlgSetInitialValue::Edit(int id) const
{
    return Item<CConditionEdit>(id);
}

CGridListInitialValue *CDlgSetInitialValue::Grid() const
{
    return Item<CGridListInitialValue>(Id::ValueGrid);
}

std::string CDlgSetInitialValue::GetStatusText() const
{
    return GetDlgItemText(Id::StatusLine);
}

// An attribute index outside the data set, or no data set, gives an empty name and not an access
// out of range.
std::string CDlgSetInitialValue::RowName(int attribute) const
{
    if (dataSet == nullptr || attribute < 0 || attribute >= dataSet->GetAttributeCount())
        return std::string();
    return dataSet->GetAttribute(attribute)->GetName();
}

bool CDlgSetInitialValue::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    CConditionEdit *second = Edit(Id::SecondValue);
    second->SetRealMode(1);
    // The second value has to be positive by default. Subclasses that use it as a bid widen the
    // range afterwards.
    second->SetDoubleRange(1e-6, Largest);
    CConditionEdit *constant = Edit(Id::Constant);
    constant->SetRealMode(1);
    for (CConditionEdit *edit : {constant, second})
        edit->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    // Without a constant term the edit shows 0, and OK then stores this 0 as the constant's
    // initial value.
    constant->SetDouble(constantFlag != 0 ? constantInitialValue : 0.0);
    second->SetDouble(secondInitialValue);

    CGridListInitialValue *grid = Grid();
    grid->GetEditor()->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    grid->InsertColumn(0, InitialValueListColumnTitles[0], LVCFMT_LEFT, 150);
    grid->InsertColumn(1, InitialValueListColumnTitles[1], LVCFMT_RIGHT, 100);
    for (std::size_t i = 0; i < rowAttributes.size(); ++i) {
        const int row = grid->InsertItem(static_cast<int>(i), RowName(rowAttributes[i]));
        // Rows without a stored value start at 1: three attributes with two values show both
        // values and then 1.
        grid->SetItemText(row, 1, FormatNumber(i < rowValues.size() ? rowValues[i] : 1.0, -1));
    }
    return true;
}

void CDlgSetInitialValue::OnOK()
{
    CGridListInitialValue *grid = Grid();
    // A cell still being edited has to be closed first, or its text would be missing from the
    // grid. If that fails, the dialog stays open and no setting has changed.
    if (!grid->EndEdit())
        return;
    constantInitialValue = Edit(Id::Constant)->GetDouble();
    secondInitialValue = Edit(Id::SecondValue)->GetDouble();
    // Rebuilt from the grid in row order, so the values line up with rowAttributes. They are read
    // from the cell text, so the precision is that of the text.
    rowValues.clear();
    for (int row = 0; row < grid->GetItemCount(); ++row) {
        const std::string text = grid->GetItemText(row, grid->GetValueColumn());
        rowValues.push_back(TextToNumber(text.substr(0, CellTextLimit)));
    }
    CDialogEx::OnOK();
}

// --- 1196 -------------------------------------------------------------------------------------

CDlgSetInitialValueLogistic::CDlgSetInitialValueLogistic(QWidget *parent)
    : CDlgSetInitialValue(IddSetInitialValueLogistic, parent)
{
    Ui::DlgSetInitialValueLogistic().setupUi(this);
}

CDlgSetInitialValueLogistic::~CDlgSetInitialValueLogistic() = default;

// Only that one attribute gets the bid's name; every other row, and every row when wtpFlag is set,
// falls back to the base.
std::string CDlgSetInitialValueLogistic::RowName(int attribute) const
{
    // In regression on double-bounded data the first bid is a variable of its own.
    if (wtpFlag == 0 && dataSet != nullptr && dataSet->GetWtpType() == CBXRCalc::WtpDouble
        && attribute == dataSet->FindWtpAnswerAttribute(1))
        return "提示額";
    return CDlgSetInitialValue::RowName(attribute);
}

// Starts from the base's setup and then turns the second value into a bid, which may be zero or
// negative. The second value is disabled in one case only, with wtpFlag 0 and singleBoundedFlag
// set; the grid is in use only with wtpFlag 0.
bool CDlgSetInitialValueLogistic::OnInitDialog()
{
    CDlgSetInitialValue::OnInitDialog();
    CConditionEdit *bid = Edit(Id::SecondValue);
    bid->SetDoubleRange(-Largest, Largest);
    // Set again because the base entered it while the range still began at 1e-6.
    bid->SetDouble(secondInitialValue);
    EnableDlgItem(Id::ValueGrid, wtpFlag == 0);
    // In the single-bounded regression on attributes the bid is one of the grid's variables.
    EnableDlgItem(Id::SecondValue, wtpFlag != 0 || singleBoundedFlag == 0);
    EnableDlgItem(Id::Constant, constantFlag != 0);
    return true;
}

// --- 1289 -------------------------------------------------------------------------------------

const NotifyEntry<CDlgSetInitialValueTobit> CDlgSetInitialValueTobit::s_notify[] = {
    {IdcSetInitialValueTobit::FromLeastSquares, Notify::Clicked, &CDlgSetInitialValueTobit::onSource},
    {IdcSetInitialValueTobit::Manual, Notify::Clicked, &CDlgSetInitialValueTobit::onSource},
};

CDlgSetInitialValueTobit::CDlgSetInitialValueTobit(QWidget *parent)
    : CDlgSetInitialValue(IddSetInitialValueTobit, parent)
{
    Ui::DlgSetInitialValueTobit().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgSetInitialValueTobit::~CDlgSetInitialValueTobit() = default;

bool CDlgSetInitialValueTobit::OnInitDialog()
{
    // The tobit model always has its constant term: the edit shows the stored value.
    constantFlag = 1;
    CDlgSetInitialValue::OnInitDialog();
    // A source other than 1 selects the least-squares button.
    CheckRadioButton(IdcSetInitialValueTobit::FromLeastSquares, IdcSetInitialValueTobit::Manual,
                     source == 1 ? IdcSetInitialValueTobit::Manual
                                 : IdcSetInitialValueTobit::FromLeastSquares);
    enableManualControls();
    return true;
}

void CDlgSetInitialValueTobit::onSource()
{
    // Both radio buttons arrive here, so the state of the manual one decides, not which was
    // clicked.
    source = IsDlgButtonChecked(IdcSetInitialValueTobit::Manual) != 0 ? 1 : 0;
    enableManualControls();
}

void CDlgSetInitialValueTobit::enableManualControls()
{
    // With the least-squares source the labels, edits and grid stay visible with their values but
    // cannot be changed.
    const bool manual = source == 1;
    for (const int id : {IdcSetInitialValueTobit::ConstantLabel, IdcSetInitialValueTobit::Constant,
                         IdcSetInitialValueTobit::SecondLabel, IdcSetInitialValueTobit::SecondHint,
                         IdcSetInitialValueTobit::SecondValue, IdcSetInitialValueTobit::ValueGrid})
        EnableDlgItem(id, manual);
}

void CDlgSetInitialValueTobit::OnOK()
{
    // Taken before the base handler, which may close the dialog. The typed values are stored
    // whichever source is chosen, so they are there again when the user returns to manual input.
    source = IsDlgButtonChecked(IdcSetInitialValueTobit::Manual) != 0 ? 1 : 0;
    CDlgSetInitialValue::OnOK();
}

// --- 1292 -------------------------------------------------------------------------------------

CDlgSetInitialValueWeibull::CDlgSetInitialValueWeibull(QWidget *parent)
    : CDlgSetInitialValue(IddSetInitialValueWeibull, parent)
{
    Ui::DlgSetInitialValueWeibull().setupUi(this);
}

CDlgSetInitialValueWeibull::~CDlgSetInitialValueWeibull() = default;

bool CDlgSetInitialValueWeibull::OnInitDialog()
{
    CDlgSetInitialValue::OnInitDialog();
    // Without sigma the second value is the bid: it gets the bid's label and the full range, and
    // is entered again under that range. With sigma the base's lower limit of 1e-6 stays in force.
    if (sigmaFlag == 0) {
        SetDlgItemText(Id::SecondLabel, "提示額(&P)");
        Edit(Id::SecondValue)->SetDoubleRange(-Largest, Largest);
        Edit(Id::SecondValue)->SetDouble(secondInitialValue);
    }
    EnableDlgItem(Id::ValueGrid, wtpFlag == 0);
    EnableDlgItem(Id::Constant, constantFlag != 0);
    return true;
}
