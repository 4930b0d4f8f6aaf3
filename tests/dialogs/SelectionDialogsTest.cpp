/*
 * Drives the report and statistics dialogs through their controls and reads the outcome from the
 * settings record that a dialog also is. The tests of a single dialog copy a fresh record into it,
 * show it modeless, click rows and buttons, and compare lists, enabled buttons and the record's
 * fields after OK. Warnings and sub-dialogs go to scripted services, whose expected message or
 * answer has to be queued before the click that calls for it. One test instead runs the registered
 * dialogs modally through the Qt dialog service. Data comes from a fixture per answer format or
 * from nine generated attributes.
 */
#include "tests/dialogs/ReportDialogTestSupport.h"

#include "dialogs/DlgAutoExecute.h"
#include "dialogs/DlgAveSelectAttribute.h"
#include "dialogs/DlgCalcCorrelation.h"
#include "dialogs/DlgChi2Test.h"
#include "dialogs/DlgCompareDataset.h"
#include "dialogs/DlgCompareLikelihood.h"
#include "dialogs/DlgCompareWtpTurnbull.h"
#include "dialogs/DlgDoCrossTabulation.h"
#include "dialogs/DlgFundamentalConfirm.h"
#include "dialogs/DlgMakeFrequency.h"
#include "dialogs/DlgPopCentralValue.h"
#include "dialogs/DlgPopRevise.h"
#include "dialogs/DlgSelectExcept.h"
#include "dialogs/DlgSetDivisionCode.h"
#include "dialogs/DlgSetDivisionValue.h"
#include "dialogs/DlgTimeSeries.h"
#include "dialogs/ReportDialogs.h"
#include "platform/qt/QtServices.h"
#include "reports/DivisionValue.h"
#include "reports/SelectExceptSettings.h"
#include "reports/SetDivisionSettings.h"
#include "res/ReportDialogControls.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/SurveyBuilder.h"

#include <QComboBox>
#include <QFontInfo>

#include <memory>

// The result-report and basic-data dialogs and the four basic-statistics dialogs on their
// selection bases: what each format's data set offers, the moves, the enable tables, the
// preselection by mode, the sub-dialogs they open through the dialog service, and OK's results.

namespace {

// The warning for two selected attributes, the same for exclusions and divisions; SelectOne is the
// text when entries exist but none is selected.
const std::string OneAttribute
    = "設定は一属性ごとに行います。「選択された属性」ボックスから属性を１つ選択してください。";
const std::string SelectOne = "「選択された属性」ボックスから属性を１つ選択してください。";

// Keeps the order of the indexes, so a comparison with a list box checks the order as well as the
// names.
std::vector<std::string> attributeNames(const CBXRCalc &calc, const std::vector<int> &indexes)
{
    std::vector<std::string> names;
    for (const int i : indexes)
        names.push_back(calc.GetAttribute(i)->GetName());
    return names;
}

std::vector<int> allAttributes(const CBXRCalc &calc)
{
    std::vector<int> all;
    for (int i = 0; i < calc.GetAttributeCount(); ++i)
        all.push_back(i);
    return all;
}

// Nine attributes 属性0 .. 属性8 of alternating kinds, with values.
void nineAttributes(CBXRCalc &calc)
{
    // 属性n ends up at index n, so while a list is still full, its row number, the index and the
    // number in the name are the same.
    calc.Reset();
    for (int i = 0; i < 9; ++i) {
        // Quantities fall at 0, 3 and 6, choice attributes in between. The preselection and the
        // kind of division editor expected below depend on this pattern.
        const int kind
            = i % 3 == 0 ? CPersonalAttribute::Quantity : CPersonalAttribute::QualityChoices;
        AddTestAttribute(calc, "属性" + std::to_string(i), kind, {{"はい", 1}, {"いいえ", 2}},
                         {1, 2, 1, 2});
    }
}

} // namespace

