#include "tests/widgets/GalleryDialog.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "common/BXRApp.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "tests/support/ScriptedMessageService.h"
#include "widgets/ConditionEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The gallery with an invalid entry in the integer box 2001 (range 1 .. 60), which holds the
// focus. Messages of that box are counted.
class RefusedFocus : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog = std::make_unique<GalleryDialog>();
        dialog->OnInitDialog();
        showActive(dialog.get());
        box = dialog->ui.id2001;
        box->SetErrorHandler([this](CConditionEdit &, const std::string &m) {
            if (!m.empty())
                reported.push_back(m);
        });
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        box->selectAll();
        typeText(box, QStringLiteral("0"));
        dialog->events.clear();
    }

    bool heard(const std::string &event) const
    {
        return std::find(dialog->events.begin(), dialog->events.end(), event)
               != dialog->events.end();
    }

    // One attempt to leave the box: one message, one beep, the box keeps the focus with its
    // text selected, and the dialog is still open.
    void expectRefusedOnce(const char *attempt)
    {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(reported, std::vector<std::string>{"1 以上の整数を入力してください。"});
        EXPECT_EQ(messages.beeps() - beepsBefore, 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), QStringLiteral("0"));
        EXPECT_FALSE(box->GetLastValidation());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(heard("2001:killfocus"));
        reported.clear();
        beepsBefore = messages.beeps();
    }

    ScriptedMessageService messages;
    std::unique_ptr<GalleryDialog> dialog;
    CConditionEdit *box = nullptr;
    std::vector<std::string> reported;
    int beepsBefore = 0;
};

} // namespace

TEST_F(RefusedFocus, ARefusedClickDoesNotAct)
{
    QTest::mouseClick(dialog->ui.id1, Qt::LeftButton);
    expectRefusedOnce("OK");
    EXPECT_EQ(dialog->okRuns, 0);
    EXPECT_EQ(dialog->result(), 0);

    QCheckBox *check = dialog->ui.id2010;
    QTest::mouseClick(check, Qt::LeftButton);
    expectRefusedOnce("check box");
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(heard("2010:clicked"));

    QComboBox *combo = dialog->ui.id2014;
    const int before = combo->currentIndex();
    QTest::mouseClick(combo, Qt::LeftButton);
    expectRefusedOnce("combo box");
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentIndex(), before);
    EXPECT_FALSE(heard("2014:selchange"));

    QTest::mouseDClick(dialog->ui.id2016->viewport(), Qt::LeftButton, Qt::NoModifier,
                       dialog->ui.id2016->visualItemRect(dialog->ui.id2016->item(0)).center());
    EXPECT_EQ(dialog->ListGetSelCount(2016), 0);
    EXPECT_FALSE(heard("2016:dblclk"));
    EXPECT_FALSE(heard("2016:selchange"));
    // Each refused press has its one message and beep.
    EXPECT_GE(reported.size(), 1u);
    EXPECT_EQ(messages.beeps() - beepsBefore, static_cast<int>(reported.size()));
}

TEST_F(RefusedFocus, KeyboardMovesAreRefusedToo)
{
    QTest::keyClick(box, Qt::Key_Tab);
    expectRefusedOnce("Tab");
    QTest::keyClick(box, Qt::Key_Tab, Qt::ShiftModifier);
    expectRefusedOnce("Shift+Tab");
    // A label's mnemonic moves to its buddy; a check box's would also toggle it.
    QTest::keyClick(box, Qt::Key_M, Qt::AltModifier);
    expectRefusedOnce("mnemonic of a label");
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    expectRefusedOnce("mnemonic of a check box");
    EXPECT_FALSE(dialog->ui.id2010->isChecked());
    EXPECT_FALSE(heard("2010:clicked"));
    // CanTakeFocus asks the same question without moving anything.
    EXPECT_FALSE(CanTakeFocus(dialog->ui.id2003));
    expectRefusedOnce("CanTakeFocus");
}

TEST_F(RefusedFocus, CancelEscapeAndAValidEntryPass)
{
    // The owner hears the focus leave only once the box accepted.
    box->selectAll();
    typeText(box, QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->ui.id2003);
    EXPECT_TRUE(heard("2001:killfocus"));
    EXPECT_EQ(messages.beeps(), 0);

    // Cancel takes the focus without a check.
    box->setFocus();
    box->selectAll();
    typeText(box, QStringLiteral("0"));
    QTest::mouseClick(dialog->ui.id2, Qt::LeftButton);
    EXPECT_EQ(messages.beeps(), 0);
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), IDCANCEL);
}

TEST_F(RefusedFocus, OkChecksEveryBoxInTabOrderFirst)
{
    // The real box 2003 never had the focus; emptied, it is refused before the dialog's OnOK.
    box->selectAll();
    typeText(box, QStringLiteral("7"));
    dialog->ui.id2003->setText(QString());
    QTest::mouseClick(dialog->ui.id1, Qt::LeftButton);
    EXPECT_EQ(dialog->okRuns, 0);
    EXPECT_EQ(QApplication::focusWidget(), dialog->ui.id2003);
    EXPECT_EQ(dialog->GetDlgItemText(1152), "数値を入力してください。");
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_TRUE(dialog->isVisible());

    typeText(dialog->ui.id2003, QStringLiteral("2.5"));
    QTest::keyClick(dialog->ui.id2003, Qt::Key_Return);
    EXPECT_EQ(dialog->okRuns, 1);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(dialog->count, 7);
    EXPECT_EQ(dialog->amount, 2.5);
    // The real box shows its two decimals once it accepted.
    EXPECT_EQ(dialog->ui.id2003->GetText(), "2.50");
}

TEST_F(RefusedFocus, WhileClosingNothingIsReportedOrKept)
{
    CBXRApp app;
    app.setClosing(true);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->ui.id2003);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(messages.beeps(), 0);
}
