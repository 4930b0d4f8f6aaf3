/*
 * Operates three figure-entry dialogs as a user would and checks pages, focus, messages and the
 * values that OK leaves in the dialog. The fixture loads one data set and directs the main status
 * bar into a recorder, because a refusal can appear either there or in the dialog's own status
 * line, and the tests tell the two apart. Settings are assigned to a dialog's base part before it
 * is shown modeless. The last test instead lets the time-series runner open its dialog through an
 * installed service, with the user's steps queued before the run.
 */
#include "tests/dialogs/ReportDialogTestSupport.h"

#include "common/BXRApp.h"
#include "common/NumberText.h"
#include "dialogs/DlgPopCentralValue.h"
#include "dialogs/DlgPopRevise.h"
#include "dialogs/DlgTimeSeries.h"
#include "dialogs/ReportDialogs.h"
#include "dialogs/SheetTabCtrl.h"
#include "dialogs/ShtDivision.h"
#include "output/BXROutput.h"
#include "platform/qt/QtServices.h"
#include "reports/TimeSeries.h"
#include "res/ReportDialogControls.h"
#include "tests/support/RecordingHelpService.h"
#include "tests/support/RecordingStatusSink.h"
#include "tests/support/ScriptedMessageService.h"
#include "widgets/ConditionEdit.h"
#include "widgets/SpinButtonCtrl.h"

#include <QTabBar>

#include <memory>

// The population-correction (1228), population-totals (1234) and time-series (1236) dialogs,
// offscreen: the class pages and their count, Enter inside a page, OK's visit of the pages, the
// edits with their limits and where their refusals go, and the estimate handed on by the result
// report.

namespace {

class FigureDialogs : public testing::Test
{
protected:
    FigureDialogs()
    {
        // What goes to the main status bar is collected in m_status.texts; the tests read the
        // latest entry with back(), after making sure that there is one.
        m_app.setStatusSink(&m_status);
        loadFixture(m_calc, "free");
    }

    // Reads the titles from the tab bar itself, so they are checked separately from
    // GetPageCount().
    static std::vector<std::string> tabTitles(CDlgPopRevise &d)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < d.Tabs()->TabBar()->count(); ++i) {
            std::string text;
            EXPECT_TRUE(fromQString(d.Tabs()->TabBar()->tabText(i), text));
            titles.push_back(text);
        }
        return titles;
    }

    // Writes the texts without moving the focus, so no check made on leaving an edit runs and
    // pages behind the current one can be filled too. An empty string leaves the field blank for
    // OK to judge.
    static void fillPage(CShtDivision *page, const char *frequency, const char *value,
                         const char *deviation)
    {
        page->FrequencyEdit()->SetWindowText(frequency);
        page->WtpValueEdit()->SetWindowText(value);
        page->DeviationEdit()->SetWindowText(deviation);
    }

    // Sends a real mouse click to the middle of the tab, so that the page change and the focus
    // change both come from the control's own handling.
    static void clickTab(CDlgPopRevise &d, int index)
    {
        QTabBar *bar = d.Tabs()->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }

    CBXRApp m_app;
    RecordingStatusSink m_status;
    ScriptedMessageService m_messages;
    CBXRCalc m_calc;
};

// An empty value edit that never had the focus is refused at OK, in the main status bar.
void expectEmptyValueRefused(CDialogEx &d, int valueId, const RecordingStatusSink &status)
{
    // The dialog must already be shown with its value edit still blank. The edit never had the
    // focus, so no check on leaving it can have run, and the refusal comes from OK alone.
    clickId(d, IdcCommon::Ok);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.GetFocusId(), valueId);
    ASSERT_FALSE(status.texts.empty());
    EXPECT_EQ(status.texts.back(), "数値を入力してください。");
}

// The settings keep a pointer to calc, so it has to outlive the returned dialog.
std::unique_ptr<CDlgPopRevise> openPopRevise(CBXRCalc &calc)
{
    auto d = std::make_unique<CDlgPopRevise>();
    static_cast<PopReviseSettings &>(*d) = PopReviseSettings(&calc);
    showModeless(*d);
    return d;
}

} // namespace

