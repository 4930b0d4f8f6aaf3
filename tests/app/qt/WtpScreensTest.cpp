#include "tests/app/qt/WtpScreenFixture.h"

#include "app/WtpCardView.h"
#include "app/WtpDoubleListCtrl.h"
#include "app/WtpDoubleView.h"
#include "app/WtpFreeView.h"
#include "app/WtpListCtrl.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "res/OutputViewIds.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/TempFolder.h"
#include "widgets/ComboBoxPlus.h"

#include <QComboBox>
#include <QGroupBox>

namespace {

using Texts = std::vector<std::string>;
using Amounts = std::vector<double>;

// The fields every format keeps, set in the data set before the screen loads.
void fillFormat(CBXRCalc &calc)
{
    CWtpBase &wtp = *calc.GetWtp();
    wtp.SetUnit("千円");
    wtp.SetNoAnswerCode(-1);
    wtp.SetDontKnowCode(99);
    wtp.SetNoteCodeAt(0, 98);
    wtp.SetNoteTextAt(0, "メモ一");
    wtp.SetNoteCodeAt(1, 97.5);
    wtp.SetNoteTextAt(1, "メモ二");
    if (calc.GetWtpType() == CBXRCalc::WtpDouble) {
        auto &twice = static_cast<CWtpDouble &>(wtp);
        twice.SetBids({100, 500, 1000}, {500, 1000, -1}, {-1, 100, 500});
        twice.SetSecondNoteCodeAt(0, 77);
        twice.SetSecondNoteTextAt(0, "二回目一");
        twice.SetSecondNoteCodeAt(1, 78);
        twice.SetSecondNoteTextAt(1, "二回目二");
        twice.SetBidRowCount(9);
    } else if (calc.GetWtpType() >= CBXRCalc::WtpCard) {
        auto &card = static_cast<CWtpCard &>(wtp);
        card.SetBids({100, 500, 1000});
        card.SetBidRowCount(9);
    }
}

class WtpRoundTrip : public WtpScreenTest
{
protected:
    CWtpBaseView *createFor(int format)
    {
        switch (format) {
        case 0:
            return create<CWtpFreeView>(format);
        case 1:
            return create<CWtpCardView>(format);
        case 2:
            return create<CWtpSingleView>(format);
        default:
            return create<CWtpDoubleView>(format);
        }
    }
    CGridListEdit *grid() const
    {
        return item<CGridListEdit>(m_calc.GetWtpType() == 3 ? 1326 : 1103);
    }
};

TEST_F(WtpRoundTrip, EveryFieldLoadsAndStoresForEachFormat)
{
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE(format);
        delete m_view;
        m_view = nullptr;
        createFor(format);
        fillFormat(m_calc);
        activate();
        EXPECT_EQ(text(1117), "千円");
        EXPECT_EQ(text(1110), "-1");
        EXPECT_EQ(text(1119), "99");
        EXPECT_EQ(text(1111), "98");
        EXPECT_EQ(text(1113), "メモ一");
        EXPECT_EQ(text(1112), "97.5");
        EXPECT_EQ(text(1114), "メモ二");
        if (format >= 1) {
            EXPECT_EQ(text(1078), "9");
            EXPECT_EQ(grid()->GetItemCount(), 9);
            EXPECT_EQ(grid()->GetItemText(2, 1), "1000");
        }
        if (format == 3) {
            EXPECT_EQ(text(1333), "77");
            EXPECT_EQ(text(1334), "二回目一");
            EXPECT_EQ(text(1335), "78");
            EXPECT_EQ(text(1336), "二回目二");
            EXPECT_EQ(column(grid(), 2), (Texts{"500", "1000", "", "", "", "", "", "", ""}));
            EXPECT_EQ(column(grid(), 3), (Texts{"", "100", "500", "", "", "", "", "", ""}));
        }

        // A unit typed by hand, changed and cleared codes, a changed bid.
        typeInto(item(1117)->findChild<QLineEdit *>(), "ドル");
        typeInto(edit(1111), "5");
        typeInto(edit(1112), "");
        QTest::keyClick(edit(1112), Qt::Key_Delete);
        typeInto(item(1113), "新しいメモ");
        if (format >= 1) {
            ASSERT_TRUE(typeCell(grid(), 2, 1, "2000"));
        }
        if (format == 3) {
            typeInto(edit(1335), "");
            QTest::keyClick(edit(1335), Qt::Key_Delete);
            typeInto(item(1334), "変更");
        }
        leaveForAttributes();
        ASSERT_FALSE(m_view->isVisible());

        const CWtpBase &wtp = *m_calc.GetWtp();
        EXPECT_EQ(wtp.GetUnit(), "ドル");
        EXPECT_EQ(m_calc.GetAttribute(0)->GetUnit(), "ドル");
        EXPECT_EQ(wtp.GetNoAnswerCode(), -1);
        EXPECT_EQ(wtp.GetDontKnowCode(), 99);
        EXPECT_EQ(wtp.GetNoteCode1(), 5);
        EXPECT_EQ(wtp.GetNoteText1(), "新しいメモ");
        EXPECT_FALSE(wtp.HasNoteCode2());
        EXPECT_EQ(wtp.GetNoteText2(), "メモ二");
        if (format >= 1) {
            const auto &card = static_cast<const CWtpCard &>(wtp);
            EXPECT_EQ(card.GetAmounts(), (Amounts{100, 500, 2000}));
            EXPECT_EQ(card.GetBidRowCount(), 9);
        }
        if (format == 3) {
            const auto &twice = static_cast<const CWtpDouble &>(wtp);
            EXPECT_EQ(twice.GetSecondBidsIfAccepted(), (Amounts{500, 1000, -1}));
            EXPECT_EQ(twice.GetSecondBidsIfRefused(), (Amounts{-1, 100, 500}));
            EXPECT_EQ(twice.GetSecondNoteCode1(), 77);
            EXPECT_EQ(twice.GetSecondNoteText1(), "変更");
            EXPECT_FALSE(twice.HasSecondNoteCode2());
            EXPECT_EQ(twice.GetSecondNoteText2(), "二回目二");
        }

        // A data set without note code 2 empties the edit that showed one.
        m_calc.GetWtp()->SetNoteCodeAt(1, 42);
        activate();
        EXPECT_EQ(text(1112), "42");
        leaveForAttributes();
        m_calc.GetWtp()->ClearNoteCodeAt(1);
        activate();
        EXPECT_EQ(text(1112), "");
        leaveForAttributes();
    }
}

