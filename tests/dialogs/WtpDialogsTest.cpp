// The WTP estimation dialogs without attribute lists: free answer and payment card, Turnbull
// (check boxes interactively, radio buttons for the result report), logistic and Weibull WTP with
// their sub-dialogs, and the technique dialog.
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/DlgLogisticWtp.h"
#include "dialogs/DlgSelectTechnique.h"
#include "dialogs/DlgWeibullWtp.h"
#include "dialogs/DlgWtpFreeCard.h"
#include "dialogs/DlgWtpTurnbull.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

namespace F = IdcWtpFreeCard;
namespace T = IdcWtpTurnbull;

// Each test gets three fresh data sets, one per WTP answer format. The settings records take their
// addresses, so the data sets are members and outlive the dialogs that the test bodies hold as
// locals.
class WtpDialogs : public DialogTest
{
protected:
    void SetUp() override
    {
        makeDataSet(m_free, CBXRCalc::WtpFree, {"性別"});
        makeDataSet(m_single, CBXRCalc::WtpSingle, {"性別"});
        makeDataSet(m_double, CBXRCalc::WtpDouble, {"性別"});
    }

    CBXRCalc m_free;
    CBXRCalc m_single;
    CBXRCalc m_double;
};

// Picks an entry by its visible text, so the index a test finds afterwards comes from the dialog's
// own list. A failed ASSERT leaves only this helper; the calling test runs on with the old
// selection.
void chooseConfidence(CDialogEx &d, int id, const QString &text)
{
    auto *combo = d.Item<QComboBox>(id);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) would silently
    // clear the selection.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
}

// The next control Tab reaches after `w`.
QWidget *nextTabStop(QWidget *w)
{
    // The focus chain is a ring that also holds labels and hidden or disabled widgets. Coming back
    // to `w` means that there is no other stop, and the result is then null.
    for (QWidget *n = w->nextInFocusChain(); n != nullptr && n != w; n = n->nextInFocusChain()) {
        // The policy is a set of bits: StrongFocus contains TabFocus, so a mask is needed where an
        // equality test would miss such controls.
        if ((n->focusPolicy() & Qt::TabFocus) && n->isVisible() && n->isEnabled())
            return n;
    }
    return nullptr;
}

} // namespace

TEST_F(WtpDialogs, FreeCardFlagsStartByModeAndNinetyNineIsIndexTwo)
{
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        auto d = openDialog<CDlgWtpFreeCard>(WtpFreeCardSettings(&m_free, mode));
        // Mode 0 opens with both exclusions ticked, modes 1 and 2 with both clear. Only
        // ExcludeTop10 is clicked below, so mode 0 must end with 1 and 0, the others with 0 and 1.
        const int expected = mode == 0 ? 1 : 0;
        EXPECT_EQ(d->IsDlgButtonChecked(F::ExcludeTop5), expected);
        EXPECT_EQ(d->IsDlgButtonChecked(F::ExcludeTop10), expected);
        EXPECT_EQ(d->ComboGetCurSel(F::Confidence), 1);
        EXPECT_EQ(d->ComboGetLBText(F::Confidence, 0), "90");
        EXPECT_EQ(d->ComboGetLBText(F::Confidence, 2), "99");
        chooseConfidence(*d, F::Confidence, QStringLiteral("99"));
        clickControl(*d, F::ExcludeTop10);
        clickControl(*d, IDOK);
        EXPECT_EQ(d->QDialog::result(), IDOK);
        EXPECT_EQ(d->confidenceIndex, 2);
        EXPECT_EQ(d->exclude5Flag, expected);
        EXPECT_EQ(d->exclude10Flag, 1 - expected);
    }
}

TEST_F(WtpDialogs, InteractiveTurnbullTakesAnyCombinationOfMeans)
{
    // The third argument decides the kind of button: 0 gives check boxes here, while the report
    // test passes 2 and finds radio buttons under the same ids.
    auto d = openDialog<CDlgWtpTurnbull>(WtpTurnbullSettings(&m_double, nullptr, 0, nullptr));
    for (const int id : {T::UpperMean, T::MiddleMean, T::LowerMean})
        EXPECT_NE(d->Item<QCheckBox>(id), nullptr);
    EXPECT_EQ(d->IsDlgButtonChecked(T::LowerMean), 1);
    EXPECT_EQ(d->IsDlgButtonChecked(T::UpperMean) + d->IsDlgButtonChecked(T::MiddleMean), 0);
    clickControl(*d, T::LowerMean);
    std::vector<TurnbullOptions> seen;
    // The handler decides whether OK closes the dialog. The first call leaves one entry in `seen`
    // and returns false, so the dialog stays open; the second leaves two and returns true.
    d->SetOkHandler([&] {
        seen.push_back(d->GetOptions());
        return seen.size() > 1;
    });
    // None at all, then upper and middle at 99 %.
    clickControl(*d, IDOK);
    EXPECT_TRUE(d->isVisible());
    clickControl(*d, T::UpperMean);
    clickControl(*d, T::MiddleMean);
    chooseConfidence(*d, T::Confidence, QStringLiteral("99"));
    clickControl(*d, IDOK);
    EXPECT_FALSE(d->isVisible());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].lowerMeanFlag + seen[0].middleMeanFlag + seen[0].upperMeanFlag, 0);
    EXPECT_EQ(seen[1].lowerMeanFlag, 0);
    EXPECT_EQ(seen[1].middleMeanFlag, 1);
    EXPECT_EQ(seen[1].upperMeanFlag, 1);
    EXPECT_EQ(seen[1].confidenceIndex, 2);
}

