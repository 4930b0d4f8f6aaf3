// The logit-model dialog and its common-variable dialog: the attributes offered (the first bid
// as "提示額"), buttons, moves, common pairs in and out (a name holding a tab included), the
// 25-entry limit, the sub-dialogs, and OK through the dialog service.
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/DlgAddCommonUtility.h"
#include "dialogs/DlgLogit.h"
#include "dialogs/GridListInitialValue.h"
#include "dialogs/RightCheckListBox.h"
#include "estimation/LogitCommonPair.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

namespace {

namespace Id = IdcLogit;
namespace C = IdcAddCommonUtility;

using Texts = std::vector<std::string>;
using Data = std::vector<long long>;

// The fixture owns the data set that the settings records point to, so it outlives each dialog a
// test body creates. Two bids and two responses take columns 0 to 3, which is why 性別 has index 4
// and 職業 index 7 in the expectations below.
class LogitDialogs : public DialogTest
{
protected:
    void SetUp() override
    {
        // 0 初回提示額, 1 初回提示結果, 2 二回目提示額, 3 二回目提示結果, 4 性別, 5 年齢, 6 所得,
        // 7 職業
        makeDataSet(m_double, CBXRCalc::WtpDouble, {"性別", "年齢", "所得", "職業"});
    }

    // The settings record here is a temporary, but the data set behind its pointer is the fixture
    // member. The returned dialog belongs to the test body and is gone before the member is
    // destroyed.
    std::unique_ptr<CDlgLogit> open() { return openDialog<CDlgLogit>(LogitSettings(&m_double, nullptr)); }

    CBXRCalc m_double;
};

QListWidget *list(CDialogEx &d, int id)
{
    return d.Item<QListWidget>(id);
}

// Builds the value a common entry carries as its list data. The order counts: a is the attribute
// of term A and b that of term B, so pair(5, 4) and pair(4, 5) stand for different entries. The
// result is widened to match what listData returns.
long long pair(int a, int b)
{
    return LogitCommonPair{a, b}.Pack();
}

} // namespace