TEST_F(FigureDialogs, PopReviseTabsFollowTheClassCount)
{
    namespace Id = IdcPopRevise;
    auto d = openPopRevise(m_calc);
    EXPECT_EQ(tabTitles(*d), (std::vector<std::string>{"区分1", "区分2"}));
    EXPECT_EQ(d->ComboGetLBText(Id::Confidence, d->ComboGetCurSel(Id::Confidence)), "95");
    EXPECT_TRUE(d->Tabs()->GetPage(0)->isVisible());
    EXPECT_FALSE(d->Tabs()->GetPage(1)->isVisible());
    auto *spin = d->Item<CSpinButtonCtrl>(Id::ClassCountSpin);
    // Ten steps up from 2 would reach 12, but the count stops at 10.
    for (int i = 0; i < 10; ++i)
        spin->Step(true);
    ASSERT_EQ(d->Tabs()->GetPageCount(), 10);
    EXPECT_EQ(tabTitles(*d).back(), "区分10");
    EXPECT_EQ(d->classCount, 10);
    // Lowering removes the last tabs with their input.
    fillPage(d->Tabs()->GetPage(9), "5", "100", "");
    // Going down to 9 removes the page with index 9, and going up again builds a new one. Its
    // empty frequency shows that the 5 entered before was not kept.
    spin->Step(false);
    spin->Step(true);
    EXPECT_TRUE(d->Tabs()->GetPage(9)->FrequencyEdit()->IsEmpty());
    // Ten steps down from 10 would reach 0, but the count stops at 2.
    for (int i = 0; i < 10; ++i)
        spin->Step(false);
    EXPECT_EQ(d->Tabs()->GetPageCount(), 2);
    // A typed count takes effect when the edit is left, within 2 to 10.
    struct Case
    {
        const char *typed;
        int pages;
    };
    // Each case starts from the count the previous one left. The empty entry comes after 7, so its
    // 2 pages show that a blank count falls to the minimum and does not keep the current one. The
    // edit is rewritten too: a typed 12 reads 10 afterwards.
    const Case cases[] = {{"12", 10}, {"1", 2}, {"7", 7}, {"", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        d->GotoDlgCtrl(Id::ClassCount);
        d->Item<CConditionEdit>(Id::ClassCount)->clear();
        typeText(d->GetDlgItem(Id::ClassCount), q(c.typed));
        QTest::keyClick(d->GetDlgItem(Id::ClassCount), Qt::Key_Tab);
        EXPECT_EQ(d->Tabs()->GetPageCount(), c.pages);
        EXPECT_EQ(d->GetDlgItemText(Id::ClassCount), std::to_string(c.pages));
    }
    // A click on a tab shows its page and gives it the focus.
    clickTab(*d, 1);
    EXPECT_FALSE(d->Tabs()->GetPage(0)->isVisible());
    EXPECT_TRUE(d->Tabs()->GetPage(1)->isVisible());
    EXPECT_TRUE(d->Tabs()->GetPage(1)->FrequencyEdit()->hasFocus());
}

TEST_F(FigureDialogs, PopReviseEnterMovesWithinThePage)
{
    auto d = openPopRevise(m_calc);
    CShtDivision *page = d->Tabs()->GetPage(0);
    page->FrequencyEdit()->setFocus();
    typeText(page->FrequencyEdit(), QStringLiteral("10"));
    QTest::keyClick(page->FrequencyEdit(), Qt::Key_Return);
    EXPECT_TRUE(page->WtpValueEdit()->hasFocus());
    // The value and the deviation are blank here, and Return still moves on from both. Behind the
    // deviation it wraps to the frequency and does not press OK, so the dialog stays open.
    QTest::keyClick(page->WtpValueEdit(), Qt::Key_Return);
    QTest::keyClick(page->DeviationEdit(), Qt::Key_Return);
    EXPECT_TRUE(page->FrequencyEdit()->hasFocus());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(page->isVisible());
    // Escape inside a page still cancels the dialog.
    QTest::keyClick(page->FrequencyEdit(), Qt::Key_Escape);
    EXPECT_EQ(d->result(), IDCANCEL);
}

TEST_F(FigureDialogs, PopReviseOkVisitsThePagesInOrder)
{
    namespace Id = IdcPopRevise;
    auto d = openPopRevise(m_calc);
    d->GotoDlgCtrl(Id::ClassCount);
    d->Item<CConditionEdit>(Id::ClassCount)->clear();
    typeText(d->GetDlgItem(Id::ClassCount), QStringLiteral("3"));
    // OK before the count edit was left: the typed count still takes effect first.
    fillPage(d->Tabs()->GetPage(0), "100", "500", "20");
    fillPage(d->Tabs()->GetPage(1), "", "300", "");
    // Sends OK's notification directly, without moving the focus out of the count edit, so OK
    // itself has to apply the count before it visits the pages.
    d->SendNotify(IdcCommon::Ok, Notify::Clicked);
    ASSERT_EQ(d->Tabs()->GetPageCount(), 3);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->GetDlgItemText(Id::StatusLine),
              "母集団に関する統計の該当度数を入力してください。");
    // Page 0 is complete, while pages 1 and 2 both lack a frequency. The visit stops at the first
    // of them, brings it to the front and beeps once.
    EXPECT_EQ(d->Tabs()->GetCurSel(), 1);
    EXPECT_TRUE(d->Tabs()->GetPage(1)->isVisible());
    EXPECT_TRUE(d->Tabs()->GetPage(1)->FrequencyEdit()->hasFocus());
    EXPECT_EQ(m_messages.beeps(), 1);
    fillPage(d->Tabs()->GetPage(1), "50", "300", "");
    // Page 1 now passes although its deviation is blank. Page 2 has a frequency but no value, so
    // the visit gets one page further and asks for the value.
    fillPage(d->Tabs()->GetPage(2), "30", "", "");
    clickId(*d, IdcCommon::Ok);
    EXPECT_EQ(d->GetDlgItemText(Id::StatusLine), "支払意思額代表値を入力してください。");
    EXPECT_EQ(d->Tabs()->GetCurSel(), 2);
    EXPECT_TRUE(d->Tabs()->GetPage(2)->WtpValueEdit()->hasFocus());
    fillPage(d->Tabs()->GetPage(2), "30", "400", "2.5");
    d->SetDlgItemText(Id::Memo, "補正のメモ");
    clickId(*d, IdcCommon::Ok);
    EXPECT_EQ(d->result(), IDOK);
    // The three lists run in page order and have one entry for each class. The blank deviation of
    // page 1 is read as 0.
    EXPECT_EQ(d->frequencies, (std::vector<double>{100, 50, 30}));
    EXPECT_EQ(d->wtpValues, (std::vector<double>{500, 300, 400}));
    EXPECT_EQ(d->standardDeviations, (std::vector<double>{20, 0, 2.5}));
    EXPECT_EQ(d->memo, "補正のメモ");
    EXPECT_EQ(d->classCount, 3);
}