// For the free answer and the payment card the method list is disabled with nothing selected, and
// wtpMethod is still -1 after OK. For the two bounded formats it starts at entry 0, and the entry
// picked, 2, comes back.
TEST(AutoExecuteDialog, MethodListByAnswerFormat)
{
    namespace Id = IdcAutoExecute;
    struct Case
    {
        const char *format;
        bool methodEnabled;
        int shown;
    };
    const Case cases[]
        = {{"free", false, -1}, {"card", false, -1}, {"single", true, 0}, {"double", true, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        CBXRCalc calc;
        loadFixture(calc, c.format);
        CDlgAutoExecute dialog;
        // Assigns just the settings part of the dialog. This comes before showing it, because the
        // controls take their first state from the record.
        static_cast<AutoExecuteSettings &>(dialog) = AutoExecuteSettings(&calc);
        showModeless(dialog);
        EXPECT_EQ(dialog.IsDlgItemEnabled(Id::WtpMethod), c.methodEnabled);
        EXPECT_EQ(dialog.ComboGetCurSel(Id::WtpMethod), c.shown);
        EXPECT_EQ(dialog.ComboGetCount(Id::WtpMethod), 3);
        EXPECT_EQ(dialog.GetCheckedRadioButton(Id::CreateAutomatically, Id::CreateManually),
                  Id::CreateAutomatically);
        EXPECT_EQ(dialog.IsDlgButtonChecked(Id::SkipBasicStatistics), 0);
        if (c.methodEnabled)
            dialog.ComboSetCurSel(Id::WtpMethod, 2);
        clickId(dialog, Id::CreateManually);
        clickId(dialog, Id::SkipBasicStatistics);
        clickId(dialog, Id::Ok);
        EXPECT_EQ(dialog.result(), IDOK);
        // The value follows the order of the two radio buttons: 0 for CreateAutomatically, 1 for
        // CreateManually.
        EXPECT_EQ(dialog.creationMethod, 1);
        EXPECT_EQ(dialog.wtpMethod, c.methodEnabled ? 2 : -1);
        EXPECT_EQ(dialog.skipBasicStatistics, 1);
    }
    EXPECT_EQ(CDlgAutoExecute().ComboGetLBText(Id::WtpMethod, 0), "ターンブル法");
    EXPECT_EQ(CDlgAutoExecute().ComboGetLBText(Id::WtpMethod, 2), "ロジスティック回帰");
}

// Through the registered dialogs: Cancel leaves the caller's record as it came.
TEST(AutoExecuteDialog, CancelThroughTheServiceChangesNothing)
{
    QtDialogService service;
    RegisterReportDialogs(service);
    // The service is a local object, so the previous one must be installed again before it goes
    // out of scope, or the installed pointer would dangle. A failed ASSERT in the lambdas leaves
    // just the lambda, so the last line is still reached.
    DialogService *previous = installDialogService(&service);
    CBXRCalc calc;
    loadFixture(calc, "double");
    AutoExecuteSettings settings(&calc);
    // runDialog blocks until the dialog closes, so the steps are handed over first. The radio
    // button is changed to give Cancel something to discard.
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<CDialogEx *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->CheckRadioButton(IdcAutoExecute::CreateAutomatically,
                                 IdcAutoExecute::CreateManually, IdcAutoExecute::CreateManually);
        clickId(*dialog, IdcAutoExecute::Cancel);
    });
    EXPECT_EQ(dialogService().runDialog(IddAutoExecute, settings, {}), IDCANCEL);
    EXPECT_EQ(settings.creationMethod, 0);
    FundamentalConfirmSettings confirm;
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<CDialogEx *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDlgItemText(IdcFundamentalConfirm::Cancel), "ｷｬﾝｾﾙ");
        clickId(*dialog, IdcFundamentalConfirm::Ok);
    });
    EXPECT_EQ(dialogService().runDialog(IddFundamentalConfirm, confirm, {}), IDOK);
    installDialogService(previous);
}