// Checks that the list data is the column index in the data set and not the row in the list. The
// two differ as soon as response columns are left out.
TEST_F(LogitDialogs, AttributesLeaveOutTheResponsesAndOfferTheBidAsTeijigaku)
{
    struct Case
    {
        const char *name;
        int type;
        Texts texts;
        Data data;
    };
    // The index of 性別 shows how many bid and response columns come first: four for double-bounded
    // data, two for single-bounded and one for the payment card. The bid offered is column 0 in
    // all three, even where a second bid exists.
    const Case cases[] = {
        {"double-bounded", CBXRCalc::WtpDouble, {"提示額", "性別", "年齢"}, {0, 4, 5}},
        {"single-bounded", CBXRCalc::WtpSingle, {"提示額", "性別", "年齢"}, {0, 2, 3}},
        {"payment card", CBXRCalc::WtpCard, {"提示額", "性別", "年齢"}, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the dialog so that it is destroyed after it; the settings hold only its
        // address.
        CBXRCalc calc;
        makeDataSet(calc, c.type, {"性別", "年齢"});
        auto d = openDialog<CDlgLogit>(LogitSettings(&calc, nullptr));
        EXPECT_EQ(listTexts(*d, Id::AttributeList), c.texts);
        EXPECT_EQ(listData(*d, Id::AttributeList), c.data);
    }
}

// Runs one dialog through a chain of steps. Each step starts from the lists and selections the one
// before it left, so steps can't be reordered or removed without working out the later rows again.
TEST_F(LogitDialogs, ButtonsFollowTheLists)
{
    auto dialog = open();
    CDlgLogit &d = *dialog;
    // The expected enabled states, in the order the step table fills them: the moves into the
    // terms, the pair button, the moves back, then OK.
    struct Buttons
    {
        bool toA, toB, addCommon, backA, backB, backCommon, ok;
    };
    const auto expect = [&d](const Buttons &b) {
        EXPECT_EQ(d.IsDlgItemEnabled(Id::ToTermA), b.toA);
        EXPECT_EQ(d.IsDlgItemEnabled(Id::ToTermB), b.toB);
        EXPECT_EQ(d.IsDlgItemEnabled(Id::AddCommon), b.addCommon);
        EXPECT_EQ(d.IsDlgItemEnabled(Id::BackFromTermA), b.backA);
        EXPECT_EQ(d.IsDlgItemEnabled(Id::BackFromTermB), b.backB);
        EXPECT_EQ(d.IsDlgItemEnabled(Id::BackFromCommon), b.backCommon);
        EXPECT_EQ(d.IsDlgItemEnabled(IDOK), b.ok);
    };
    auto *attributes = list(d, Id::AttributeList);
    struct Step
    {
        const char *name;
        std::function<void()> act;
        Buttons expected;
    };
    // The rules the table pins down: a move button needs a selection in its source list, the pair
    // button needs at least two attributes left whether selected or not, and OK needs an entry in
    // a term. Term A alone is enough, as "moved to A" shows.
    const Step steps[] = {
        {"at start", [] {}, {false, false, true, false, false, false, false}},
        {"two attributes selected", [&] { selectEntries(attributes, {1, 2}); },
         {true, true, true, false, false, false, false}},
        {"moved to A", [&] { clickControl(d, Id::ToTermA); },
         {false, false, true, false, false, false, true}},
        {"one moved to B",
         [&] {
             // 性別 and 年齢 have gone to A, so row 0 is 提示額. That leaves 所得 and 職業, just enough to
             // keep the pair button on.
             clickEntry(attributes, 0);
             clickControl(d, Id::ToTermB);
         },
         {false, false, true, false, false, false, true}},
        {"A entries selected", [&] { selectEntries(list(d, Id::TermAList), {0, 1}); },
         {false, false, true, true, false, false, true}},
        // Each list keeps its own selection.
        {"B entry selected", [&] { clickEntry(list(d, Id::TermBList), 0); },
         {false, false, true, true, true, false, true}},
        {"one attribute left",
         [&] {
             // Row 0 is now 所得, and only 職業 stays behind, which turns the pair button off. The
             // selections made earlier in A and B survive the new entry arriving in A, so both
             // back buttons stay on.
             clickEntry(attributes, 0);
             clickControl(d, Id::ToTermA);
         },
         {false, false, false, true, true, false, true}},
        {"B back, A back",
         [&] {
             // Uses the selection made in B two steps earlier. If a move into A cleared it, 提示額
             // would not come back here.
             clickControl(d, Id::BackFromTermB);
             // A holds 性別, 年齢 and 所得 by now, so rows 0 to 2 empty it. With both terms empty OK
             // goes off again.
             selectRange(list(d, Id::TermAList), 0, 2);
             clickControl(d, Id::BackFromTermA);
         },
         {false, false, true, false, false, false, false}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        expect(s.expected);
    }
    // 職業 never left the list, yet it is still last: returned entries are put in at their data set
    // position and not appended.
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"提示額", "性別", "年齢", "所得", "職業"}));

    // With one attribute left no common pair can be formed.
    selectRange(attributes, 0, 3);
    // Four of the five entries go to A, and the single one left can't fill both halves of a pair.
    clickControl(d, Id::ToTermA);
    EXPECT_EQ(d.ListGetCount(Id::AttributeList), 1);
    EXPECT_FALSE(d.IsDlgItemEnabled(Id::AddCommon));
}

TEST_F(LogitDialogs, DoubleClickOnATermListMovesItsSelectionBack)
{
    auto dialog = open();
    CDlgLogit &d = *dialog;
    // Rows 0 and 3 are 提示額 and 所得.
    selectEntries(list(d, Id::AttributeList), {0, 3});
    clickControl(d, Id::ToTermB);
    EXPECT_EQ(listTexts(d, Id::TermBList), (Texts{"提示額", "所得"}));
    // Only 所得 moves, and it lands between 年齢 and 職業, its data set position. 提示額 stays in B.
    doubleClickEntry(list(d, Id::TermBList), 1);
    EXPECT_EQ(listTexts(d, Id::TermBList), (Texts{"提示額"}));
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"性別", "年齢", "所得", "職業"}));
}

