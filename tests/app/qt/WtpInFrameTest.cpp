// The WTP settings screens inside the real frame: navigation to the screen of the data set's
// answer format, a switch refused by a code, the switch to the attribute screen storing and
// rebuilding, the screen of a data set without answer format.

#include "app/BxrApplication.h"
#include "app/MainFrame.h"
#include "common/BXRApp.h"
#include "dataset/BXRDoc.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "widgets/ConditionEdit.h"
#include "widgets/GridListEdit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Unlike the fixture for single screens, this one runs the whole application, so a switch passes
// through the real leave check, store and rebuild.
class WtpInFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_gui = std::make_unique<CBxrApplication>(m_app);
        ASSERT_TRUE(m_gui->InitInstance({}, QDir::currentPath().toStdString()));
        frame = m_gui->mainFrame();
        showActive(frame);
    }
    void TearDown() override
    {
        // Hiding instead of closing avoids the save question for data sets the tests have changed.
        frame->hide();
        m_gui.reset();
    }
    CBXRCalc &calc() { return m_gui->document()->GetCalc(); }
    QWidget *screen(int index) { return m_gui->GetView(index)->widget(); }
    // Controls are found by object name, for example id1103 for 1103. The result is null when the
    // screen has no such child of type T.
    template <class T = QWidget> T *item(int index, int id)
    {
        return screen(index)->findChild<T *>(QStringLiteral("id%1").arg(id));
    }
    void next() { frame->core().onCommand(IdcNextView); }
    std::string status() const
    {
        std::string out;
        EXPECT_TRUE(fromQString(frame->statusPane()->text(), out));
        return out;
    }

    IsolatedProfile m_profile;
    CBXRApp m_app;
    ScriptedMessageService m_messages;
    std::unique_ptr<CBxrApplication> m_gui;
    CMainFrame *frame = nullptr;
};

TEST_F(WtpInFrame, CardScreenOnThePathStoresWhenLeftAndRefusesARepeatedCode)
{
    // Set behind the overview screen's back only once it stored its own format on leaving.
    frame->SwitchView(1);
    calc().SetWtpType(CBXRCalc::WtpCard);
    next();
    ASSERT_EQ(frame->GetCurrentViewIndex(), 3);
    EXPECT_TRUE(screen(3)->isVisible());
    auto *grid = item<CGridListEdit>(3, 1103);
    for (int row = 0; row < 3; ++row) {
        grid->BeginEdit(row, 1);
        // Rows 0 to 2 get 100, 200 and 300.
        typeText(grid->GetEditor(), QString::number(100 * (row + 1)));
    }
    ASSERT_TRUE(grid->EndEdit());
    auto *code = item<CConditionEdit>(3, 1111);
    code->setFocus();
    // 200 is already the amount in row 1, so the code is refused: the screen stays, the focus
    // returns to this box and the status bar gives the reason.
    typeText(code, QStringLiteral("200"));
    next();
    EXPECT_EQ(frame->GetCurrentViewIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(status(), "コードが重複しています");
    saveScreenShot(*frame, "frame_wtp_card_refused");
    code->selectAll();
    typeText(code, QStringLiteral("99"));
    next();
    ASSERT_EQ(frame->GetCurrentViewIndex(), 6);
    const CPersonalAttribute &answer = *calc().GetAttribute(0);
    // Leaving for screen 6 stored the entries and rebuilt the answer attribute: three amounts plus
    // one note make four items, the note last with its code 99.
    ASSERT_EQ(answer.GetItemCount(), 4);
    EXPECT_EQ(answer.GetItemLabelAt(2), "300");
    EXPECT_EQ(answer.GetItemLabelAt(3), "備考1");
    EXPECT_EQ(answer.GetItemCode(3), 99);
    // Going back leads to the card screen, because the path follows the data set's answer format.
    frame->core().onCommand(IdcPreviousView);
    EXPECT_EQ(frame->GetCurrentViewIndex(), 3);
}

TEST_F(WtpInFrame, WithoutAnswerFormatTheDoubleScreenIsShownDisabled)
{
    frame->SwitchView(1);
    // Reset only after the overview was left, since leaving it stores its own answer format into
    // the data set.
    calc().Reset();
    ASSERT_EQ(calc().GetWtpType(), -1);
    next();
    ASSERT_EQ(frame->GetCurrentViewIndex(), 5);
    EXPECT_FALSE(item(5, 1117)->isEnabled());
    EXPECT_FALSE(item(5, 1326)->isEnabled());
    EXPECT_EQ(status(), "回答形式が選択されていません。調査概要画面で回答形式を選択してください。");
    // The disabled screen does not block the path: the next step still reaches the attributes.
    next();
    EXPECT_EQ(frame->GetCurrentViewIndex(), 6);
}

TEST_F(WtpInFrame, DoubleScreenInTheFrame)
{
    calc().SetWtpType(CBXRCalc::WtpDouble);
    // The cast is valid only because the format was set to WtpDouble just before.
    auto &twice = static_cast<CWtpDouble &>(*calc().GetWtp());
    // Read by row, the bids are 500/1000/-1, 1000/2000/500 and 2000/-1/1000: the lowest has no
    // refusal bid and the highest no acceptance bid.
    twice.SetBids({500, 1000, 2000}, {1000, 2000, -1}, {-1, 500, 1000});
    twice.SetUnit("円");
    twice.SetNoteCodeAt(0, 9999);
    twice.SetNoteTextAt(0, "回答拒否");
    twice.SetSecondNoteCodeAt(0, 8888);
    frame->SwitchView(5);
    ASSERT_EQ(frame->GetCurrentViewIndex(), 5);
    QApplication::processEvents();
    // At the frame's first size the whole form shows.
    EXPECT_LE(screen(5)->layout()->minimumSize().width(), screen(5)->width());
    EXPECT_LE(screen(5)->layout()->minimumSize().height(), screen(5)->height());
    auto *heading = item<QLabel>(5, 1325);
    auto *grid = item<CGridListEdit>(5, 1326);
    EXPECT_GT(heading->width(), 0);
    // The heading must start where column 2 does, behind the grid's border and its first two
    // columns. Both positions are taken in the grid's parent, since the label may sit in another
    // widget.
    EXPECT_EQ(heading->mapTo(grid->parentWidget(), QPoint(0, 0)).x(),
              grid->x() + grid->frameWidth() + grid->GetColumnWidth(0) + grid->GetColumnWidth(1));
    saveScreenShot(*frame, "frame_wtp_double");
}

} // namespace
