#include "dialogs/DlgChi2Test.h"

#include "dataset/BXRCalc.h"
#include "dialogs/CheckListItems.h"
#include "reports/DivisionValue.h"
#include "reports/SetDivisionSettings.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"
#include "widgets/SpinButtonCtrl.h"

#include "ui_DlgChi2Test.h"

#include <QListWidget>

namespace Id = IdcChi2Test;

const NotifyEntry<CDlgChi2Test> CDlgChi2Test::s_notify[] = {
    {Id::Attribute, Notify::SelChange, &CDlgChi2Test::onAttribute},
    {Id::Population, Notify::SelChange, &CDlgChi2Test::onPopulation},
    {Id::ClassNumbers, Notify::SelChange, &CDlgChi2Test::onClassRow},
    {Id::ClassCount, Notify::EditKillFocus, &CDlgChi2Test::onCountLeave},
    {Id::ClassCountSpin, Notify::ThumbPosition, &CDlgChi2Test::onSpin},
    {Id::LowerKind, Notify::SelChange, &CDlgChi2Test::onLowerKind},
    {Id::UpperKind, Notify::SelChange, &CDlgChi2Test::onUpperKind},
};

CDlgChi2Test::CDlgChi2Test(QWidget *parent)
    : CDialogEx(IddChi2Test, parent)
    , Chi2TestSettings(nullptr)
{
    Ui::DlgChi2Test().setupUi(this);
    SetNotifyTable(s_notify);
    auto *count = Item<CConditionEdit>(Id::ClassCount);
    count->SetIntegerMode(0);
    count->SetIntRange(MinimumClasses, MaximumClasses);
    count->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    for (const int id : {Id::LowerBound, Id::UpperBound})
        Item<CConditionEdit>(id)->SetRealMode(1);
}

CDlgChi2Test::~CDlgChi2Test() = default;

void CDlgChi2Test::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, Id::ClassCount, classCount);
    DDX_CBIndex(dx, Id::Significance, significanceIndex);
}

bool CDlgChi2Test::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    ComboResetContent(Id::Attribute);
    ComboResetContent(Id::Population);
    for (int i = 0; dataSet != nullptr && i < dataSet->GetAttributeCount(); ++i)
        ComboAddString(Id::Attribute, dataSet->GetAttribute(i)->GetName());
    // The lists start without a selection (Qt's would take the first entry).
    ComboSetCurSel(Id::Attribute, -1);
    for (int i = 0; dataSet != nullptr && i < dataSet->GetAttributeCount(); ++i) {
        if (dataSet->GetAttribute(i) == attribute)
            ComboSetCurSel(Id::Attribute, i);
    }
    for (int i = 0; dataSet != nullptr && i < dataSet->GetPopulationCount(); ++i)
        ComboAddString(Id::Population, dataSet->GetPopulation(i)->GetName());
    ComboSetCurSel(Id::Population, -1);
    for (int i = 0; dataSet != nullptr && i < dataSet->GetPopulationCount(); ++i) {
        if (dataSet->GetPopulation(i) == population)
            ComboSetCurSel(Id::Population, i);
    }
    if (auto *spin = Item<CSpinButtonCtrl>(Id::ClassCountSpin))
        spin->SetRange(MinimumClasses, MaximumClasses);
    // A record that comes with its choices keeps its classes.
    const CDivisionChi2 kept = division;
    classArea();
    attributeChosen();
    populationChosen();
    if (attribute != nullptr && population != nullptr && kept.GetClassCount() == classCount) {
        division = kept;
        showClass(currentClass);
    }
    updateEnables();
    return true;
}

void CDlgChi2Test::updateEnables()
{
    const Enables e = PartEnables();
    for (const int id : {Id::ClassCount, Id::ClassCountSpin, Id::ClassGroup, Id::ClassNumbers})
        EnableDlgItem(id, e.classArea);
    EnableDlgItem(Id::AttributeGroup, e.attributeGroup);
    EnableDlgItem(Id::ItemLabel, e.itemPart);
    EnableDlgItem(Id::ItemList, e.itemPart);
    for (const int id : {Id::RangeLabel, Id::LowerKind, Id::UpperKind})
        EnableDlgItem(id, e.rangePart);
    const auto *range = dynamic_cast<const CDivisionValue *>(division.GetAt(currentClass));
    EnableDlgItem(Id::LowerBound,
                  e.rangePart && range != nullptr && range->GetLowerKind() != CDivisionValue::None);
    EnableDlgItem(Id::UpperBound,
                  e.rangePart && range != nullptr && range->GetUpperKind() != CDivisionValue::None);
    EnableDlgItem(Id::PopulationClassGroup, e.populationPart);
    EnableDlgItem(Id::PopulationClasses, e.populationPart);
    EnableDlgItem(Id::Ok, e.ok);
}