TEST_F(WtpScreenTest, SevenRowsWithThreeAmountsKeepSevenUntilReopened)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    activate();
    CWtpListCtrl *grid = view->list();
    EXPECT_EQ(grid->GetItemCount(), 7);
    ASSERT_TRUE(typeCell(grid, 0, 1, "100"));
    ASSERT_TRUE(typeCell(grid, 1, 1, "200"));
    ASSERT_TRUE(typeCell(grid, 2, 1, "300"));
    leaveForAttributes();
    const auto &card = static_cast<const CWtpCard &>(*m_calc.GetWtp());
    EXPECT_EQ(card.GetAmounts(), (Amounts{100, 200, 300}));
    EXPECT_EQ(card.GetBidRowCount(), 7);
    activate();
    EXPECT_EQ(grid->GetItemCount(), 7);
    EXPECT_EQ(text(1078), "7");

    TempFolder folder;
    ASSERT_EQ(m_calc.Save(folder.file("card.bxr")), 0);
    ASSERT_EQ(m_calc.Load(folder.file("card.bxr")), 0);
    // The document's hint 1 after an open: the active screen loads.
    m_view->OnUpdate(HintLoad, &m_calc, -1);
    EXPECT_EQ(grid->GetItemCount(), 3);
    EXPECT_EQ(text(1078), "3");
}

