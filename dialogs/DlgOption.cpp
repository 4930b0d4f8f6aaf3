/*
 * Shows and reads back the estimation options that four dialogs share. The base class reaches the
 * settings through the virtual Options(), which each subclass answers with itself, so values go
 * straight into the subclass's own settings part. OnInitDialog sets rules and values and then lets
 * the subclass switch controls off; OnOK tests the cuts, copies the fields and hands over to
 * CDialogEx::OnOK, whose refusal shows as a result other than IDOK. Controls that are switched off
 * are still read on OK, so the values they hold count.
 */
#include "dialogs/DlgOption.h"

#include "platform/core/MessageService.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"

#include "ui_DlgOptionLogistic.h"
#include "ui_DlgOptionLogit.h"
#include "ui_DlgOptionTobit.h"
#include "ui_DlgOptionWeibull.h"

#include <QLineEdit>

#include <limits>

namespace {

// The ids are the same in the four templates.
namespace Id = IdcOptionLogistic;

constexpr double Largest = std::numeric_limits<double>::max();

const char OddIntervals[] = "偶数値を入力してください。";
const char CutsOutOfOrder[] = "裾きり点には頭きり点よりも大きな数値を設定してください。";

} // namespace

// No controls exist at this point: the subclass constructor builds its own form after this one has
// run. Edit can therefore be used only once that form is set up, and the edits get their rules in
// OnInitDialog.
CDlgOption::CDlgOption(unsigned templateId, QWidget *parent)
    : CDialogEx(templateId, parent)
{}

CConditionEdit *CDlgOption::Edit(int id) const
{
    return Item<CConditionEdit>(id);
}

// Only the enabled state changes. The control keeps its value, which readFields stores like the
// others.
void CDlgOption::Disable(std::initializer_list<int> ids)
{
    for (const int id : ids)
        EnableDlgItem(id, false);
}

std::string CDlgOption::GetStatusText() const
{
    return GetDlgItemText(Id::StatusLine);
}

bool CDlgOption::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    const OptionSettings &values = Options();
    CConditionEdit *iterations = Edit(Id::IterationLimit);
    iterations->SetIntegerMode(0);
    iterations->SetIntRange(1, 500);
    iterations->SetInt(values.iterationLimit);
    CConditionEdit *scale = Edit(Id::BidScale);
    scale->SetRealMode(0);
    // The lower bound keeps zero and negative scales out, while the upper end is the largest
    // double and so no practical limit.
    scale->SetDoubleRange(1e-6, Largest);
    scale->SetDouble(values.bidScale);
    const std::pair<int, double> cuts[] = {{Id::LowerTruncation, values.lowerCut},
                                           {Id::UpperTruncation, values.upperCut}};
    // A range can only bound each cut by itself, here from 0 upwards. How the two relate to each
    // other is left to CheckCuts.
    for (const auto &[id, value] : cuts) {
        CConditionEdit *cut = Edit(id);
        cut->SetRealMode(0);
        cut->SetDoubleRange(0.0, Largest);
        cut->SetDouble(value);
    }
    CConditionEdit *intervals = Edit(Id::SubIntervals);
    intervals->SetIntegerMode(0);
    // The range is in place before the value is set, so a stored 0 is raised to 2, the smallest
    // even count.
    intervals->SetIntRange(2, 2147483647);
    intervals->SetInt(values.simpsonIntervals);
    // Simpson's rule takes sub-intervals in pairs, so their number must be even. The range alone
    // would let 101 through; this handler refuses it and supplies the message.
    intervals->SetValidateHandler([](CConditionEdit &edit, QWidget *, std::string &message) {
        if (edit.GetInt64() % 2 == 0)
            return true;
        message = OddIntervals;
        return false;
    });
    for (const int id : {Id::IterationLimit, Id::BidScale, Id::LowerTruncation,
                         Id::UpperTruncation, Id::SubIntervals}) {
        Edit(id)->SetErrorHandler(StatusLineReporter(Id::StatusLine));
        Edit(id)->SetReportBeep(false);
    }
    CheckDlgButton(Id::ConstantTerm, values.constantFlag);
    // A mode other than 0 and 1 checks neither radio, and readFields turns an empty choice back
    // into -1, so an unset mode of -1 survives opening and OK unchanged.
    CheckRadioButton(Id::SigmaAsEntered, Id::SigmaSquared,
                     values.sigmaInputMode == 0   ? Id::SigmaAsEntered
                     : values.sigmaInputMode == 1 ? Id::SigmaSquared
                                                  : -1);
    // Has to come last, since a subclass may replace what was just set up, as the Weibull dialog
    // does with the sub-interval text.
    SwitchOffControls();
    return true;
}

