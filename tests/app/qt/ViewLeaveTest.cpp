// The leave answer of a screen with a focus anchor: a validating box holding an invalid entry
// refuses the switch and the document's change check; while the frame closes nothing is
// validated; a screen's forwarded print, export and merge stop at the refusal.

#include "app/FormView.h"
#include "app/MainFrame.h"
#include "common/BXRApp.h"
#include "dataset/DocumentFrame.h"
#include "res/CommandIds.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "widgets/ConditionEdit.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen with an integer box (1 to 60) and its focus anchor, as the data-entry screens have.
class AnchoredView : public CBxrFormView
{
public:
    AnchoredView(int index, ScreenHost &host)
        : CBxrFormView(136, index, host)
    {
        auto *layout = new QVBoxLayout(this);
        box = new CConditionEdit(this);
        box->setProperty("ctrlId", 1009);
        box->SetIntegerMode(0);
        box->SetIntRange(1, 60);
        box->SetErrorHandler([this](CConditionEdit &, const std::string &m) {
            if (!m.empty())
                reported.push_back(m);
        });
        anchor = new QPushButton(this);
        anchor->setProperty("ctrlId", 1323);
        layout->addWidget(box);
        layout->addWidget(anchor);
    }

    QWidget *focusAnchor() const override { return anchor; }
    void StoreToCalc() override { ++stores; }

    CConditionEdit *box;
    QPushButton *anchor;
    std::vector<std::string> reported;
    int stores = 0;
};

class ViewLeaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        first = new AnchoredView(0, frame);
        second = new AnchoredView(6, frame);
        std::array<FrameView *, 10> views{};
        views[0] = first;
        views[6] = second;
        frame.setViews(views, nullptr);
        frame.FirstShow();
        showActive(&frame);
        first->box->setFocus();
        ASSERT_TRUE(first->box->hasFocus());
        first->box->selectAll();
        typeText(first->box, QStringLiteral("0"));
        ASSERT_EQ(first->box->text(), QStringLiteral("0"));
    }

    IsolatedProfile profile;
    CBXRApp app;
    ScriptedMessageService messages;
    CMainFrame frame;
    AnchoredView *first = nullptr;
    AnchoredView *second = nullptr;
};

TEST_F(ViewLeaveTest, AnInvalidEntryRefusesTheSwitch)
{
    frame.SwitchView(6);
    EXPECT_EQ(frame.GetCurrentViewIndex(), 0);
    EXPECT_EQ(first->reported.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), first->box);
    EXPECT_FALSE(frame.AskViewLeave());

    first->box->selectAll();
    typeText(first->box, QStringLiteral("7"));
    frame.SwitchView(6);
    EXPECT_EQ(frame.GetCurrentViewIndex(), 6);
}

TEST_F(ViewLeaveTest, NothingIsValidatedWhileClosing)
{
    app.setClosing(true);
    EXPECT_TRUE(frame.AskViewLeave());
    EXPECT_TRUE(first->reported.empty());
}

TEST_F(ViewLeaveTest, ForwardedCommandsStopAtTheRefusal)
{
    ScriptedDialogService dialogs;
    frame.RunCommand(IdmDataExport);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(first->stores, 0);
    EXPECT_EQ(first->reported.size(), 1u);
}

} // namespace