void CDlgChi2Test::classArea()
{
    updateEnables();
    if (attribute == nullptr || population == nullptr)
        return;
    resizeRows(classCount);
    ListSetCurSel(Id::ClassNumbers, currentClass);
    showClass(currentClass);
}

void CDlgChi2Test::attributeChosen()
{
    ListResetContent(Id::ItemList);
    m_items.clear();
    const int selected = ComboGetCurSel(Id::Attribute);
    if (selected < 0 || dataSet == nullptr) {
        ChooseAttribute(nullptr);
        updateEnables();
        return;
    }
    ChooseAttribute(dataSet->GetAttribute(selected));
    if (!IsQuantity()) {
        for (int i = 0; i < attribute->GetItemCount(); ++i) {
            if (attribute->GetItemExcludeAt(i) != 0)
                continue;
            ListAddString(Id::ItemList, attribute->GetItemLabelAt(i));
            m_items.push_back(i);
        }
        MakeListCheckable(Item<QListWidget>(Id::ItemList));
    }
    updateEnables();
}

void CDlgChi2Test::populationChosen()
{
    ListResetContent(Id::PopulationClasses);
    const int selected = ComboGetCurSel(Id::Population);
    if (selected < 0 || dataSet == nullptr) {
        ChoosePopulation(nullptr);
        updateEnables();
        return;
    }
    ChoosePopulation(dataSet->GetPopulation(selected));
    for (int i = 0; i < population->GetClassCount(); ++i)
        ListAddString(Id::PopulationClasses, population->GetClassName(i));
    MakeListCheckable(Item<QListWidget>(Id::PopulationClasses));
    updateEnables();
}

void CDlgChi2Test::onAttribute()
{
    // What the shown class holds is kept first: the new choice keeps the other part.
    storeClass(currentClass);
    attributeChosen();
    classArea();
    updateEnables();
}

void CDlgChi2Test::onPopulation()
{
    storeClass(currentClass);
    populationChosen();
    classArea();
    updateEnables();
}

void CDlgChi2Test::resizeRows(int n)
{
    ResizeClasses(n);
    while (ListGetCount(Id::ClassNumbers) > n)
        ListDeleteString(Id::ClassNumbers, ListGetCount(Id::ClassNumbers) - 1);
    while (ListGetCount(Id::ClassNumbers) < n)
        ListAddString(Id::ClassNumbers, std::to_string(ListGetCount(Id::ClassNumbers) + 1));
}

void CDlgChi2Test::showClass(int index)
{
    if (index < 0 || index >= classCount)
        return;
    if (IsQuantity()) {
        if (const auto *range = dynamic_cast<const CDivisionValue *>(division.GetAt(index))) {
            ComboSetCurSel(Id::LowerKind, range->GetLowerKind());
            ComboSetCurSel(Id::UpperKind, range->GetUpperKind());
            auto *lower = Item<CConditionEdit>(Id::LowerBound);
            auto *upper = Item<CConditionEdit>(Id::UpperBound);
            if (range->GetLowerKind() == CDivisionValue::None)
                lower->Clear();
            else
                lower->SetDouble(range->GetLower());
            if (range->GetUpperKind() == CDivisionValue::None)
                upper->Clear();
            else
                upper->SetDouble(range->GetUpper());
        }
        UpdateData(false);
    } else if (attribute != nullptr) {
        auto *list = Item<QListWidget>(Id::ItemList);
        const auto *codes = dynamic_cast<const CDivisionCode *>(division.GetAt(index));
        for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
            const double code = attribute->GetItemCode(m_items[i]);
            SetListItemChecked(list, i, codes != nullptr && codes->Contains(code) != 0);
            EnableListItem(list, i, !CodeHeldByOtherClass(division, index, code));
        }
    }
    auto *list = Item<QListWidget>(Id::PopulationClasses);
    const CDivisionCode *codes = division.GetPopulationClassAt(index);
    for (int i = 0; i < ListGetCount(Id::PopulationClasses); ++i) {
        SetListItemChecked(list, i, codes != nullptr && codes->Contains(i) != 0);
        bool other = false;
        for (int c = 0; c < division.GetPopulationClassCount() && !other; ++c) {
            const CDivisionCode *held = division.GetPopulationClassAt(c);
            other = c != index && held != nullptr && held->Contains(i) != 0;
        }
        EnableListItem(list, i, !other);
    }
    updateEnables();
}