// The comparison is strict: an upper cut of 100 over a lower cut of 100 is refused, 101 over 100
// passes. The caller must stop on false, as the message and the focus are already set.
bool CDlgOption::CheckCuts(bool selectText)
{
    if (Edit(Id::UpperTruncation)->GetDouble() > Edit(Id::LowerTruncation)->GetDouble())
        return true;
    SetStatusLine(Id::StatusLine, CutsOutOfOrder, false);
    if (selectText) {
        GotoDlgCtrl(Id::UpperTruncation);
    } else {
        // Deselecting follows the focus change, so that a selection made on gaining the focus is
        // removed as well.
        Edit(Id::UpperTruncation)->setFocus(Qt::OtherFocusReason);
        Edit(Id::UpperTruncation)->deselect();
    }
    return false;
}

// Overwrites the settings without checks of its own, so it runs only after CheckCuts has passed.
void CDlgOption::readFields()
{
    OptionSettings &values = Options();
    const int sigma = GetCheckedRadioButton(Id::SigmaAsEntered, Id::SigmaSquared);
    values.sigmaInputMode = sigma == Id::SigmaAsEntered ? 0 : sigma == Id::SigmaSquared ? 1 : -1;
    values.iterationLimit = Edit(Id::IterationLimit)->GetInt();
    values.simpsonIntervals = Edit(Id::SubIntervals)->GetInt();
    values.bidScale = Edit(Id::BidScale)->GetDouble();
    values.lowerCut = Edit(Id::LowerTruncation)->GetDouble();
    values.upperCut = Edit(Id::UpperTruncation)->GetDouble();
    values.constantFlag = IsDlgButtonChecked(Id::ConstantTerm);
}

void CDlgOption::OnOK()
{
    if (!CheckCuts(true))
        return;
    readFields();
    // The result is cleared first so that the test after the call speaks of this attempt: it is
    // IDOK only when the dialog was accepted now, and a value left from before cannot hide a
    // refusal.
    setResult(0);
    CDialogEx::OnOK();
    // The OK handler refused: its reason in the status line.
    if (result() != IDOK && !Options().statusText.empty())
        SetStatusLine(Id::StatusLine, Options().statusText, false);
}

// --- 1199 -------------------------------------------------------------------------------------

CDlgOptionLogistic::CDlgOptionLogistic(QWidget *parent)
    : CDlgOption(IddOptionLogistic, parent)
{
    Ui::DlgOptionLogistic().setupUi(this);
}

CDlgOptionLogistic::~CDlgOptionLogistic() = default;

// The regression form radios belong to this template alone, so they are set here and not with the
// shared controls. A form other than 0 and 1 leaves both unchecked.
bool CDlgOptionLogistic::OnInitDialog()
{
    CDlgOption::OnInitDialog();
    CheckRadioButton(IdcOptionLogistic::BidAsIs, IdcOptionLogistic::BidLogarithm,
                     regressionForm == 0   ? IdcOptionLogistic::BidAsIs
                     : regressionForm == 1 ? IdcOptionLogistic::BidLogarithm
                                           : -1);
    return true;
}