TEST_F(WtpScreenTest, MoreBidsThanTheLimitAreShownAndKept)
{
    auto *view = create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    Amounts first, accepted, refused;
    for (int i = 1; i <= 25; ++i) {
        first.push_back(100.0 * i);
        accepted.push_back(-1);
        refused.push_back(-1);
    }
    static_cast<CWtpDouble &>(*m_calc.GetWtp()).SetBids(first, accepted, refused);
    activate();
    EXPECT_EQ(view->list()->GetItemCount(), 25);
    EXPECT_EQ(text(1078), "20");
    leaveForAttributes();
    EXPECT_EQ(static_cast<const CWtpCard &>(*m_calc.GetWtp()).GetAmountCount(), 25);
    activate();
    typeInto(edit(1078), "5");
    EXPECT_EQ(view->list()->GetItemCount(), 5);
}

TEST_F(WtpScreenTest, LeavingTheCardScreenRebuildsTheReservedAttribute)
{
    create<CWtpCardView>(CBXRCalc::WtpCard);
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({100, 500});
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBidRowCount(5);
    m_calc.RebuildWtpAnswerAttributes();
    activate();
    auto *grid = item<CGridListEdit>(1103);
    ASSERT_TRUE(typeCell(grid, 1, 1, "700"));
    ASSERT_TRUE(typeCell(grid, 2, 1, "300"));
    grid->LeaveGrid();
    typeInto(edit(1119), "9");
    leaveForAttributes();
    const CPersonalAttribute &answer = *m_calc.GetAttribute(0);
    EXPECT_EQ(answer.GetName(), "支払意思額回答");
    ASSERT_EQ(answer.GetItemCount(), 4);
    EXPECT_EQ(answer.GetItemLabelAt(0), "100");
    EXPECT_EQ(answer.GetItemLabelAt(1), "300");
    EXPECT_EQ(answer.GetItemLabelAt(2), "700");
    EXPECT_EQ(answer.GetItemLabelAt(3), "わからない");
    EXPECT_EQ(answer.GetItemCode(3), 9);
}

TEST_F(WtpScreenTest, ActivationClearsTheUntouchedFlag)
{
    create<CWtpSingleView>(CBXRCalc::WtpSingle);
    ASSERT_NE(m_calc.IsWtpTypeChangeFree(), 0);
    activate();
    EXPECT_EQ(m_calc.IsWtpTypeChangeFree(), 0);
}

TEST_F(WtpScreenTest, DoubleScreenWithoutAnswerFormatIsDisabled)
{
    auto *view = create<CWtpDoubleView>(-1);
    ASSERT_EQ(m_calc.GetWtpType(), -1);
    activate();
    EXPECT_TRUE(view->isVisible());
    for (int id : {1117, 1078, 1079, 1326, 1111, 1333, 1336})
        EXPECT_FALSE(item(id)->isEnabled()) << id;
    EXPECT_EQ(lastStatus(),
              "回答形式が選択されていません。調査概要画面で回答形式を選択してください。");
    EXPECT_TRUE(askLeave());
    // Once the data set has the format the screen works again.
    leaveForAttributes();
    m_calc.SetWtpType(CBXRCalc::WtpDouble);
    activate();
    EXPECT_TRUE(item(1117)->isEnabled());
    EXPECT_TRUE(item(1333)->isEnabled());
    EXPECT_FALSE(item(1110)->isEnabled()); // hidden and disabled by design
    EXPECT_FALSE(item(1110)->isVisibleTo(view));
}

class WtpCodes : public WtpScreenTest
{
};

TEST_F(WtpCodes, RepeatedCodesAreRefusedWhenTheEditIsLeft)
{
    create<CWtpSingleView>(CBXRCalc::WtpSingle);
    m_calc.GetWtp()->SetNoAnswerCode(8);
    activate();
    // A note code equal to the hidden no-answer code.
    typeInto(edit(1111), "8");
    QTest::keyClick(edit(1111), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit(1111));
    EXPECT_EQ(lastStatus(), "コードが重複しています");
    EXPECT_EQ(m_messages.beeps(), 1);
    typeInto(edit(1111), "8.0");
    typeInto(edit(1112), "");
    EXPECT_EQ(QApplication::focusWidget(), edit(1111));
    typeInto(edit(1111), "");
    QTest::keyClick(edit(1111), Qt::Key_Delete);
    typeInto(edit(1112), "");
    EXPECT_EQ(QApplication::focusWidget(), edit(1112));
}