namespace {

// The means dialog on nine attributes.
class AveSelectAttributeDialog : public testing::Test
{
protected:
    AveSelectAttributeDialog() { nineAttributes(m_calc); }

    // Replaces the settings part of the one dialog member and shows it; the mode decides what is
    // in the chosen list at the start. The settings point at m_conditions, so exclusions made in
    // the dialog land in the fixture's vector.
    CDlgAveSelectAttribute &open(int mode)
    {
        static_cast<AveSelectAttributeSettings &>(m_dialog)
            = AveSelectAttributeSettings(&m_calc, &m_conditions, mode);
        showModeless(m_dialog);
        return m_dialog;
    }

    CBXRCalc m_calc;
    std::vector<ExcludeCondition> m_conditions = std::vector<ExcludeCondition>(9);
    // Declared last and so destroyed first, before the data set and the conditions its settings
    // point to.
    CDlgAveSelectAttribute m_dialog;
};

} // namespace

// Mode 0 offers all attributes and chooses none. Mode 2 starts with the quantities chosen and the
// rest on offer, so OK is enabled at once, unless the data set has no quantity.
TEST_F(AveSelectAttributeDialog, OffersEveryAttributeAndPreselectsQuantities)
{
    namespace Id = IdcAveSelectAttribute;
    for (const char *format : FixtureFormats) {
        SCOPED_TRACE(format);
        CBXRCalc calc;
        loadFixture(calc, format);
        std::vector<ExcludeCondition> conditions(calc.GetAttributeCount());
        for (const int mode : {0, 2}) {
            SCOPED_TRACE(mode);
            CDlgAveSelectAttribute dialog;
            static_cast<AveSelectAttributeSettings &>(dialog)
                = AveSelectAttributeSettings(&calc, &conditions, mode);
            showModeless(dialog);
            std::vector<int> quantities, others;
            // The conditional expression picks the vector to push to, with kind 0 counted as no
            // quantity. Both vectors stay in attribute order, as the lists must.
            for (int i = 0; i < calc.GetAttributeCount(); ++i)
                (calc.GetAttribute(i)->GetKind() != 0 ? quantities : others).push_back(i);
            EXPECT_EQ(listTexts(dialog, Id::AttributeList),
                      attributeNames(calc, mode == 0 ? allAttributes(calc) : others));
            EXPECT_EQ(listTexts(dialog, Id::ChosenList),
                      mode == 0 ? std::vector<std::string>() : attributeNames(calc, quantities));
            EXPECT_EQ(dialog.IsDlgItemEnabled(Id::Ok), mode != 0 && !quantities.empty());
        }
    }
}

// A row names the ids that must be enabled after its action; the other ids must be disabled. The
// actions share one open dialog and depend on the selections left by the rows before.
TEST_F(AveSelectAttributeDialog, EnableTable)
{
    namespace Id = IdcAveSelectAttribute;
    CDlgAveSelectAttribute &dialog = open(0);
    const std::vector<int> ids = {Id::Ok, Id::MoveToChosen, Id::MoveBack, Id::ExcludeRecords};
    checkEnableSteps(dialog, ids,
                     {
                         {"start", [] {}, {}},
                         {"attribute selected",
                          [&] { clickRow(dialog, Id::AttributeList, 1); },
                          {Id::MoveToChosen}},
                         {"moved", [&] { clickId(dialog, Id::MoveToChosen); }, {Id::Ok}},
                         {"chosen selected",
                          [&] { clickRow(dialog, Id::ChosenList, 0); },
                          {Id::Ok, Id::MoveBack, Id::ExcludeRecords}},
                         {"both selected",
                          [&] {
                              // 属性1 has moved out, so rows 0 and 2 are 属性0 and 属性3. Their
                              // selection survives when 属性1 moves back, which is why the next step
                              // has MoveToChosen enabled and the last one moves these two.
                              clickRow(dialog, Id::AttributeList, 0);
                              clickRow(dialog, Id::AttributeList, 2, Qt::ControlModifier);
                          },
                          {Id::Ok, Id::MoveToChosen, Id::MoveBack, Id::ExcludeRecords}},
                         {"moved back", [&] { clickId(dialog, Id::MoveBack); }, {Id::MoveToChosen}},
                         {"two moved", [&] { clickId(dialog, Id::MoveToChosen); }, {Id::Ok}},
                     });
    EXPECT_EQ(listTexts(dialog, Id::ChosenList), (std::vector<std::string>{"属性0", "属性3"}));
}

