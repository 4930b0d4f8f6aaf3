/*
 * Carries the population and sampling plan between the data set object that calc() returns and the
 * boxes of the form. OnInitialUpdate sets up the boxes once, LoadFromCalc fills them from the data
 * set and StoreToCalc writes them back. Two boxes depend on others: the required sample count is
 * recomputed from the required responses and the rate, and the upper limit of the samples used
 * follows the responses collected. The keyboard focus chosen by a load is kept in m_focusOnShow
 * until the screen is shown.
 */
#include "app/FundamentalDataView2.h"

#include "app/FormScreen.h"
#include "app/core/FundamentalDataRules.h"
#include "dataset/BXRCalc.h"
#include "platform/qt/FocusGuard.h"
#include "platform/qt/WindowHelpers.h"
#include "res/DialogIds.h"
#include "res/ScreenControls.h"
#include "widgets/ComboBoxPlus.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DialogEx.h"
#include "widgets/WindowText.h"

#include "ui_FundamentalDataView2.h"

#include <QComboBox>
#include <QDateEdit>

#include <algorithm>
#include <iterator>

namespace Idc = IdcFundamentalDataView2;

namespace {

// setupControls gives these boxes integer mode and the range 0 to ConditionIntegerLimit.
// SamplesUsed later gets a tighter upper limit, the collected count.
const int IntegerBoxes[] = {Idc::PopulationSize, Idc::RequiredResponses, Idc::SamplesDrawn,
                            Idc::ResponsesCollected, Idc::SamplesUsed};

} // namespace

CFundamentalDataView2::CFundamentalDataView2(ScreenHost &host, QWidget *parent)
    : CBxrFormView(IddFundamentalDataView2, 1, host, parent)
    , m_ui(std::make_unique<Ui::FundamentalDataView2>())
{
    m_ui->setupUi(this);
    ApplyDialogFont(this);
    BindSpinBuddies(this);
    new EnterAsTab(this, [this] { focusNextChild(); });
    // The required sample count follows typing in either box. The handler waits for m_initialised
    // because updateRequiredSamples validates both boxes, and their modes and ranges are set in
    // setupControls.
    for (int id : {Idc::RequiredResponses, Idc::ResponseRate}) {
        connect(FormItem<CConditionEdit>(this, id), &QLineEdit::textChanged, this, [this] {
            if (m_initialised)
                updateRequiredSamples();
        });
    }
}

// Defined here, where the generated form class is complete; the header has just a forward
// declaration, which unique_ptr cannot delete.
CFundamentalDataView2::~CFundamentalDataView2() = default;

void CFundamentalDataView2::OnInitialUpdate()
{
    // A repeated call must not run the setup again: it would put the SamplesUsed range back to the
    // full integer limit after a load had narrowed it.
    if (m_initialised)
        return;
    setupControls();
    // Set last, so text changes raised by the setup itself do not start a calculation.
    m_initialised = true;
}

void CFundamentalDataView2::setupControls()
{
    FormItem<CConditionEdit>(this, Idc::TargetArea)->SetLimitText(100);
    FormItem<CConditionEdit>(this, Idc::PopulationMemo)->SetLimitText(300);
    FormItem<CConditionEdit>(this, Idc::SamplingMemo)->SetLimitText(300);
    for (int id : {Idc::SamplingMethod, Idc::SamplingFrame}) {
        auto *combo = FormItem<CComboBoxPlus>(this, id);
        // Pressing Enter on a typed text leaves the drop-down list as it is; the text stays in the
        // edit field, from where StoreToCalc reads it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->LimitText(20);
    }
    for (int id : IntegerBoxes) {
        auto *box = FormItem<CConditionEdit>(this, id);
        box->SetIntegerMode(0);
        box->SetIntRange64(0, ConditionIntegerLimit);
    }
    auto *rate = FormItem<CConditionEdit>(this, Idc::ResponseRate);
    rate->SetRealMode(0);
    // The lower bound shuts out a rate of 0. It equals one unit in the tenth decimal place, in
    // line with the 10 given to SetDecimals.
    rate->SetDoubleRange(1e-10, 100.0);
    rate->SetDecimals(10, 0);
    FormItem<CConditionEdit>(this, Idc::RequiredSamples)->setReadOnly(true);
    // The handler ignores its arguments, as onCollectedLeave reads both boxes itself.
    FormItem<CConditionEdit>(this, Idc::ResponsesCollected)
        ->SetValidateHandler(
            [this](CConditionEdit &, QWidget *, std::string &) { return onCollectedLeave(); });
    DateBinding::Prepare(FormItem<QDateEdit>(this, Idc::PopulationDate));
}