TEST_F(WtpDialogs, ReportTurnbullChoosesExactlyOneMean)
{
    WtpTurnbullSettings s(&m_double, nullptr, 2, nullptr);
    // The record asks for the opposite of what the dialog must show, so a dialog that just copied
    // these flags would fail the check of the starting choice.
    s.upperMeanFlag = 1;
    s.lowerMeanFlag = 0;
    auto d = openDialog<CDlgWtpTurnbull>(s);
    std::vector<QWidget *> radios;
    for (const int id : {T::UpperMean, T::MiddleMean, T::LowerMean}) {
        auto *radio = d->Item<QRadioButton>(id);
        ASSERT_NE(radio, nullptr) << id;
        EXPECT_EQ(radio->objectName(), QStringLiteral("id%1").arg(id));
        radios.push_back(radio);
    }
    EXPECT_EQ(d->Item<QRadioButton>(T::UpperMean)->text(), QStringLiteral("上限平均値を出力(&U)"));
    // The lower mean is chosen, whatever the record held.
    EXPECT_EQ(d->IsDlgButtonChecked(T::LowerMean), 1);
    EXPECT_EQ(d->IsDlgButtonChecked(T::UpperMean), 0);
    // The tab order is the check boxes' own.
    EXPECT_EQ(nextTabStop(radios[0]), radios[1]);
    EXPECT_EQ(nextTabStop(radios[1]), radios[2]);
    EXPECT_EQ(nextTabStop(radios[2]), d->GetDlgItem(T::Confidence));
    clickControl(*d, T::MiddleMean);
    EXPECT_EQ(d->IsDlgButtonChecked(T::LowerMean), 0);
    EXPECT_EQ(d->IsDlgButtonChecked(T::MiddleMean), 1);
    // A chosen radio stays chosen when clicked again.
    clickControl(*d, T::MiddleMean);
    EXPECT_EQ(d->IsDlgButtonChecked(T::MiddleMean), 1);
    clickControl(*d, IDOK);
    EXPECT_EQ(d->QDialog::result(), IDOK);
    EXPECT_EQ(d->lowerMeanFlag + d->middleMeanFlag + d->upperMeanFlag, 1);
    EXPECT_EQ(d->middleMeanFlag, 1);
}

