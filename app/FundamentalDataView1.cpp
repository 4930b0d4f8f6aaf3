/*
 * Moves the survey overview between the data set and the form's controls, and keeps the payment
 * controls enabled to suit the chosen method. OnInitialUpdate sets limits and ranges once; after
 * that the base class calls LoadFromCalc before showing the screen and StoreToCalc before hiding
 * it or forwarding a command. m_paymentMethod and m_format mirror the radio buttons and the combo
 * box between these calls: the first drives the enabling, the second lets a refused format change
 * be undone.
 */
#include "app/FundamentalDataView1.h"

#include "app/FormScreen.h"
#include "app/core/FundamentalDataRules.h"
#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "platform/core/MessageService.h"
#include "platform/qt/WindowHelpers.h"
#include "res/DialogIds.h"
#include "res/ScreenControls.h"
#include "widgets/ComboBoxPlus.h"
#include "platform/qt/FocusGuard.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DialogEx.h"
#include "widgets/SpinButtonCtrl.h"
#include "widgets/WindowText.h"

#include "ui_FundamentalDataView1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace Idc = IdcFundamentalDataView1;

namespace {

// Shared by all instances: setupControls writes the size and the static GetFormSize reads it
// without needing a screen object.
int g_formWidth = 0;
int g_formHeight = 0;

// A button's position here is the payment method number exchanged with the data set, so the order
// has to agree with the CBXRCalc::Payment constants.
const int PaymentRadios[] = {Idc::LumpSum, Idc::Yearly, Idc::Monthly, Idc::OtherPayment};

} // namespace

CFundamentalDataView1::CFundamentalDataView1(ScreenHost &host, QWidget *parent)
    : CBxrFormView(IddFundamentalDataView1, 0, host, parent)
    , m_ui(std::make_unique<Ui::FundamentalDataView1>())
{
    m_ui->setupUi(this);
    ApplyDialogFont(this);
    BindSpinBuddies(this);
    // The filter watches the widgets that exist now, so it has to follow setupUi. The form is its
    // parent and deletes it.
    new EnterAsTab(this, [this] { focusNextChild(); });
    for (int id : PaymentRadios) {
        // clicked is not emitted by setChecked, so loading the radio buttons does not run the
        // handler; LoadFromCalc updates the controls itself.
        connect(FormItem<QRadioButton>(this, id), &QRadioButton::clicked, this,
                [this] { onPaymentMethodClicked(); });
    }
    connect(FormItem<QCheckBox>(this, Idc::NoPaymentPeriod), &QCheckBox::clicked, this,
            [this] { updatePaymentControls(); });
    // activated reports a choice by the user and not setCurrentIndex, so neither loading nor
    // restoring a format raises the question.
    connect(FormItem<QComboBox>(this, Idc::AnswerFormat), &QComboBox::activated, this,
            [this] { onAnswerFormatChosen(); });
}

CFundamentalDataView1::~CFundamentalDataView1() = default;

void CFundamentalDataView1::GetFormSize(int &width, int &height)
{
    width = g_formWidth;
    height = g_formHeight;
}

void CFundamentalDataView1::OnInitialUpdate()
{
    if (m_initialised)
        return;
    setupControls();
    m_initialised = true;
}

void CFundamentalDataView1::setupControls()
{
    FormItem<CConditionEdit>(this, Idc::SurveyName)->SetLimitText(100);
    FormItem<CConditionEdit>(this, Idc::SurveyOrganisation)->SetLimitText(100);
    for (int id : {Idc::SurveyMethod, Idc::PaymentVehicle}) {
        auto *combo = FormItem<CComboBoxPlus>(this, id);
        // Text typed into these boxes stays in the edit field and is not added to the list on
        // Enter.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->LimitText(20);
    }
    auto *years = FormItem<CConditionEdit>(this, Idc::Years);
    years->SetIntegerMode(0);
    years->SetIntRange(0, 9999);
    auto *months = FormItem<CConditionEdit>(this, Idc::Months);
    months->SetIntegerMode(0);
    // Months stop at 11 because full years belong in the years box: 18 months are entered as 1
    // year and 6 months. The spin button below has to keep the same range as its box.
    months->SetIntRange(0, 11);
    FormItem<CSpinButtonCtrl>(this, Idc::YearsSpin)->SetRange(0, 9999);
    FormItem<CSpinButtonCtrl>(this, Idc::MonthsSpin)->SetRange(0, 11);
    FormItem<CConditionEdit>(this, Idc::OtherPaymentText)->SetLimitText(20);
    DateBinding::Prepare(FormItem<QDateEdit>(this, Idc::PeriodFrom));
    DateBinding::Prepare(FormItem<QDateEdit>(this, Idc::PeriodTo));
    updatePaymentControls();
    const QWidget *frame = FormItem(this, Idc::FormFrame);
    g_formWidth = frame->width();
    g_formHeight = frame->height();
}