void CDlgChi2Test::storeClass(int index)
{
    if (index < 0 || index >= classCount)
        return;
    if (IsQuantity()) {
        if (auto *range = dynamic_cast<CDivisionValue *>(division.GetAt(index))) {
            range->SetLower(Item<CConditionEdit>(Id::LowerBound)->GetDouble());
            range->SetUpper(Item<CConditionEdit>(Id::UpperBound)->GetDouble());
            range->SetLowerKind(ComboGetCurSel(Id::LowerKind));
            range->SetUpperKind(ComboGetCurSel(Id::UpperKind));
        }
    } else if (auto *codes = dynamic_cast<CDivisionCode *>(division.GetAt(index))) {
        const auto *list = Item<QListWidget>(Id::ItemList);
        codes->RemoveAllCodes();
        for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
            if (IsListItemChecked(list, i))
                codes->AddCode(attribute->GetItemCode(m_items[i]));
        }
    }
    if (CDivisionCode *classes = division.GetPopulationClassAt(index)) {
        const auto *list = Item<QListWidget>(Id::PopulationClasses);
        classes->RemoveAllCodes();
        for (int i = 0; i < ListGetCount(Id::PopulationClasses); ++i) {
            if (IsListItemChecked(list, i))
                classes->AddCode(i);
        }
    }
}

void CDlgChi2Test::selectRow(int row)
{
    if (currentClass < classCount)
        storeClass(currentClass);
    currentClass = row;
    if (row >= 0 && row < classCount)
        showClass(row);
}

void CDlgChi2Test::onClassRow()
{
    selectRow(ListGetCurSel(Id::ClassNumbers));
}

void CDlgChi2Test::onCountLeave()
{
    const int n = Item<CConditionEdit>(Id::ClassCount)->GetInt();
    if (n < MinimumClasses || n > MaximumClasses || n == classCount)
        return;
    storeClass(currentClass);
    resizeRows(n);
    ListSetCurSel(Id::ClassNumbers, currentClass);
    showClass(currentClass);
}

void CDlgChi2Test::onSpin()
{
    storeClass(currentClass);
    resizeRows(GetNotifyPosition());
    ListSetCurSel(Id::ClassNumbers, currentClass);
    showClass(currentClass);
}

void CDlgChi2Test::onKindChange(bool lower)
{
    storeClass(currentClass);
    if (auto *range = dynamic_cast<CDivisionValue *>(division.GetAt(currentClass))) {
        if (lower)
            range->SetLowerKind(ComboGetCurSel(Id::LowerKind));
        else
            range->SetUpperKind(ComboGetCurSel(Id::UpperKind));
    }
    showClass(currentClass);
}

void CDlgChi2Test::OnOK()
{
    storeClass(currentClass);
    const ClassCheck check = CheckClasses();
    if (check.code == 0) {
        CDialogEx::OnOK();
        return;
    }
    SetStatusLine(Id::StatusLine, CheckMessage(check.code), true);
    if (check.classIndex >= 0 && check.code <= 3) {
        ListSetCurSel(Id::ClassNumbers, check.classIndex);
        selectRow(check.classIndex);
    }
    if (check.code == 2 && check.classIndex >= 0) {
        const int failed = check.populationPart ? Id::PopulationClasses : Id::ItemList;
        const int other = check.populationPart ? Id::ItemList : Id::PopulationClasses;
        GotoDlgCtrl(failed);
        ListSetCurSel(failed, ListGetCount(failed) > 0 ? 0 : -1);
        ListSetCurSel(other, -1);
    } else if (check.code == 1) {
        GotoDlgCtrl(Id::LowerBound);
        ListSetCurSel(Id::ItemList, -1);
        ListSetCurSel(Id::PopulationClasses, -1);
    }
    UpdateData(true);
}