// The form has to be stored before the base class's OnOK, because the OK handler runs from there.
// If the cut test refuses, the radios still show the choice and the next OK reads it again.
void CDlgOptionLogistic::OnOK()
{
    const int form = GetCheckedRadioButton(IdcOptionLogistic::BidAsIs, IdcOptionLogistic::BidLogarithm);
    regressionForm = form == IdcOptionLogistic::BidAsIs        ? 0
                     : form == IdcOptionLogistic::BidLogarithm ? 1
                                                               : -1;
    CDlgOption::OnOK();
}

void CDlgOptionLogistic::SwitchOffControls()
{
    Disable({Id::SigmaGroup, Id::SigmaAsEntered, Id::SigmaSquared});
    if (bidScaleEnabled == 0)
        Disable({Id::BidScaleLabel, Id::BidScaleHint, Id::BidScale});
}

// --- 1198 -------------------------------------------------------------------------------------

CDlgOptionLogit::CDlgOptionLogit(QWidget *parent)
    : CDlgOption(IddOptionLogit, parent)
{
    Ui::DlgOptionLogit().setupUi(this);
}

CDlgOptionLogit::~CDlgOptionLogit() = default;

// The cuts are switched off but still take part in the cut test on OK, so the settings have to
// come in with an upper cut greater than the lower one.
void CDlgOptionLogit::SwitchOffControls()
{
    Disable({Id::BidScaleLabel, Id::BidScaleHint, Id::BidScale, Id::LowerTruncationLabel,
             Id::LowerTruncation, Id::UpperTruncationLabel, Id::UpperTruncation, Id::SigmaGroup,
             Id::SigmaAsEntered, Id::SigmaSquared});
}

// --- 1288 -------------------------------------------------------------------------------------

CDlgOptionTobit::CDlgOptionTobit(QWidget *parent)
    : CDlgOption(IddOptionTobit, parent)
{
    Ui::DlgOptionTobit().setupUi(this);
}

CDlgOptionTobit::~CDlgOptionTobit() = default;

// As in the logit dialog, the disabled cuts are still tested and stored. The constant flag is read
// back from its disabled box.
void CDlgOptionTobit::SwitchOffControls()
{
    Disable({Id::LowerTruncationLabel, Id::LowerTruncation, Id::UpperTruncationLabel,
             Id::UpperTruncation, Id::ConstantTerm});
}

// --- 1291 -------------------------------------------------------------------------------------

CDlgOptionWeibull::CDlgOptionWeibull(QWidget *parent)
    : CDlgOption(IddOptionWeibull, parent)
{
    Ui::DlgOptionWeibull().setupUi(this);
}

CDlgOptionWeibull::~CDlgOptionWeibull() = default;

void CDlgOptionWeibull::SwitchOffControls()
{
    Disable({Id::BidScaleLabel, Id::BidScaleHint, Id::BidScale});
    // Without truncation there is nothing to integrate between cuts, so the sub-intervals go off
    // together with them.
    if (truncationEnabled == 0) {
        Disable({Id::LowerTruncationLabel, Id::LowerTruncation, Id::UpperTruncationLabel,
                 Id::UpperTruncation, Id::SubIntervals, Id::SubIntervalsLabel,
                 Id::SubIntervalsHint});
        // The window text alone: the box's value stays the clamped one, which OK stores.
        static_cast<QLineEdit *>(Edit(Id::SubIntervals))->setText(QStringLiteral("0"));
    }
    if (sigmaEnabled == 0)
        Disable({Id::SigmaGroup, Id::SigmaAsEntered, Id::SigmaSquared});
    // The constant check runs opposite to the cuts: with truncation the cuts can be edited and the
    // constant is locked, without it the constant is free and the cuts are locked.
    if (truncationEnabled != 0)
        Disable({Id::ConstantTerm});
}

// The base class tests the cuts again. This earlier test only decides how a refusal looks, with
// the text left unselected; values that pass here pass there too.
void CDlgOptionWeibull::OnOK()
{
    if (truncationEnabled != 0 && !CheckCuts(false))
        return;
    CDlgOption::OnOK();
}