TEST_F(AveSelectAttributeDialog, MovesKeepChosenOrderAndAttributeOrder)
{
    namespace Id = IdcAveSelectAttribute;
    CDlgAveSelectAttribute &dialog = open(0);
    // 5, 2, 7 by double clicks on their rows as they stand.
    doubleClickRow(dialog, Id::AttributeList, 5);
    // Rows shift after each move. With 属性5 and then 属性2 gone, the list is 0, 1, 3, 4, 6, 7, 8, so
    // the next double click on row 5 takes 属性7.
    doubleClickRow(dialog, Id::AttributeList, 2);
    doubleClickRow(dialog, Id::AttributeList, 5);
    EXPECT_EQ(listTexts(dialog, Id::ChosenList),
              (std::vector<std::string>{"属性5", "属性2", "属性7"}));
    // 2 goes back between 1 and 3.
    doubleClickRow(dialog, Id::ChosenList, 1);
    EXPECT_EQ(
        listTexts(dialog, Id::AttributeList),
        (std::vector<std::string>{"属性0", "属性1", "属性2", "属性3", "属性4", "属性6", "属性8"}));
    clickId(dialog, Id::Ok);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.chosenAttributes, (std::vector<int>{5, 7}));
}

// An exclusion belongs to one attribute, so the handler warns when none or two are selected and
// opens the sub-dialog for exactly one.
TEST_F(AveSelectAttributeDialog, ExclusionForOneSelectedAttributeOnly)
{
    namespace Id = IdcAveSelectAttribute;
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    CDlgAveSelectAttribute &dialog = open(2);
    ASSERT_EQ(listTexts(dialog, Id::ChosenList),
              (std::vector<std::string>{"属性0", "属性3", "属性6"}));
    // None selected (the button is disabled then; its handler says so).
    messages.expect(MessageKind::Warning, IDOK, SelectOne);
    // Sends the notification straight to the dialog, since a click on a disabled button would not
    // reach the handler.
    dialog.SendNotify(Id::ExcludeRecords, Notify::Clicked);
    clickRow(dialog, Id::ChosenList, 0);
    clickRow(dialog, Id::ChosenList, 2, Qt::ControlModifier);
    messages.expect(MessageKind::Warning, IDOK, OneAttribute);
    clickId(dialog, Id::ExcludeRecords);
    EXPECT_TRUE(dialogs.shown().empty());
    // A plain click replaces the two-row selection; row 1 of 属性0, 属性3, 属性6 is 属性3, the index
    // checked in the sub-dialog's record.
    clickRow(dialog, Id::ChosenList, 1);
    dialogs.pressOk(IddSelectExcept, [](DialogRecord &record) {
        auto *s = recordAs<SelectExceptSettings>(record);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->attribute, 3);
        s->condition.listText = "2";
    });
    clickId(dialog, Id::ExcludeRecords);
    // The report's condition changes at once, even when the dialog is then cancelled.
    EXPECT_EQ(m_conditions[3].listText, "2");
    clickId(dialog, Id::Cancel);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(m_conditions[3].listText, "2");
}