TEST_F(LogitDialogs, TwoSelectedAttributesFormACommonPairAndGoBackInOrder)
{
    auto dialog = open();
    CDlgLogit &d = *dialog;
    selectEntries(list(d, Id::AttributeList), {1, 3}); // 性別, 所得
    // The handler has to be queued before the click on the pair button, because that click runs
    // the dialog modally and returns only after it has closed.
    onNextModal([](CDialogEx &c) {
        EXPECT_EQ(c.GetTemplateId(), IddAddCommonUtility);
        // The two selected entries arrive already placed, the upper one in A and the lower one in
        // B, so OK can be clicked at once. The dialog's own list holds just the remaining
        // attributes.
        EXPECT_EQ(listTexts(c, C::TermASlot), (Texts{"性別"}));
        EXPECT_EQ(listTexts(c, C::TermBSlot), (Texts{"所得"}));
        EXPECT_EQ(listTexts(c, C::AttributeList), (Texts{"提示額", "年齢", "職業"}));
        clickControl(c, IDOK);
    });
    clickControl(d, Id::AddCommon);
    EXPECT_EQ(listTexts(d, Id::CommonList), (Texts{"性別\t所得"}));
    // The entry carries both column indexes, 4 for 性別 and 6 for 所得. The shown text is not enough
    // to get them back, as the tab test below demonstrates.
    EXPECT_EQ(listData(d, Id::CommonList), (Data{pair(4, 6)}));
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"提示額", "年齢", "職業"}));
    EXPECT_TRUE(d.IsDlgItemEnabled(IDOK));

    // Cancel in the pair dialog changes nothing.
    selectEntries(list(d, Id::AttributeList), {0, 1});
    onNextModal([](CDialogEx &c) { clickControl(c, IDCANCEL); });
    clickControl(d, Id::AddCommon);
    EXPECT_EQ(d.ListGetCount(Id::CommonList), 1);
    EXPECT_EQ(d.ListGetCount(Id::AttributeList), 3);

    // Taking the pair apart returns two entries, each to its own place: 性別 goes back between 提示額
    // and 年齢, 所得 between 年齢 and 職業, with data 4 and 6 again.
    clickEntry(list(d, Id::CommonList), 0);
    clickControl(d, Id::BackFromCommon);
    EXPECT_EQ(d.ListGetCount(Id::CommonList), 0);
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"提示額", "性別", "年齢", "所得", "職業"}));
    EXPECT_EQ(listData(d, Id::AttributeList), (Data{0, 4, 5, 6, 7}));
}

// A common entry's text joins two names with a tab, so a tab inside a name makes the text
// ambiguous. The test takes such entries apart in both directions to show that the names are
// recovered from the packed indexes.
TEST_F(LogitDialogs, CommonEntryWithATabInANameComesBackWhole)
{
    CBXRCalc calc;
    // 4 "通勤\t時間" (a name holding a tab), 5 所得
    makeDataSet(calc, CBXRCalc::WtpDouble, {"通勤\t時間", "所得"});
    auto d = openDialog<CDlgLogit>(LogitSettings(&calc, nullptr));
    selectEntries(list(*d, Id::AttributeList), {0, 2}); // 提示額 and 所得
    onNextModal([](CDialogEx &c) { clickControl(c, IDOK); });
    clickControl(*d, Id::AddCommon);
    selectEntries(list(*d, Id::AttributeList), {0}); // the tab name, alone left
    clickControl(*d, Id::ToTermA);
    EXPECT_EQ(listTexts(*d, Id::CommonList), (Texts{"提示額\t所得"}));
    // Back and into a pair the other way round: the tab name as term B.
    clickEntry(list(*d, Id::CommonList), 0);
    clickControl(*d, Id::BackFromCommon);
    clickEntry(list(*d, Id::TermAList), 0);
    clickControl(*d, Id::BackFromTermA);
    // An assertion that stops the test, since the rows clicked in the next pair dialog are right
    // only if all three attributes are back in this order.
    ASSERT_EQ(listTexts(*d, Id::AttributeList), (Texts{"提示額", "通勤\t時間", "所得"}));
    // Nothing is selected in the main list this time, so the pair dialog opens with empty slots
    // and the handler fills them by hand.
    onNextModal([](CDialogEx &c) {
        auto *attributes = c.Item<QListWidget>(C::AttributeList);
        clickEntry(attributes, 2); // 所得 into A
        clickControl(c, C::ToTermA);
        // 所得 was the last row, so its removal leaves the tab name at row 1.
        clickEntry(attributes, 1); // 通勤\t時間 into B
        clickControl(c, C::ToTermB);
        clickControl(c, IDOK);
    });
    clickControl(*d, Id::AddCommon);
    EXPECT_EQ(listTexts(*d, Id::CommonList), (Texts{"所得\t通勤\t時間"}));
    // 所得 is column 5 and went into A, the tab name is column 4 and went into B, so the packed pair
    // is (5, 4) although 4 comes first in the data set.
    EXPECT_EQ(listData(*d, Id::CommonList), (Data{pair(5, 4)}));
    // Split at the first tab this entry would give back "所得" and "通勤".
    doubleClickEntry(list(*d, Id::CommonList), 0);
    EXPECT_EQ(listTexts(*d, Id::AttributeList), (Texts{"提示額", "通勤\t時間", "所得"}));
    EXPECT_EQ(listData(*d, Id::AttributeList), (Data{0, 4, 5}));
}