TEST_F(WtpCodes, SecondQuestionCodesCompareAmongThemselves)
{
    create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    activate();
    typeInto(edit(1111), "9");
    typeInto(edit(1333), "9");
    typeInto(edit(1335), "9");
    EXPECT_EQ(QApplication::focusWidget(), edit(1335)); // the first question's 9 is no repeat
    typeInto(item(1336), "");
    EXPECT_EQ(QApplication::focusWidget(), edit(1335));
    EXPECT_EQ(lastStatus(), "コードが重複しています");
}

TEST_F(WtpCodes, ACodeEqualToABidIsRefusedAtTheEditAndAtTheLeave)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({500, 1000});
    setBidRows(7);
    activate();
    typeInto(edit(1111), "1000");
    typeInto(item(1113), "");
    EXPECT_EQ(QApplication::focusWidget(), edit(1111));
    EXPECT_EQ(lastStatus(), "コードが重複しています");
    typeInto(edit(1111), "99");
    typeInto(item(1113), "");
    EXPECT_EQ(QApplication::focusWidget(), item(1113));

    // A bid typed later: the leave test refuses with the focus in the code edit.
    ASSERT_TRUE(typeCell(view->list(), 2, 1, "99"));
    m_status.texts.clear();
    const int beeps = m_messages.beeps();
    EXPECT_FALSE(askLeave());
    EXPECT_EQ(QApplication::focusWidget(), edit(1111));
    EXPECT_EQ(lastStatus(), "コードが重複しています");
    EXPECT_EQ(m_messages.beeps(), beeps + 1);
    typeInto(edit(1111), "98");
    EXPECT_TRUE(askLeave());

    // While closing nothing is refused.
    typeInto(edit(1112), "500");
    m_app.setClosing(true);
    EXPECT_TRUE(askLeave());
    m_app.setClosing(false);
}

TEST_F(WtpCodes, ClashLoadedOrMadeBySecondBidsIsCaughtBeforeLeaving)
{
    auto *view = create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    auto &twice = static_cast<CWtpDouble &>(*m_calc.GetWtp());
    // The acceptance bid 150 below its first bid 200 is raised to 200 when stored.
    twice.SetBids({100, 200}, {200, 150}, {-1, 100});
    twice.SetSecondNoteCodeAt(0, 150);
    twice.SetNoteCodeAt(1, 100);
    activate();
    // Note 2 of the first question equals a first bid.
    EXPECT_FALSE(askLeave());
    EXPECT_EQ(QApplication::focusWidget(), edit(1112));
    typeInto(edit(1112), "");
    QTest::keyClick(edit(1112), Qt::Key_Delete);
    // 150 disappears with the adjustment, so the second question's code may stay.
    EXPECT_TRUE(askLeave());
    typeInto(edit(1335), "200");
    QTest::keyClick(edit(1335), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit(1335));
    typeInto(edit(1335), "100");
    QTest::keyClick(edit(1335), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit(1335));
    typeInto(edit(1335), "300");
    EXPECT_TRUE(askLeave());
    (void)view;
}

TEST_F(WtpCodes, PrintWithARepeatedCodeDoesNothingAndAfterTheFixStoresFirst)
{
    create<CWtpFreeView>(CBXRCalc::WtpFree);
    activate();
    typeInto(edit(1110), "7");
    typeInto(edit(1119), "7");
    std::vector<double> seen;
    m_host.onPost = [this, &seen](int) {
        seen.push_back(m_calc.GetWtp()->HasDontKnowCode() ? m_calc.GetWtp()->GetDontKnowCode()
                                                          : -999);
    };
    EXPECT_TRUE(m_view->commands().onCommand(IdmPrint));
    EXPECT_TRUE(m_host.posted.empty());
    EXPECT_EQ(QApplication::focusWidget(), edit(1119));
    typeInto(edit(1119), "8");
    EXPECT_TRUE(m_view->commands().onCommand(IdmPrint));
    ASSERT_EQ(m_host.posted, (std::vector<int>{IdFilePrint}));
    EXPECT_EQ(seen, (std::vector<double>{8}));
    EXPECT_TRUE(m_view->commands().onCommand(IdmDataExport));
    EXPECT_TRUE(m_view->commands().onCommand(IdmDataMerge));
    EXPECT_EQ(m_host.posted, (std::vector<int>{IdFilePrint, IdcDataExportHook, IdcDataMergeHook}));
}