int CFundamentalDataView1::radioIndex() const
{
    for (int k = 0; k < 4; ++k) {
        // The result is the position in PaymentRadios, or -1 when no button is checked;
        // StoreToCalc then leaves the stored payment method alone.
        if (FormItem<QRadioButton>(this, PaymentRadios[k])->isChecked())
            return k;
    }
    return -1;
}

void CFundamentalDataView1::setRadioIndex(int index)
{
    for (int k = 0; k < 4; ++k)
        FormItem<QRadioButton>(this, PaymentRadios[k])->setChecked(k == index);
}

void CFundamentalDataView1::LoadFromCalc()
{
    CBXRCalc *data = calc();
    // Before the data set has arrived with hint 0 there is nothing to load, and the controls stay
    // as they are.
    if (data == nullptr)
        return;
    // At activation the form is still hidden during loading, so the control is also remembered and
    // showEvent sets the focus again once the form appears.
    m_focusOnShow = FormItem(this, Idc::SurveyName);
    m_focusOnShow->setFocus();
    FormItem<CConditionEdit>(this, Idc::SurveyName)->SetText(data->GetSurveyName());
    FormItem<CConditionEdit>(this, Idc::SurveyOrganisation)->SetText(data->GetSurveyOrganisation());
    OleDate from, to;
    data->GetSurveyPeriod(from, to);
    SetWindowTextFromString(FormItem(this, Idc::SurveyMethod), data->GetSurveyMethod());
    // Remembered together with the combo box, so that a refused first change returns to the loaded
    // format.
    m_format = data->GetWtpType();
    FormItem<QComboBox>(this, Idc::AnswerFormat)->setCurrentIndex(m_format);
    SetWindowTextFromString(FormItem(this, Idc::PaymentVehicle), data->GetPaymentVehicle());
    m_paymentMethod = data->GetPaymentMethod();
    FormItem<CConditionEdit>(this, Idc::Years)->SetInt(data->GetPaymentYears());
    FormItem<CConditionEdit>(this, Idc::Months)->SetInt(data->GetPaymentMonths());
    FormItem<CConditionEdit>(this, Idc::OtherPaymentText)->SetText(data->GetPaymentOtherText());
    FormItem<QCheckBox>(this, Idc::NoPaymentPeriod)->setChecked(data->GetNoPaymentPeriod() != 0);
    setRadioIndex(m_paymentMethod);
    m_from.Load(FormItem<QDateEdit>(this, Idc::PeriodFrom), from);
    m_to.Load(FormItem<QDateEdit>(this, Idc::PeriodTo), to);
    // Has to come after m_paymentMethod and the check box are set, since the control states are
    // computed from these two.
    updatePaymentControls();
}