TEST_F(WtpDialogs, LogisticWtpLocksTheSingleBoundedCheckForSingleBoundedData)
{
    struct Case
    {
        const char *name;
        CBXRCalc *calc;
        int checked;
        bool enabled;
    };
    const Case cases[] = {{"single-bounded", &m_single, 1, false},
                          {"double-bounded", &m_double, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LogisticWtpSettings s(c.calc, nullptr, nullptr);
        // The record starts with the reverse of the expected tick: 0 for single-bounded data, 1
        // for double-bounded. A dialog that took the tick from the record would fail both cases.
        s.singleBoundedFlag = 1 - c.checked;
        auto d = openDialog<CDlgLogisticWtp>(s);
        EXPECT_EQ(d->IsDlgButtonChecked(IdcLogisticWtp::SingleBounded), c.checked);
        EXPECT_EQ(d->IsDlgItemEnabled(IdcLogisticWtp::SingleBounded), c.enabled);
        EXPECT_FALSE(d->IsDlgItemEnabled(IdcLogisticWtp::SelectTechnique));
    }
}

TEST_F(WtpDialogs, LogisticWtpPassesTheCheckToTheInitialValuesAndTheEstimation)
{
    LogisticWtpSettings s(&m_double, nullptr, nullptr);
    std::vector<int> flags;
    // While this is false the handler reports failure, which must leave the dialog open for
    // another try.
    bool succeed = false;
    // The handler sees the edited record as its base type. The cast to a reference throws
    // std::bad_cast if the record is of another type.
    const DialogOkHandler onOk = [&](DialogRecord &edited) {
        const auto &r = dynamic_cast<const LogisticWtpSettings &>(edited);
        flags.push_back(r.BuildEstimationParams().singleBoundedFlag);
        EXPECT_EQ(r.bidInitialValue, -0.5);
        return succeed;
    };
    // runDialog returns only once the dialog is closed, so the user's steps have to be registered
    // before it starts. The same holds for the initial value dialog: its steps are registered
    // inside these, ahead of the click that opens it.
    onNextModal([&](CDialogEx &d) {
        clickControl(d, IdcLogisticWtp::SingleBounded);
        onNextModal([](CDialogEx &v) {
            // Ticked: treated as single-bounded, but in WTP estimation the bid stays editable.
            EXPECT_TRUE(v.IsDlgItemEnabled(IdcSetInitialValueLogistic::SecondValue));
            EXPECT_FALSE(v.IsDlgItemEnabled(IdcSetInitialValueLogistic::ValueGrid));
            typeAndLeave(v.Item<CConditionEdit>(IdcSetInitialValueLogistic::SecondValue),
                         QStringLiteral("-0.5"));
            clickControl(v, IDOK);
        });
        clickControl(d, IdcLogisticWtp::InitialValues);
        clickControl(d, IDOK);
        EXPECT_TRUE(d.isVisible());
        succeed = true;
        clickControl(d, IDOK);
    });
    EXPECT_EQ(dialogService().runDialog(IddLogisticWtp, s, onOk), IDOK);
    // One entry for each press of OK: the tick must survive the failed first attempt.
    EXPECT_EQ(flags, (std::vector<int>{1, 1}));
    EXPECT_EQ(s.singleBoundedFlag, 1);
    EXPECT_EQ(s.bidInitialValue, -0.5);
}

TEST_F(WtpDialogs, TechniqueDialogShowsMinusOneClearAndStoresTheChoice)
{
    SelectTechniqueSettings none;
    auto d = openDialog<CDlgSelectTechnique>(none);
    EXPECT_EQ(d->IsDlgButtonChecked(IdcSelectTechnique::Technique0), 0);
    EXPECT_EQ(d->IsDlgButtonChecked(IdcSelectTechnique::Technique1), 0);
    clickControl(*d, IdcSelectTechnique::Technique0);
    clickControl(*d, IDOK);
    EXPECT_EQ(d->technique, 0);
}

TEST_F(WtpDialogs, WeibullWtpTechniqueResetsTheSquaredSigma)
{
    auto dialog = openDialog<CDlgWeibullWtp>(WeibullWtpSettings(&m_double, nullptr, nullptr));
    CDlgWeibullWtp &d = *dialog;
    EXPECT_EQ(d.technique, 1);
    // Technique 0, then sigma entered squared in the options.
    onNextModal([](CDialogEx &t) {
        EXPECT_EQ(t.IsDlgButtonChecked(IdcSelectTechnique::Technique1), 1);
        clickControl(t, IdcSelectTechnique::Technique0);
        clickControl(t, IDOK);
    });
    clickControl(d, IdcWeibullWtp::SelectTechnique);
    EXPECT_EQ(d.technique, 0);
    onNextModal([](CDialogEx &o) {
        // The squared form is on offer after the switch to technique 0; the last step of this test
        // finds it disabled under technique 1.
        EXPECT_TRUE(o.IsDlgItemEnabled(IdcOptionWeibull::SigmaSquared));
        clickControl(o, IdcOptionWeibull::SigmaSquared);
        clickControl(o, IDOK);
    });
    clickControl(d, IdcWeibullWtp::Options);
    EXPECT_EQ(d.sigmaSquaredFlag, 1);
    onNextModal([](CDialogEx &v) {
        EXPECT_EQ(v.GetDlgItemText(IdcSetInitialValueWeibull::SecondLabel),
                  "シグマ（σ：正の実数）(&S):");
        clickControl(v, IDCANCEL);
    });
    clickControl(d, IdcWeibullWtp::InitialValues);
    // Cancel in the technique dialog changes nothing; the linearised function resets.
    onNextModal([](CDialogEx &t) {
        clickControl(t, IdcSelectTechnique::Technique1);
        clickControl(t, IDCANCEL);
    });
    clickControl(d, IdcWeibullWtp::SelectTechnique);
    EXPECT_EQ(d.sigmaSquaredFlag, 1);
    onNextModal([](CDialogEx &t) {
        clickControl(t, IdcSelectTechnique::Technique1);
        clickControl(t, IDOK);
    });
    clickControl(d, IdcWeibullWtp::SelectTechnique);
    EXPECT_EQ(d.technique, 1);
    // Taking technique 1 clears the flag that technique 0 had allowed, and the options dialog
    // below must show the plain sigma chosen.
    EXPECT_EQ(d.sigmaSquaredFlag, 0);
    onNextModal([](CDialogEx &o) {
        EXPECT_FALSE(o.IsDlgItemEnabled(IdcOptionWeibull::SigmaSquared));
        EXPECT_EQ(o.IsDlgButtonChecked(IdcOptionWeibull::SigmaAsEntered), 1);
    });
    clickControl(d, IdcWeibullWtp::Options);
}