TEST_F(WtpCodes, ExportWithANoteCodeEqualToABidDoesNothing)
{
    create<CWtpSingleView>(CBXRCalc::WtpSingle);
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({1000, 2000});
    m_calc.GetWtp()->SetNoteCodeAt(1, 2000);
    activate();
    EXPECT_TRUE(m_view->commands().onCommand(IdmDataExport));
    EXPECT_TRUE(m_host.posted.empty());
    EXPECT_EQ(QApplication::focusWidget(), edit(1112));
    EXPECT_EQ(lastStatus(), "コードが重複しています");
    typeInto(edit(1112), "9");
    EXPECT_TRUE(m_view->commands().onCommand(IdmDataExport));
    EXPECT_EQ(m_host.posted, (std::vector<int>{IdcDataExportHook}));
    EXPECT_EQ(m_calc.GetWtp()->GetNoteCode2(), 9);
}

TEST_F(WtpScreenTest, UnitListAndTheEditsLimits)
{
    create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    activate();
    auto *combo = item<QComboBox>(1117);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(Cp932Of(combo->itemText(0)), "円");
    EXPECT_EQ(Cp932Of(combo->itemText(1)), "千円");
    EXPECT_EQ(Cp932Of(combo->itemText(2)), "万円");
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    // Ten bytes: five double-byte characters, not a sixth.
    typeInto(combo->findChild<QLineEdit *>(), "あいうえおか");
    EXPECT_EQ(text(1117), "あいうえお");
    // Codes: at most 10 decimals, any sign; amounts from 0 up.
    typeInto(edit(1333), "-1.12345678901");
    EXPECT_EQ(text(1333), "-1.1234567890");
    typeInto(edit(1078), "7");
    auto *grid = item<CGridListEdit>(1326);
    grid->BeginEdit(0, 1);
    typeText(grid->GetEditor(), QStringLiteral("-5"));
    EXPECT_EQ(grid->GetEditor()->GetText(), "5");
}

TEST_F(WtpScreenTest, HelpHitTestNamesTheControlUnderThePoint)
{
    create<CWtpCardView>(CBXRCalc::WtpCard);
    activate();
    QApplication::processEvents();
    const auto centre = [this](int id) {
        QWidget *w = item(id);
        return w->mapTo(m_view, w->rect().center());
    };
    EXPECT_EQ(m_view->OnHelpHitTest(centre(1111)), (132 << 16) | 1111);
    EXPECT_EQ(m_view->OnHelpHitTest(centre(1079)), (132 << 16) | 1078);
    EXPECT_EQ(m_view->OnHelpHitTest(centre(1103)), (132 << 16) | 1103);
    EXPECT_EQ(m_view->OnHelpHitTest(centre(1152)), 132);
}

} // namespace

namespace {

// Pictures for a person to look at (BXR_SCREENSHOT_DIR, under xvfb-run with the IPA fonts).
TEST_F(WtpRoundTrip, ScreenShotsOfTheFilledScreens)
{
    if (!screenShotsWanted())
        GTEST_SKIP() << "BXR_SCREENSHOT_DIR not set";
    const char *names[] = {"wtp_free", "wtp_card", "wtp_single", "wtp_double"};
    for (int format = 0; format <= 3; ++format) {
        delete m_view;
        m_view = nullptr;
        createFor(format);
        fillFormat(m_calc);
        if (format == 1 || format == 2) {
            static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({100, 500, 1000, 1500.5, 3000});
        } else if (format == 3) {
            static_cast<CWtpDouble &>(*m_calc.GetWtp())
                .SetBids({100, 500, 1000, 2000}, {500, 1000, 2000, -1}, {-1, 100, 500, 1000});
        }
        m_window.resize(format == 3 ? 920 : 700, 460);
        activate();
        if (format == 3)
            item<CGridListEdit>(1326)->SetColumnWidth(1, 70);
        QApplication::processEvents();
        saveScreenShot(m_window, names[format]);
    }
}

} // namespace
