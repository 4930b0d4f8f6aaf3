/*
 * Shows a constant and three grids of starting values from a logit record and writes the entries
 * back on OK. Rows carry no key of their own: row i stands for element i of termA, termB or
 * commonPairs, both when OnInitDialog inserts it and when OnOK reads it, so those lists must keep
 * their order while the dialog is open. OnInitDialog reads the same maps that OnOK writes to.
 */
#include "dialogs/DlgSetInitialValueLogit.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "dialogs/GridListInitialValue.h"
#include "estimation/InitialValueSettings.h"
#include "estimation/LogitCommonPair.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

#include "ui_DlgSetInitialValueLogit.h"

namespace Id = IdcSetInitialValueLogit;

namespace {

constexpr std::size_t CellTextLimit = 255;

// The text is cut to 255 characters before the conversion; a shorter or empty one passes through
// substr unchanged.
double cellValue(const CGridListInitialValue &grid, int row)
{
    return TextToNumber(grid.GetItemText(row, grid.GetValueColumn()).substr(0, CellTextLimit));
}

} // namespace

CDlgSetInitialValueLogit::CDlgSetInitialValueLogit(QWidget *parent)
    : CDialogEx(IddSetInitialValueLogit, parent)
    , InitialValueLogitSettings(nullptr)
{
    Ui::DlgSetInitialValueLogit().setupUi(this);
}

CDlgSetInitialValueLogit::~CDlgSetInitialValueLogit() = default;

CGridListInitialValue *CDlgSetInitialValueLogit::Grid(int id) const
{
    return Item<CGridListInitialValue>(id);
}

std::string CDlgSetInitialValueLogit::GetStatusText() const
{
    return GetDlgItemText(Id::StatusLine);
}

// Without a data set, or for an index outside it, the name is empty, so GetAttribute is reached
// only with an index in range.
std::string CDlgSetInitialValueLogit::nameOf(int attribute) const
{
    if (dataSet == nullptr || attribute < 0 || attribute >= dataSet->GetAttributeCount())
        return std::string();
    if (dataSet->GetWtpType() != CBXRCalc::WtpSingle
        && attribute == dataSet->FindWtpAnswerAttribute(1))
        return "提示額";
    return dataSet->GetAttribute(attribute)->GetName();
}

bool CDlgSetInitialValueLogit::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    auto *constant = Item<CConditionEdit>(Id::Constant);
    constant->SetRealMode(0);
    constant->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    constant->SetDouble(constantInitialValue);
    EnableDlgItem(Id::Constant, constantFlag != 0);

    const char *const *titles = LogitInitialValueListColumnTitles;
    for (const int id : {Id::TermAGrid, Id::TermBGrid}) {
        CGridListInitialValue *grid = Grid(id);
        grid->InsertColumn(0, titles[0], LVCFMT_LEFT, 100);
        grid->InsertColumn(1, titles[1], LVCFMT_RIGHT, 80);
        const std::vector<int> &terms = id == Id::TermAGrid ? termA : termB;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const int row = grid->InsertItem(static_cast<int>(i), nameOf(terms[i]));
            grid->SetItemText(row, 1,
                              FormatNumber(InitialValueOrOne(attributeInitialValues, terms[i]), -1));
        }
    }
    CGridListInitialValue *common = Grid(Id::CommonGrid);
    common->InsertColumn(0, titles[0], LVCFMT_LEFT, 100);
    common->InsertColumn(1, titles[0], LVCFMT_LEFT, 100);
    // This index has to equal the grid's GetValueColumn(), because OnOK reads the number back
    // through that.
    common->InsertColumn(2, titles[1], LVCFMT_RIGHT, 80);
    for (std::size_t i = 0; i < commonPairs.size(); ++i) {
        // The packed number stays the key of pairInitialValues; it is unpacked only to name the
        // two variables.
        const LogitCommonPair pair = LogitCommonPair::Unpack(commonPairs[i]);
        const int row = common->InsertItem(static_cast<int>(i), nameOf(pair.termA));
        common->SetItemText(row, 1, nameOf(pair.termB));
        common->SetItemText(row, 2,
                            FormatNumber(InitialValueOrOne(pairInitialValues, commonPairs[i]), -1));
    }
    for (const int id : {Id::TermAGrid, Id::TermBGrid, Id::CommonGrid})
        Grid(id)->GetEditor()->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    return true;
}

void CDlgSetInitialValueLogit::OnOK()
{
    // All three editors are closed before anything is stored, so one refusal leaves the dialog
    // open and the record untouched.
    for (const int id : {Id::TermAGrid, Id::TermBGrid, Id::CommonGrid}) {
        if (!Grid(id)->EndEdit())
            return;
    }
    constantInitialValue = Item<CConditionEdit>(Id::Constant)->GetDouble();
    const CGridListInitialValue &gridA = *Grid(Id::TermAGrid);
    // The row number leads back to the attribute: with termA {3, 5}, row 1 is stored under
    // attribute 5.
    for (int row = 0; row < gridA.GetItemCount() && row < static_cast<int>(termA.size()); ++row)
        attributeInitialValues[termA[static_cast<std::size_t>(row)]] = cellValue(gridA, row);
    const CGridListInitialValue &gridB = *Grid(Id::TermBGrid);
    // A and B share one map, so an attribute in both lists ends up with the value of its B row,
    // written last.
    for (int row = 0; row < gridB.GetItemCount() && row < static_cast<int>(termB.size()); ++row)
        attributeInitialValues[termB[static_cast<std::size_t>(row)]] = cellValue(gridB, row);
    const CGridListInitialValue &common = *Grid(Id::CommonGrid);
    for (int row = 0; row < common.GetItemCount() && row < static_cast<int>(commonPairs.size());
         ++row)
        pairInitialValues[commonPairs[static_cast<std::size_t>(row)]] = cellValue(common, row);
    CDialogEx::OnOK();
}