// Mode 2 starts with everything chosen, and the divisions are there without an editor having been
// opened. After OK they have at least two classes each.
TEST(MakeFrequencyDialog, EveryAttributeInModeTwoAndOneDivisionEach)
{
    namespace Id = IdcMakeFrequency;
    for (const char *format : FixtureFormats) {
        SCOPED_TRACE(format);
        CBXRCalc calc;
        loadFixture(calc, format);
        CDlgMakeFrequency dialog;
        static_cast<MakeFrequencySettings &>(dialog) = MakeFrequencySettings(&calc, 2);
        showModeless(dialog);
        EXPECT_EQ(dialog.ListGetCount(Id::AttributeList), 0);
        EXPECT_EQ(listTexts(dialog, Id::ChosenList), attributeNames(calc, allAttributes(calc)));
        EXPECT_EQ(dialog.divisions.size(), static_cast<std::size_t>(calc.GetAttributeCount()));
        clickId(dialog, Id::Ok);
        EXPECT_EQ(dialog.result(), IDOK);
        EXPECT_EQ(dialog.chosenAttributes, allAttributes(calc));
        for (const auto &[attribute, division] : dialog.divisions) {
            SCOPED_TRACE(attribute);
            EXPECT_GE(division.GetClassCount(), 2);
        }
    }
}

// Follows a division through its life: made empty when its attribute is chosen, changed by the
// editor's OK, dropped when the attribute goes back, and given classes by the dialog's OK if it is
// still empty.
TEST(MakeFrequencyDialog, EnableTableAndDivisionMessages)
{
    namespace Id = IdcMakeFrequency;
    CBXRCalc calc;
    nineAttributes(calc);
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    CDlgMakeFrequency dialog;
    static_cast<MakeFrequencySettings &>(dialog) = MakeFrequencySettings(&calc, 0);
    showModeless(dialog);
    const std::vector<int> ids = {Id::Ok, Id::MoveToChosen, Id::MoveBack, Id::SetDivision};
    EXPECT_EQ(enabledIds(dialog, ids), std::vector<int>{});
    // With an empty chosen list the text asks to move an attribute over first; with entries but no
    // selection it is SelectOne. The button is disabled in both cases, hence the direct
    // notification.
    messages.expect(MessageKind::Warning, IDOK,
                    "属性を選んで「選択された属性」ボックスに移動させてください。");
    dialog.SendNotify(Id::SetDivision, Notify::Clicked);
    clickRow(dialog, Id::AttributeList, 0);
    clickRow(dialog, Id::AttributeList, 1, Qt::ControlModifier);
    EXPECT_EQ(enabledIds(dialog, ids), std::vector<int>{Id::MoveToChosen});
    clickId(dialog, Id::MoveToChosen);
    EXPECT_EQ(enabledIds(dialog, ids), std::vector<int>{Id::Ok});
    EXPECT_EQ(dialog.divisions.size(), 2u);
    messages.expect(MessageKind::Warning, IDOK, SelectOne);
    dialog.SendNotify(Id::SetDivision, Notify::Clicked);
    clickRow(dialog, Id::ChosenList, 0);
    clickRow(dialog, Id::ChosenList, 1, Qt::ControlModifier);
    EXPECT_EQ(enabledIds(dialog, ids), (std::vector<int>{Id::Ok, Id::MoveBack, Id::SetDivision}));
    messages.expect(MessageKind::Warning, IDOK, OneAttribute);
    clickId(dialog, Id::SetDivision);
    EXPECT_TRUE(dialogs.shown().empty());

    // 属性0 is a quantity: the value editor; its OK takes the editor's classes.
    clickRow(dialog, Id::ChosenList, 0);
    dialogs.pressOk(IddSetDivisionValue, [](DialogRecord &record) {
        auto *s = recordAs<SetDivisionSettings>(record);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->division.GetClassCount(), 0);
        s->division.MakeDefaultClasses(2);
        s->ResizeClasses(5);
    });
    clickId(dialog, Id::SetDivision);
    EXPECT_EQ(dialog.divisions.at(0).GetClassCount(), 5);
    // 属性1 is a choice attribute, so the code editor opens instead of the value editor. Its Cancel
    // leaves the division at 0 classes.
    clickRow(dialog, Id::ChosenList, 1);
    dialogs.pressCancel(IddSetDivisionCode);
    clickId(dialog, Id::SetDivision);
    EXPECT_EQ(dialog.divisions.at(1).GetClassCount(), 0);
    // Back out and in again: a fresh division.
    doubleClickRow(dialog, Id::ChosenList, 0);
    EXPECT_EQ(dialog.divisions.count(0), 0u);
    // 属性0 went back to the top of the list, so row 0 is 属性0 again. The 5 classes set before do not
    // return with it.
    doubleClickRow(dialog, Id::AttributeList, 0);
    EXPECT_EQ(dialog.divisions.at(0).GetClassCount(), 0);
    clickId(dialog, Id::Ok);
    // Order of choice, not attribute order: 属性0 left and came back behind 属性1. Both divisions had
    // 0 classes until now, so the two or more below come from OK itself.
    EXPECT_EQ(dialog.chosenAttributes, (std::vector<int>{1, 0}));
    EXPECT_GE(dialog.divisions.at(0).GetClassCount(), 2);
    EXPECT_GE(dialog.divisions.at(1).GetClassCount(), 2);
}