void CFundamentalDataView2::LoadFromCalc()
{
    CBXRCalc *data = calc();
    if (data == nullptr)
        return;
    // The focus is requested now and remembered for showEvent, since a load may come while the
    // screen is hidden and cannot hold the keyboard focus.
    m_focusOnShow = FormItem(this, Idc::TargetArea);
    m_focusOnShow->setFocus();
    FormItem<CConditionEdit>(this, Idc::TargetArea)->SetText(data->GetPopulationArea());
    FormItem<CConditionEdit>(this, Idc::PopulationSize)->SetInt64(data->GetPopulationSize());
    // The unit is kept as the index of the combo entry, so reordering the entries in the form
    // would change the meaning of stored data.
    FormItem<QComboBox>(this, Idc::PopulationUnit)->setCurrentIndex(data->GetPopulationUnit());
    FormItem<CConditionEdit>(this, Idc::PopulationMemo)->SetText(data->GetPopulationMemo());
    SetWindowTextFromString(FormItem(this, Idc::SamplingMethod), data->GetSamplingMethod());
    SetWindowTextFromString(FormItem(this, Idc::SamplingFrame), data->GetSamplingFrame());
    FormItem<CConditionEdit>(this, Idc::RequiredResponses)->SetInt64(data->GetRequiredResponses());
    FormItem<CConditionEdit>(this, Idc::ResponseRate)->SetDouble(data->GetExpectedResponseRate());
    // Called directly because textChanged is emitted on a real change alone; loading the same
    // texts again would otherwise leave the derived box to its old content.
    updateRequiredSamples();
    FormItem<CConditionEdit>(this, Idc::SamplesDrawn)->SetInt64(data->GetDrawnCount());
    FormItem<CConditionEdit>(this, Idc::SamplingMemo)->SetText(data->GetSamplingMemo());
    const std::int64_t collected = data->GetCollectedCount();
    FormItem<CConditionEdit>(this, Idc::ResponsesCollected)->SetInt64(collected);
    auto *used = FormItem<CConditionEdit>(this, Idc::SamplesUsed);
    // The limit comes before the value. If the last data set had 50 collected and this one has 80
    // with 70 used, the 70 is set under the range 0 to 80, not 0 to 50.
    used->SetIntRange64(0, collected);
    used->SetInt64(data->GetInputSampleCount());
    m_date.Load(FormItem<QDateEdit>(this, Idc::PopulationDate), data->GetPopulationDate());
}