TEST_F(FigureDialogs, PopRevisePageRefusalsGoToTheStatusLine)
{
    auto d = openPopRevise(m_calc);
    CShtDivision *page = d->Tabs()->GetPage(0);
    page->FrequencyEdit()->setFocus();
    // A frequency of 0 is refused as soon as the edit is left; OK is not needed for it.
    typeText(page->FrequencyEdit(), QStringLiteral("0"));
    QTest::keyClick(page->FrequencyEdit(), Qt::Key_Tab);
    EXPECT_TRUE(page->FrequencyEdit()->hasFocus());
    EXPECT_NE(d->GetDlgItemText(IdcPopRevise::StatusLine), "");
    EXPECT_EQ(m_messages.beeps(), 1);
    // The value edit keeps the default report: the main status bar.
    page->FrequencyEdit()->SetWindowText("1");
    page->WtpValueEdit()->setFocus();
    typeText(page->WtpValueEdit(), QStringLiteral("-"));
    QTest::keyClick(page->WtpValueEdit(), Qt::Key_Tab);
    EXPECT_TRUE(page->WtpValueEdit()->hasFocus());
    ASSERT_FALSE(m_status.texts.empty());
    EXPECT_NE(m_status.texts.back(), "");
}

TEST_F(FigureDialogs, PopCentralValueStartsFromTheDataSetAndTheEstimate)
{
    namespace Id = IdcPopCentralValue;
    // The first number is the value and the second its deviation. The -1.0 is not shown: the
    // deviation edit stays empty in all three cases.
    const double estimate[] = {120.5, -1.0};
    struct Case
    {
        const char *name;
        int mode;
        const double *estimate;
        const char *value;
    };
    // Passing an estimate is not enough to have it used. With mode 0 the value stays empty even
    // when a pointer is given, and with mode 2 it starts at 120.5.
    const Case cases[] = {{"menu", 0, nullptr, ""},
                          {"menu with an estimate", 0, estimate, ""},
                          {"result report", 2, estimate, "120.5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CDlgPopCentralValue d;
        static_cast<PopCentralValueSettings &>(d)
            = PopCentralValueSettings(&m_calc, c.mode, c.estimate);
        showModeless(d);
        EXPECT_EQ(d.GetDlgItemText(Id::PopulationSize), "5200000");
        EXPECT_EQ(d.GetDlgItemText(Id::PopulationUnit), "世帯");
        EXPECT_EQ(d.GetDlgItemText(Id::WtpValue), c.value);
        EXPECT_EQ(d.GetDlgItemText(Id::WtpDeviation), "");
        EXPECT_EQ(d.ComboGetLBText(Id::Confidence, 0), "90");
        EXPECT_EQ(d.ComboGetLBText(Id::Confidence, d.ComboGetCurSel(Id::Confidence)), "95");
    }
}

TEST_F(FigureDialogs, PopCentralValueLimitsAndAnEmptyValue)
{
    namespace Id = IdcPopCentralValue;
    CDlgPopCentralValue d;
    static_cast<PopCentralValueSettings &>(d) = PopCentralValueSettings(&m_calc, 0, nullptr);
    showModeless(d);
    // Has to come first, while the value is still blank; the line after the struct fills it for
    // the rest of the test.
    expectEmptyValueRefused(d, Id::WtpValue, m_status);
    struct Case
    {
        const char *size;
        bool accepted;
    };
    d.Item<CConditionEdit>(Id::WtpValue)->SetWindowText("300");
    // The largest size accepted has fifteen digits, and one more than that is refused. Zero is
    // within the limits.
    const Case cases[] = {{"0", true}, {"999999999999999", true}, {"1000000000000000", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        d.GotoDlgCtrl(Id::PopulationSize);
        d.Item<CConditionEdit>(Id::PopulationSize)->SetWindowText(c.size);
        QTest::keyClick(d.GetDlgItem(Id::PopulationSize), Qt::Key_Tab);
        // A refused size holds the focus, so whether the focus moved on tells whether the size was
        // accepted.
        EXPECT_EQ(d.GetFocusId() != Id::PopulationSize, c.accepted);
    }
    // The last case left a refused size in the edit, which would stop OK, so it is replaced first.
    d.Item<CConditionEdit>(Id::PopulationSize)->SetWindowText("0");
    chooseCombo(d, Id::Confidence, 2);
    clickId(d, Id::Ok);
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.populationSize, 0);
    EXPECT_EQ(d.wtpValue, 300);
    // The deviation was never filled in and reads as 0, not as an error.
    EXPECT_EQ(d.standardDeviation, 0);
    EXPECT_EQ(d.confidenceIndex, 2);
}

TEST_F(FigureDialogs, TimeSeriesTextsRateAndTiming)
{
    namespace Id = IdcTimeSeries;
    struct Case
    {
        const char *name;
        int method, years, months;
        const char *methodText, *periodText;
    };
    // Only the yearly and monthly methods show a period, and a zero month count is left out: 5 and
    // 0 give "5年", while 2 and 6 give "2年6カ月".
    const Case cases[] = {{"lump sum", 0, 0, 0, "一括払い", ""},
                          {"yearly", 1, 5, 0, "年払い", "5年"},
                          {"monthly", 2, 2, 6, "月払い", "2年6カ月"},
                          {"other", 3, 0, 0, "その他", ""}};
    const double estimate[] = {120.5, 8.25};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the dialog is created, because its payment texts come from the data set.
        m_calc.SetPaymentFields(c.method, c.years, c.months, "");
        CDlgTimeSeries d;
        static_cast<TimeSeriesDialogSettings &>(d) = TimeSeriesDialogSettings(&m_calc, 2, estimate);
        showModeless(d);
        EXPECT_EQ(d.GetDlgItemText(Id::PaymentMethod), c.methodText);
        EXPECT_EQ(d.GetDlgItemText(Id::PaymentPeriod), c.periodText);
        EXPECT_EQ(d.GetDlgItemText(Id::WtpValue), "120.5");
        EXPECT_EQ(d.GetDlgItemText(Id::WtpDeviation), "8.25");
        EXPECT_EQ(d.GetDlgItemText(Id::DiscountRate), "4");
        EXPECT_EQ(d.ComboGetLBText(Id::PaymentTiming, 0), "期首");
        EXPECT_EQ(d.ComboGetLBText(Id::PaymentTiming, 2), "期末");
        EXPECT_EQ(d.ComboGetCurSel(Id::PaymentTiming), 0);
    }
}