// Opens the pair dialog directly from a settings record, without the logit dialog. The first half
// covers the presets made from the selected positions, the second half filling and emptying the
// slots by mouse.
TEST_F(LogitDialogs, PairDialogPresetsAndButtons)
{
    AddCommonUtilitySettings s;
    // Each entry is a text with its column index. The positions in the cases below count entries
    // of this list, so position 3 is 所得 with index 6.
    s.sourceEntries = {{"提示額", 0}, {"性別", 4}, {"年齢", 5}, {"所得", 6}};
    struct Case
    {
        const char *name;
        std::vector<int> selected;
        Texts a, b, attributes;
    };
    // One position fills slot A only, and two fill A and B in the order given: {3, 1} puts 所得 in A
    // although it stands below 性別. Three positions preset nothing, just like none.
    const Case cases[] = {
        {"one selected", {2}, {"年齢"}, {}, {"提示額", "性別", "所得"}},
        {"two selected", {3, 1}, {"所得"}, {"性別"}, {"提示額", "年齢"}},
        {"three selected", {0, 1, 2}, {}, {}, {"提示額", "性別", "年齢", "所得"}},
        {"none selected", {}, {}, {}, {"提示額", "性別", "年齢", "所得"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s.selectedPositions = c.selected;
        auto d = openDialog<CDlgAddCommonUtility>(s);
        EXPECT_EQ(listTexts(*d, C::TermASlot), c.a);
        EXPECT_EQ(listTexts(*d, C::TermBSlot), c.b);
        EXPECT_EQ(listTexts(*d, C::AttributeList), c.attributes);
        EXPECT_EQ(d->IsDlgItemEnabled(C::BackFromTermA), !c.a.empty());
        EXPECT_EQ(d->IsDlgItemEnabled(C::BackFromTermB), !c.b.empty());
        // OK needs both slots filled, while each back button depends only on its own slot.
        EXPECT_EQ(d->IsDlgItemEnabled(IDOK), !c.a.empty() && !c.b.empty());
        // Nothing selected in the list: nothing to move in.
        EXPECT_FALSE(d->IsDlgItemEnabled(C::ToTermA));
        EXPECT_FALSE(d->IsDlgItemEnabled(C::ToTermB));
    }

    // Double clicks fill the first empty slot and empty a filled one.
    s.selectedPositions = {};
    auto d = openDialog<CDlgAddCommonUtility>(s);
    auto *attributes = d->Item<QListWidget>(C::AttributeList);
    // With both slots empty a selected entry may go either way, so both move buttons come on.
    clickEntry(attributes, 1);
    EXPECT_TRUE(d->IsDlgItemEnabled(C::ToTermA));
    EXPECT_TRUE(d->IsDlgItemEnabled(C::ToTermB));
    doubleClickEntry(attributes, 1); // 性別 to A
    // 性別 has left the list, so row 2 is now 所得. Slot A is taken, and the double click falls
    // through to B.
    doubleClickEntry(attributes, 2); // 所得 to B
    EXPECT_EQ(listTexts(*d, C::TermASlot), (Texts{"性別"}));
    EXPECT_EQ(listTexts(*d, C::TermBSlot), (Texts{"所得"}));
    clickEntry(attributes, 0);
    // An entry is selected, but with no free slot there is nowhere to move it.
    EXPECT_FALSE(d->IsDlgItemEnabled(C::ToTermA));
    EXPECT_FALSE(d->IsDlgItemEnabled(C::ToTermB));
    doubleClickEntry(attributes, 0); // both filled: nothing
    EXPECT_EQ(d->ListGetCount(C::AttributeList), 2);
    doubleClickEntry(d->Item<QListWidget>(C::TermASlot), 0);
    EXPECT_EQ(listTexts(*d, C::AttributeList), (Texts{"提示額", "性別", "年齢"}));
    // -1 marks an empty slot. B still holds 所得, so OK goes off because of A alone.
    EXPECT_EQ(d->termAAttribute, -1);
    EXPECT_FALSE(d->IsDlgItemEnabled(IDOK));
    // 性別 is back at row 1, which makes row 2 年齢, column 5. OK then reports 5 for A and the
    // untouched 6 for B.
    clickEntry(attributes, 2);
    clickControl(*d, C::ToTermA);
    clickControl(*d, IDOK);
    EXPECT_EQ(d->termAAttribute, 5);
    EXPECT_EQ(d->termBAttribute, 6);
}

// Steps over the limit with two runs that differ by one entry. A pair counts as one: 12 in A, 12
// in B and 1 pair make 25, while 13 in A makes 26.
TEST_F(LogitDialogs, TwentyFiveEntriesRunAndTwentySixAreRefused)
{
    CBXRCalc calc;
    // 0 提示額, 1 提示結果, 2 変数1 .. 28 変数27
    makeDataSet(calc, CBXRCalc::WtpSingle, numberedNames(27));
    for (const int inA : {12, 13}) {
        SCOPED_TRACE(inA);
        const bool refused = inA == 13;
        // The warning has to be announced before the dialog runs. The check for pending messages
        // at the end of the loop then proves that it did appear.
        if (refused)
            m_messages.expect(MessageKind::Warning, IDOK,
                              "選択可能な属性は各効用項の合計で25種類までです。");
        int estimated = 0;
        LogitSettings s(&calc, nullptr);
        onNextModal([inA](CDialogEx &d) {
            auto *attributes = d.Item<QListWidget>(Id::AttributeList);
            selectRange(attributes, 0, inA - 1);
            clickControl(d, Id::ToTermA);
            selectRange(attributes, 0, 11);
            clickControl(d, Id::ToTermB);
            selectEntries(attributes, {0, 1});
            // Queued from inside the outer handler, since the pair dialog opens while the logit
            // dialog is still running.
            onNextModal([](CDialogEx &c) { clickControl(c, IDOK); });
            clickControl(d, Id::AddCommon);
            clickControl(d, IDOK);
        });
        const int result = dialogService().runDialog(IddLogit, s, [&](DialogRecord &) {
            ++estimated;
            return true;
        });
        // In the refused run the estimation callback isn't reached and the service reports
        // IDCANCEL, so the limit is tested before the callback.
        EXPECT_EQ(result, refused ? IDCANCEL : IDOK);
        EXPECT_EQ(estimated, refused ? 0 : 1);
        if (!refused) {
            // The caller's record has been filled after an accepted run: 12 + 12 + 1 entries, with
            // one check flag for each entry of term A and for the pair.
            EXPECT_EQ(s.termA.size() + s.termB.size() + s.commonPairs.size(), 25u);
            EXPECT_EQ(s.termAFlags.size(), s.termA.size());
            EXPECT_EQ(s.commonFlags.size(), 1u);
        }
        EXPECT_EQ(m_messages.pending(), 0u);
    }
}

// The callback stands for the estimation: returning false keeps the dialog open, returning true
// lets it close with IDOK. The expectations inside it run on both calls, so they also prove that
// the failed attempt lost no entry or check.
TEST_F(LogitDialogs, ListsAndChecksReachTheEstimationAndAFailureKeepsThem)
{
    LogitSettings s(&m_double, nullptr);
    std::vector<std::string> calls;
    // Captured by reference, so the modal handler can turn it on between its two clicks on OK.
    bool succeed = false;
    const DialogOkHandler onOk = [&](DialogRecord &edited) {
        // The service passes the base record. A cast to a reference throws if the record is of
        // another type, so a wrong one can't slip through as a null pointer.
        const auto &r = dynamic_cast<const LogitSettings &>(edited);
        EXPECT_EQ(r.termA, (std::vector<int>{0, 5}));
        EXPECT_EQ(r.termAFlags, (std::vector<int>{0, 1}));
        EXPECT_EQ(r.termB, (std::vector<int>{7}));
        EXPECT_EQ(r.termBFlags, (std::vector<int>{0}));
        EXPECT_EQ(r.commonPairs, (std::vector<std::uint32_t>{LogitCommonPair{4, 6}.Pack()}));
        EXPECT_EQ(r.commonFlags, (std::vector<int>{1}));
        calls.push_back(succeed ? "ok" : "failed");
        return succeed;
    };
    onNextModal([&](CDialogEx &d) {
        auto *attributes = d.Item<QListWidget>(Id::AttributeList);
        selectEntries(attributes, {0, 2}); // 提示額, 年齢
        clickControl(d, Id::ToTermA);
        // 提示額 and 年齢 have gone, leaving 性別, 所得 and 職業, so row 2 is 職業, column 7. The two that
        // remain form the pair (4, 6).
        clickEntry(attributes, 2); // 職業
        clickControl(d, Id::ToTermB);
        selectEntries(attributes, {0, 1}); // 性別, 所得
        onNextModal([](CDialogEx &c) { clickControl(c, IDOK); });
        clickControl(d, Id::AddCommon);
        // Checks row 1 of A, 年齢, which gives the flags {0, 1}. The single entry in B is left
        // unchecked and must arrive as {0}.
        clickCheck(d.Item<CRightCheckListBox>(Id::TermAList), 1);
        clickCheck(d.Item<CRightCheckListBox>(Id::CommonList), 0);
        clickControl(d, IDOK);
        // The first OK has returned false from the callback by now, and the dialog must still be
        // there with its lists.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(listTexts(d, Id::TermAList), (Texts{"提示額", "年齢"}));
        succeed = true;
        clickControl(d, IDOK);
    });
    EXPECT_EQ(dialogService().runDialog(IddLogit, s, onOk), IDOK);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed", "ok"}));
    EXPECT_EQ(s.commonFlags, (std::vector<int>{1}));
}

// Opens the sub-dialogs from a logit dialog that holds two entries in A, and checks what they read
// from it and write back to it.
TEST_F(LogitDialogs, SubDialogsWorkOnTheListsAsTheyStand)
{
    auto dialog = open();
    CDlgLogit &d = *dialog;
    selectEntries(list(d, Id::AttributeList), {0, 1}); // 提示額, 性別
    clickControl(d, Id::ToTermA);
    // Initial values: Cancel leaves the maps, OK stores; the bid is "提示額".
    for (const int button : {IDCANCEL, IDOK}) {
        // The rows of the grid follow the term A list, the bid first. Only the bid's value is
        // edited, and the constant is typed into an edit that takes it over when the focus leaves.
        onNextModal([button](CDialogEx &v) {
            auto *grid = v.Item<CGridListInitialValue>(IdcSetInitialValueLogit::TermAGrid);
            EXPECT_EQ(grid->GetItemText(0, 0), "提示額");
            EXPECT_EQ(grid->GetItemText(1, 0), "性別");
            grid->SetItemText(0, 1, "-0.002");
            typeAndLeave(v.Item<CConditionEdit>(IdcSetInitialValueLogit::Constant),
                         QStringLiteral("5"));
            clickControl(v, button);
        });
        clickControl(d, Id::InitialValues);
    }
    // The map is keyed by column index and not by grid row: 0 is the bid with the typed value, 4
    // is 性別 with the 1.0 it had without being edited.
    EXPECT_EQ(d.attributeInitialValues, (std::map<int, double>{{0, -0.002}, {4, 1.0}}));
    EXPECT_EQ(d.constantInitialValue, 5.0);
    // Options: the constant switched off resets its initial value.
    onNextModal([](CDialogEx &o) {
        EXPECT_EQ(o.GetTemplateId(), IddOptionLogit);
        clickControl(o, IdcOptionLogit::ConstantTerm);
        clickControl(o, IDOK);
    });
    clickControl(d, Id::Options);
    EXPECT_EQ(d.constantFlag, 0);
    // The constant was 5.0 after the step above; switching it off puts back 2.0, so the typed
    // value doesn't return.
    EXPECT_EQ(d.constantInitialValue, 2.0);
    // The initial value dialog now has to show the reset value, and its constant edit is locked
    // because the model has no constant.
    onNextModal([](CDialogEx &v) {
        EXPECT_EQ(v.GetDlgItemText(IdcSetInitialValueLogit::Constant), "2");
        EXPECT_FALSE(v.IsDlgItemEnabled(IdcSetInitialValueLogit::Constant));
    });
    clickControl(d, Id::InitialValues);
}