// Each slot takes one attribute. Moving into a slot needs a selected attribute and an empty slot,
// the buttons of a filled slot need no selection, and OK needs both slots filled.
TEST(CalcCorrelationDialog, TwoSlotsEnableTable)
{
    namespace Id = IdcCalcCorrelation;
    CBXRCalc calc;
    nineAttributes(calc);
    std::vector<ExcludeCondition> conditions(9);
    ScriptedDialogService dialogs;
    CDlgCalcCorrelation dialog;
    static_cast<CalcCorrelationSettings &>(dialog) = CalcCorrelationSettings(&calc, &conditions);
    showModeless(dialog);
    const std::vector<int> ids = {Id::Ok,
                                  Id::ToAttribute1,
                                  Id::BackFromAttribute1,
                                  Id::ToAttribute2,
                                  Id::BackFromAttribute2,
                                  Id::ExcludeRecords1,
                                  Id::ExcludeRecords2};
    // The double click on row 0 finds no free slot and moves nothing, but it leaves 属性0 selected.
    // Emptying slot 1 therefore enables ToAttribute1 at once.
    checkEnableSteps(dialog, ids,
                     {
                         {"start", [] {}, {}},
                         {"attribute selected",
                          [&] { clickRow(dialog, Id::AttributeList, 4); },
                          {Id::ToAttribute1, Id::ToAttribute2}},
                         {"into slot 1",
                          [&] { clickId(dialog, Id::ToAttribute1); },
                          {Id::BackFromAttribute1, Id::ExcludeRecords1}},
                         {"selected again",
                          [&] { clickRow(dialog, Id::AttributeList, 1); },
                          {Id::BackFromAttribute1, Id::ToAttribute2, Id::ExcludeRecords1}},
                         {"into slot 2",
                          [&] { clickId(dialog, Id::ToAttribute2); },
                          {Id::Ok, Id::BackFromAttribute1, Id::BackFromAttribute2,
                           Id::ExcludeRecords1, Id::ExcludeRecords2}},
                         {"double click with both filled",
                          [&] { doubleClickRow(dialog, Id::AttributeList, 0); },
                          {Id::Ok, Id::BackFromAttribute1, Id::BackFromAttribute2,
                           Id::ExcludeRecords1, Id::ExcludeRecords2}},
                         {"slot 1 emptied",
                          [&] { doubleClickRow(dialog, Id::Attribute1Slot, 0); },
                          {Id::ToAttribute1, Id::BackFromAttribute2, Id::ExcludeRecords2}},
                     });
    EXPECT_EQ(dialog.firstAttribute, -1);
    EXPECT_EQ(dialog.secondAttribute, 1);
    EXPECT_EQ(dialog.ListGetCount(Id::AttributeList), 8);
    // 4 came back into its place.
    EXPECT_EQ(dialog.ListGetText(Id::AttributeList, 3), "属性4");
    // The list lacks 属性1, so row 7 is 属性8. It goes into slot 1, the free one, though slot 2 holds
    // the lower index: the slots are not sorted.
    doubleClickRow(dialog, Id::AttributeList, 7);
    EXPECT_EQ(dialog.firstAttribute, 8);
    dialogs.pressOk(IddSelectExcept, [](DialogRecord &record) {
        auto *s = recordAs<SelectExceptSettings>(record);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->attribute, 1);
        s->condition.upperText = "1";
        s->condition.upperKind = 0;
    });
    // Slot 2 holds 属性1, so its button opens the sub-dialog for that attribute, and the
    // sub-dialog's OK writes to the caller's vector before this dialog's own OK.
    clickId(dialog, Id::ExcludeRecords2);
    EXPECT_EQ(conditions[1].upperKind, 0);
    clickId(dialog, Id::Ok);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.firstAttribute, 8);
    EXPECT_EQ(dialog.secondAttribute, 1);
}