void CFundamentalDataView1::StoreToCalc()
{
    CBXRCalc *data = calc();
    if (data == nullptr)
        return;
    // Read afresh from the buttons, because the switch below decides by it which payment values
    // are stored.
    m_paymentMethod = radioIndex();
    data->SetSurveyName(FormItem<CConditionEdit>(this, Idc::SurveyName)->GetText());
    data->SetSurveyOrganisation(FormItem<CConditionEdit>(this, Idc::SurveyOrganisation)->GetText());
    data->SetSurveyPeriod(m_from.Store(FormItem<QDateEdit>(this, Idc::PeriodFrom)),
                          m_to.Store(FormItem<QDateEdit>(this, Idc::PeriodTo)));
    data->SetSurveyMethod(GetWindowTextString(FormItem(this, Idc::SurveyMethod)));
    const int selection = FormItem<QComboBox>(this, Idc::AnswerFormat)->currentIndex();
    // The setter is called just for a real change, so storing an untouched form does not set the
    // format again.
    if (selection != data->GetWtpType())
        data->SetWtpType(selection);
    data->SetPaymentVehicle(GetWindowTextString(FormItem(this, Idc::PaymentVehicle)));
    auto *years = FormItem<CConditionEdit>(this, Idc::Years);
    // Only the values belonging to the chosen method are handed over. With yearly payment and 5 in
    // the years box, SetPaymentYearly(5) is called, and whatever the months box or the
    // other-payment text holds is not stored.
    switch (m_paymentMethod) {
    case CBXRCalc::PaymentLumpSum:
        data->SetPaymentLumpSum();
        break;
    case CBXRCalc::PaymentYearly:
        data->SetPaymentYearly(years->GetInt());
        break;
    case CBXRCalc::PaymentMonthly:
        data->SetPaymentMonthly(years->GetInt(),
                                FormItem<CConditionEdit>(this, Idc::Months)->GetInt());
        break;
    case CBXRCalc::PaymentOther:
        data->SetPaymentOther(FormItem<CConditionEdit>(this, Idc::OtherPaymentText)->GetText());
        break;
    default:
        break;
    }
    // Stored for every method, even while the check box is disabled.
    data->SetNoPaymentPeriod(FormItem<QCheckBox>(this, Idc::NoPaymentPeriod)->isChecked() ? 1 : 0);
}

void CFundamentalDataView1::updatePaymentControls()
{
    // The rule itself lies in GetPaymentControlStates; here each box is enabled or disabled
    // together with its spin button and label, so that they cannot disagree.
    const PaymentControlStates s = GetPaymentControlStates(
        m_paymentMethod, FormItem<QCheckBox>(this, Idc::NoPaymentPeriod)->isChecked());
    EnableFormItems(this, {Idc::PaymentPeriodLabel}, s.periodLabel);
    EnableFormItems(this, {Idc::Years, Idc::YearsSpin, Idc::YearsLabel}, s.years);
    EnableFormItems(this, {Idc::Months, Idc::MonthsSpin, Idc::MonthsLabel}, s.months);
    EnableFormItems(this, {Idc::NoPaymentPeriod}, s.noPeriod);
    EnableFormItems(this, {Idc::OtherPaymentText}, s.otherText);
}

void CFundamentalDataView1::onPaymentMethodClicked()
{
    // The mirror has to be refreshed first, or the controls would be enabled for the previous
    // method.
    m_paymentMethod = radioIndex();
    updatePaymentControls();
}

void CFundamentalDataView1::onAnswerFormatChosen()
{
    auto *combo = FormItem<QComboBox>(this, Idc::AnswerFormat);
    const CBXRCalc *data = calc();
    // The combo box already shows the new choice when the question is asked, and any answer but
    // Yes puts the old one back. If format 1 was shown and the user picks 2, a No returns both the
    // combo box and m_format to 1, while a Yes leaves 2 in both. The data set itself changes
    // later, in StoreToCalc.
    if (data != nullptr && NeedsAnswerFormatQuestion(*data, combo->currentIndex())
        && AskYesNoDefaultNo(AnswerFormatQuestion) != IDYES)
        combo->setCurrentIndex(m_format);
    m_format = combo->currentIndex();
}

QWidget *CFundamentalDataView1::focusAnchor() const
{
    return FormItem(this, Idc::FormFrame);
}

void CFundamentalDataView1::showEvent(QShowEvent *event)
{
    CBxrFormView::showEvent(event);
    // Cleared after use, so that showing the form again without a new load leaves the focus where
    // the user had it.
    if (m_focusOnShow != nullptr) {
        m_focusOnShow->setFocus();
        m_focusOnShow = nullptr;
    }
}

namespace {

// The remap table is a flat list of from and to ids, hence the division by two: 6 numbers make 3
// pairs.
const FormHelpIds Help
    = {IddFundamentalDataView1, OverviewHelpIds, static_cast<int>(std::size(OverviewHelpIds)),
       OverviewHelpRemap, static_cast<int>(std::size(OverviewHelpRemap) / 2)};

} // namespace

// Replaces the base class's hit test, which passes no remap pairs; both help methods share the
// Help table so that a point and a focused control give matching contexts.
unsigned CFundamentalDataView1::helpContextAt(const QPoint &point) const
{
    return FormHelpContextAt(this, Help, point);
}

unsigned CFundamentalDataView1::helpContextFor(const QWidget *control) const
{
    return FormHelpContextFor(Help, control);
}