void CFundamentalDataView2::StoreToCalc()
{
    CBXRCalc *data = calc();
    if (data == nullptr)
        return;
    const OleDate date = m_date.Store(FormItem<QDateEdit>(this, Idc::PopulationDate));
    data->SetPopulationArea(FormItem<CConditionEdit>(this, Idc::TargetArea)->GetText());
    data->SetPopulationSize(FormItem<CConditionEdit>(this, Idc::PopulationSize)->GetInt64());
    data->SetPopulationUnit(FormItem<QComboBox>(this, Idc::PopulationUnit)->currentIndex());
    data->SetPopulationDate(date);
    data->SetPopulationMemo(FormItem<CConditionEdit>(this, Idc::PopulationMemo)->GetText());
    data->SetSamplingMethod(GetWindowTextString(FormItem(this, Idc::SamplingMethod)));
    data->SetSamplingFrame(GetWindowTextString(FormItem(this, Idc::SamplingFrame)));
    // The two inputs of the required sample count are stored, but not the count itself, which
    // LoadFromCalc derives again.
    data->SetRequiredResponses(FormItem<CConditionEdit>(this, Idc::RequiredResponses)->GetInt64());
    data->SetExpectedResponseRate(FormItem<CConditionEdit>(this, Idc::ResponseRate)->GetDouble());
    data->SetDrawnCount(FormItem<CConditionEdit>(this, Idc::SamplesDrawn)->GetInt64());
    data->SetSamplingMemo(FormItem<CConditionEdit>(this, Idc::SamplingMemo)->GetText());
    data->SetCollectedCount(FormItem<CConditionEdit>(this, Idc::ResponsesCollected)->GetInt64());
    data->SetInputSampleCount(FormItem<CConditionEdit>(this, Idc::SamplesUsed)->GetInt64());
}

void CFundamentalDataView2::updateRequiredSamples()
{
    auto *required = FormItem<CConditionEdit>(this, Idc::RequiredResponses);
    auto *rate = FormItem<CConditionEdit>(this, Idc::ResponseRate);
    const bool requiredValid = required->Validate(false);
    // An empty or invalid rate counts as 0 (the box would read an empty text as its minimum).
    const double ratePercent = rate->Validate(false) ? rate->GetDouble() : 0.0;
    // The number is passed along with the result of its check, so RequiredSampleText can tell an
    // invalid entry from a real one. 400 responses with an empty rate arrive as true, 400 and 0.0.
    FormItem<CConditionEdit>(this, Idc::RequiredSamples)
        ->SetText(RequiredSampleText(requiredValid, required->GetInt64(), ratePercent));
}

bool CFundamentalDataView2::onCollectedLeave()
{
    const std::int64_t collected
        = FormItem<CConditionEdit>(this, Idc::ResponsesCollected)->GetInt64();
    auto *usedBox = FormItem<CConditionEdit>(this, Idc::SamplesUsed);
    // Read before the range is narrowed, so that a value above the new count can still be noticed
    // and reported.
    std::int64_t used = usedBox->GetInt64();
    if (used > collected) {
        // Reported as the used box's own message would be, without a beep.
        ConditionEditDefaultError(*usedBox, "入力に用いる標本数を調整しました。");
        used = collected;
    }
    // Set on each pass, not just after an adjustment. With 100 used, a collected count of 80 gives
    // the message, the value 80 and the range 0 to 80; a later count of 120 leaves 80 in place and
    // raises the limit to 120.
    usedBox->SetIntRange64(0, collected);
    usedBox->SetInt64(used);
    usedBox->selectAll();
    // The collected count is accepted in either case; it is the used count that gives way.
    return true;
}

QWidget *CFundamentalDataView2::focusAnchor() const
{
    return FormItem(this, Idc::PopulationGroup);
}

void CFundamentalDataView2::showEvent(QShowEvent *event)
{
    CBxrFormView::showEvent(event);
    // The remembered focus is applied once per load. Clearing it lets a later show without a new
    // load leave the focus alone.
    if (m_focusOnShow != nullptr) {
        m_focusOnShow->setFocus();
        m_focusOnShow = nullptr;
    }
}

namespace {

// The remap table is a flat list of pairs, hence the division by 2: six entries make three pairs.
// The id table is counted by single entries.
const FormHelpIds Help
    = {IddFundamentalDataView2, SamplingHelpIds, static_cast<int>(std::size(SamplingHelpIds)),
       SamplingHelpRemap, static_cast<int>(std::size(SamplingHelpRemap) / 2)};

} // namespace

unsigned CFundamentalDataView2::helpContextAt(const QPoint &point) const
{
    return FormHelpContextAt(this, Help, point);
}

unsigned CFundamentalDataView2::helpContextFor(const QWidget *control) const
{
    return FormHelpContextFor(Help, control);
}