// A division lives with its slot: created empty when an attribute goes in, gone when it leaves,
// and given classes by OK if none were set. The editor expected for slot 1 is worked out from the
// fixture, not fixed.
TEST(DoCrossTabulationDialog, DivisionsFollowTheSlots)
{
    namespace Id = IdcDoCrossTabulation;
    for (const char *format : FixtureFormats) {
        SCOPED_TRACE(format);
        CBXRCalc calc;
        loadFixture(calc, format);
        ScriptedDialogService dialogs;
        CDlgDoCrossTabulation dialog;
        static_cast<DoCrossTabulationSettings &>(dialog) = DoCrossTabulationSettings(&calc);
        showModeless(dialog);
        EXPECT_EQ(dialog.ComboGetLBText(Id::Significance, dialog.ComboGetCurSel(Id::Significance)),
                  "5");
        EXPECT_EQ(dialog.IsDlgButtonChecked(Id::RunTest), 1);
        const std::vector<int> ids
            = {Id::Ok, Id::SetDivision1, Id::SetDivision2, Id::Significance, Id::RunTest};
        EXPECT_EQ(enabledIds(dialog, ids), (std::vector<int>{Id::Significance, Id::RunTest}));
        // The first attribute (the WTP answer or the bid) and the last (性別).
        const int last = calc.GetAttributeCount() - 1;
        doubleClickRow(dialog, Id::AttributeList, 0);
        EXPECT_EQ(enabledIds(dialog, ids),
                  (std::vector<int>{Id::SetDivision1, Id::Significance, Id::RunTest}));
        // The first attribute has left the list, so the last one has moved up a row: with six
        // attributes, index 5 is now at row 4.
        doubleClickRow(dialog, Id::AttributeList, last - 1);
        EXPECT_EQ(enabledIds(dialog, ids), ids);
        // The editor by the attribute's kind; only its OK takes its classes.
        const bool quantity = calc.GetAttribute(0)->GetKind() == CPersonalAttribute::Quantity;
        dialogs.pressOk(quantity ? IddSetDivisionValue : IddSetDivisionCode,
                        [](DialogRecord &record) {
                            auto *s = recordAs<SetDivisionSettings>(record);
                            ASSERT_NE(s, nullptr);
                            s->ResizeClasses(4);
                        });
        clickId(dialog, Id::SetDivision1);
        EXPECT_EQ(dialog.divisions[0]->GetClassCount(), 4);
        dialogs.pressCancel(IddSetDivisionCode);
        clickId(dialog, Id::SetDivision2);
        EXPECT_EQ(dialog.divisions[1]->GetClassCount(), 0);
        // Out of its slot and in again: the classes set before are gone.
        clickId(dialog, Id::BackFromAttribute1);
        // An empty slot has no division at all, unlike a newly filled one, whose division exists
        // with 0 classes.
        EXPECT_FALSE(dialog.divisions[0].has_value());
        doubleClickRow(dialog, Id::AttributeList, 0);
        EXPECT_EQ(dialog.divisions[0]->GetClassCount(), 0);
        dialog.ComboSetCurSel(Id::Significance, 0);
        // The box started ticked, so this click clears it and testFlag ends as 0.
        clickId(dialog, Id::RunTest);
        clickId(dialog, Id::Ok);
        EXPECT_EQ(dialog.result(), IDOK);
        EXPECT_EQ(dialog.firstAttribute, 0);
        EXPECT_EQ(dialog.secondAttribute, last);
        EXPECT_GE(dialog.divisions[0]->GetClassCount(), 2);
        EXPECT_GE(dialog.divisions[1]->GetClassCount(), 2);
        // The level comes back as a fraction, while the list shows percent: the entry at the start
        // reads 5, and entry 0, set above, gives 0.01.
        EXPECT_EQ(dialog.GetSignificanceLevel(), 0.01);
        EXPECT_EQ(dialog.testFlag, 0);
    }
}

