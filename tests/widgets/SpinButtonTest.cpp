/*
 * Drives the spin buttons against real buddy boxes and compares the buddy's text and the signals
 * an owner would receive. The first test covers buttons that step a CConditionEdit by the box's
 * own value and range without telling the owner. The other two cover the plain up-down, which
 * holds a range itself, writes its position into the buddy and announces a step.
 */
#include "tests/widgets/GalleryDialog.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "widgets/ConditionEdit.h"
#include "widgets/SpinButtonPlus.h"

#include <QSignalSpy>
#include <QToolButton>

#include <memory>
#include <string>

TEST(SpinButtons, StepTheBuddyBoxThroughItsOwnSetters)
{
    struct Case
    {
        const char *name;
        bool percent;
        std::function<void(CConditionEdit &)> setUp;
        bool up;
        const char *expected;
    };
    // A step is 1, and one that would leave the range is dropped, not clamped: 99.5 percent up
    // would be 100.5 and stays 99.5. Percent can reach 100 but not 0, as 1.5 goes down to 0.5
    // while 1 stays. An empty integer box counts from 0, so up gives 1.
    const Case cases[] = {
        {"integer 0 .. 11 at 11, up stays", false,
         [](CConditionEdit &b) {
             b.SetIntegerMode(0);
             b.SetIntRange(0, 11);
             b.SetInt(11);
         },
         true, "11"},
        {"integer 0 .. 11 at 0, down stays", false,
         [](CConditionEdit &b) {
             b.SetIntegerMode(0);
             b.SetIntRange(0, 11);
             b.SetInt(0);
         },
         false, "0"},
        {"integer 0 .. 11 at 4, up", false,
         [](CConditionEdit &b) {
             b.SetIntegerMode(0);
             b.SetIntRange(0, 11);
             b.SetInt(4);
         },
         true, "5"},
        {"real without bounds at 2.5, up", false, [](CConditionEdit &b) { b.SetDouble(2.5); }, true,
         "3.5"},
        {"empty integer allowing empty, minimum 0, up", false,
         [](CConditionEdit &b) { b.SetIntegerMode(1); }, true, "1"},
        {"percent 99.5 up stays", true, [](CConditionEdit &b) { b.SetDouble(99.5); }, true, "99.5"},
        {"percent 99 up", true, [](CConditionEdit &b) { b.SetDouble(99); }, true, "100"},
        {"percent 1.5 down", true, [](CConditionEdit &b) { b.SetDouble(1.5); }, false, "0.5"},
        {"percent 1 down stays", true, [](CConditionEdit &b) { b.SetDouble(1); }, false, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        auto *box = new CConditionEdit(&form);
        std::unique_ptr<CSpinButtonPlus> owned(c.percent ? new CSpinButtonPercent(&form)
                                                         : new CSpinButtonPlus(&form));
        // The form is the button's parent and deletes it, so the smart pointer gives it up here.
        CSpinButtonPlus *spin = owned.release();
        spin->SetBuddy(box);
        spin->SetRange(0, 5); // does nothing: the range is the box's
        c.setUp(*box);
        // The spies start after the set-up, so they count signals of the step alone.
        QSignalSpy thumb(spin, &CSpinButtonCtrl::thumbPosition);
        QSignalSpy delta(spin, &CSpinButtonCtrl::deltaPos);
        spin->Step(c.up);
        EXPECT_EQ(box->GetText(), c.expected);
        // The owner hears nothing of the step.
        EXPECT_EQ(thumb.count(), 0);
        EXPECT_EQ(delta.count(), 0);
    }
}

TEST(SpinButtons, PlainUpDownWritesItsPositionIntoTheBuddy)
{
    GalleryDialog dialog; // 2008 with the up-down 2009, range 2 .. 70
    dialog.OnInitDialog();
    showActive(&dialog);
    dialog.events.clear();
    auto *spin = dialog.ui.id2009;
    EXPECT_EQ(spin->GetBuddy(), dialog.ui.id2008);
    dialog.SetDlgItemText(2008, "5");
    dialog.events.clear();
    // A click on the up arrow.
    QTest::mouseClick(spin->findChildren<QToolButton *>().at(0), Qt::LeftButton);
    EXPECT_EQ(dialog.GetDlgItemText(2008), "6");
    EXPECT_EQ(dialog.GetNotifyPosition(), 6);
    EXPECT_EQ(dialog.events, std::vector<std::string>{"2009:thumb"});
    // The position is read back from the buddy's text.
    dialog.SetDlgItemText(2008, "70");
    // Drops whatever setting the text logged, so the empty check below covers Step alone.
    dialog.events.clear();
    // 70 is the upper bound: the text stays and no event is sent.
    spin->Step(true);
    EXPECT_EQ(dialog.GetDlgItemText(2008), "70");
    EXPECT_TRUE(dialog.events.empty());
    spin->Step(false);
    EXPECT_EQ(spin->GetPos(), 69);
    // The Up and Down keys in the buddy step too.
    dialog.ui.id2008->setFocus();
    // The step down from 70 left 69, so the key gives 68.
    QTest::keyClick(dialog.ui.id2008, Qt::Key_Down);
    EXPECT_EQ(dialog.GetDlgItemText(2008), "68");
    // A position below the range is raised to the lower bound, so 1 becomes 2.
    spin->SetPos(1);
    EXPECT_EQ(dialog.GetDlgItemText(2008), "2");
    int lower = 0;
    int upper = 0;
    spin->GetRange(lower, upper);
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(upper, 70);
}

TEST(SpinButtons, DefaultRangeRunsDownwards)
{
    QWidget form;
    auto *buddy = new QLineEdit(&form);
    // Declared after the form, the button is destroyed first and leaves its parent, so the form
    // does not delete a stack object.
    CSpinButtonCtrl spin(&form);
    spin.SetBuddy(buddy);
    QSignalSpy delta(&spin, &CSpinButtonCtrl::deltaPos);
    spin.SetPos(50);
    // No range was set, and up lowers the position: 50 becomes 49, with a delta of -1.
    spin.Step(true);
    EXPECT_EQ(buddy->text(), QStringLiteral("49"));
    ASSERT_EQ(delta.count(), 1);
    EXPECT_EQ(delta.at(0).at(1).toInt(), -1);
}