TEST_F(FigureDialogs, TimeSeriesRateRefusedInTheStatusLine)
{
    namespace Id = IdcTimeSeries;
    struct Case
    {
        const char *rate;
        bool accepted;
    };
    // Both ends of the range 0 to 100 are allowed: 100 passes and 100.5 does not, 0 passes and -1
    // does not.
    const Case cases[] = {{"150", false}, {"100.5", false}, {"100", true},
                          {"0", true},    {"-1", false},    {"2.5", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        // Each case gets a dialog of its own, since an accepted OK closes it and a refused one
        // leaves a message in the status line.
        CDlgTimeSeries d;
        static_cast<TimeSeriesDialogSettings &>(d) = TimeSeriesDialogSettings(&m_calc, 0, nullptr);
        showModeless(d);
        EXPECT_EQ(d.GetDlgItemText(Id::WtpValue), "");
        // Filled in so that only the rate can be refused; a blank value would be reported on its
        // own.
        d.Item<CConditionEdit>(Id::WtpValue)->SetWindowText("1000");
        d.Item<CConditionEdit>(Id::DiscountRate)->SetWindowText(c.rate);
        d.GotoDlgCtrl(Id::DiscountRate);
        const int beeps = m_messages.beeps();
        clickId(d, Id::Ok);
        EXPECT_EQ(d.isVisible(), !c.accepted);
        EXPECT_EQ(d.GetDlgItemText(Id::StatusLine).empty(), c.accepted);
        EXPECT_EQ(m_messages.beeps(), beeps + (c.accepted ? 0 : 1));
        if (c.accepted) {
            EXPECT_EQ(d.GetDiscountRate(), TextToNumber(c.rate));
            EXPECT_EQ(d.GetWtpValue(), 1000);
            EXPECT_EQ(d.GetWtpSd(), 0);
        }
    }
    // The value edit is empty from the menu.
    CDlgTimeSeries d;
    static_cast<TimeSeriesDialogSettings &>(d) = TimeSeriesDialogSettings(&m_calc, 0, nullptr);
    showModeless(d);
    expectEmptyValueRefused(d, Id::WtpValue, m_status);
    // A blank value is reported in the main status bar, while a bad rate goes to the dialog's own
    // status line, which therefore stays empty here.
    EXPECT_EQ(d.GetDlgItemText(Id::StatusLine), "");
}

// F1 on a page's control asks for the page template's context, not the dialog's.
TEST_F(FigureDialogs, HelpOnAPageControlNamesThePageTemplate)
{
    RecordingHelpService help;
    auto d = openPopRevise(m_calc);
    CShtDivision *page = d->Tabs()->GetPage(0);
    page->FrequencyEdit()->setFocus();
    QTest::keyClick(page->FrequencyEdit(), Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 1u);
    // A context id packs two numbers, the template in the upper 16 bits and the control in the
    // lower 16. The page and the dialog have different templates, so the upper half shows which of
    // them answered F1.
    EXPECT_EQ(help.requests[0].contextId, (1287u << 16) | 1230u);
    d->GotoDlgCtrl(IdcPopRevise::Memo);
    QTest::keyClick(d->GetDlgItem(IdcPopRevise::Memo), Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(help.requests[1].contextId, (1228u << 16) | 1109u);
    EXPECT_TRUE(d->isVisible());
}

// The time-series runner opens its dialog through the registered service and reads what OK
// took; Cancel leaves only the title.
TEST_F(FigureDialogs, RunnerOpensTheRegisteredDialog)
{
    namespace Id = IdcTimeSeries;
    QtDialogService service;
    RegisterReportDialogs(service);
    DialogService *previous = installDialogService(&service);
    m_calc.SetPaymentFields(CBXRCalc::PaymentYearly, 3, 0, "");
    // Each run writes to its own output, so the objects counted after the second run can't come
    // from the first.
    CBXROutput cancelled;
    // The steps are queued before RunTimeSeries, which returns only after its modal dialog has
    // closed.
    whenModal([](QWidget *modal) {
        auto *d = dynamic_cast<CDlgTimeSeries *>(modal);
        ASSERT_NE(d, nullptr);
        clickId(*d, Id::Cancel);
    });
    RunTimeSeries(m_calc, cancelled, 0, nullptr);
    EXPECT_EQ(cancelled.GetTitle(), "時系列集計");
    // The title is already there when the dialog is cancelled, but no result objects have been
    // added.
    EXPECT_EQ(cancelled.GetObjectCount(), 0);
    CBXROutput output;
    whenModal([](QWidget *modal) {
        auto *d = dynamic_cast<CDlgTimeSeries *>(modal);
        ASSERT_NE(d, nullptr);
        // Mode 0 without an estimate leaves the value blank, so it has to be entered before OK can
        // succeed.
        d->Item<CConditionEdit>(Id::WtpValue)->SetWindowText("1000");
        clickId(*d, Id::Ok);
    });
    RunTimeSeries(m_calc, output, 0, nullptr);
    EXPECT_GT(output.GetObjectCount(), 0);
    // Puts the previous service back before the local one is destroyed.
    installDialogService(previous);
}