// What every template of these dialogs shares: the dialogs' font, Help, and "キャンセル" except
// in 142's "ｷｬﾝｾﾙ"; the kind lists offer "より大きく".
TEST(ReportTemplates, CancelTextsFontAndKinds)
{
    // Held by pointer to the common base, since the types differ and a QDialog cannot be copied.
    // The dialogs are not shown: their controls, texts and font are there once they are
    // constructed.
    std::vector<std::unique_ptr<CDialogEx>> dialogs;
    dialogs.push_back(std::make_unique<CDlgAutoExecute>());
    dialogs.push_back(std::make_unique<CDlgFundamentalConfirm>());
    dialogs.push_back(std::make_unique<CDlgAveSelectAttribute>());
    dialogs.push_back(std::make_unique<CDlgCalcCorrelation>());
    dialogs.push_back(std::make_unique<CDlgDoCrossTabulation>());
    dialogs.push_back(std::make_unique<CDlgMakeFrequency>());
    dialogs.push_back(std::make_unique<CDlgSelectExcept>());
    dialogs.push_back(std::make_unique<CDlgSetDivisionCode>());
    dialogs.push_back(std::make_unique<CDlgSetDivisionValue>());
    dialogs.push_back(std::make_unique<CDlgChi2Test>());
    dialogs.push_back(std::make_unique<CDlgPopRevise>());
    dialogs.push_back(std::make_unique<CDlgPopCentralValue>());
    dialogs.push_back(std::make_unique<CDlgTimeSeries>());
    dialogs.push_back(std::make_unique<CDlgCompareAvarage>());
    dialogs.push_back(std::make_unique<CDlgCompareLikelihood>());
    dialogs.push_back(std::make_unique<CDlgCompareWtpTurnbull>());
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d->GetTemplateId());
        EXPECT_EQ(d->GetDlgItemText(IdcCommon::Cancel),
                  d->GetTemplateId() == IddFundamentalConfirm ? "ｷｬﾝｾﾙ" : "キャンセル");
        EXPECT_NE(d->GetDlgItem(IdcCommon::Help), nullptr);
        // QFontInfo reports the font really used after matching, not the one asked for, so this
        // fails where IPAPGothic is not installed.
        EXPECT_EQ(QFontInfo(d->font()).family(), QStringLiteral("IPAPGothic"));
        // Ids of the kind lists. A template need not contain them, so a missing one is skipped
        // rather than counted as a failure.
        for (const int id : {1299, 1181, 1275}) {
            if (d->GetDlgItem(id) != nullptr) {
                EXPECT_EQ(d->ComboGetLBText(id, 1), "より大きく");
            }
        }
    }
}
