#pragma once

#include "app/FrameView.h"
#include "app/WtpBaseView.h"
#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "dataset/DocumentFrame.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingStatusSink.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "widgets/ConditionEdit.h"
#include "widgets/GridListEdit.h"
#include "widgets/WindowText.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The frame as a screen sees it: the leave answer checks the control as the frame does, posted
// commands are recorded (and may look at the data set at that moment).
class FakeScreenHost : public ScreenHost
{
public:
    void AcceptViewLeave(QWidget *control) override
    {
        accepted = control == nullptr || CanTakeFocus(control);
    }
    void PostViewCommand(int id) override
    {
        posted.push_back(id);
        if (onPost)
            onPost(id);
    }
    void GetBaseFormSize(int &width, int &height) const override
    {
        width = 640;
        height = 440;
    }

    bool accepted = false;
    std::vector<int> posted;
    std::function<void(int)> onPost;
};

// One WTP screen in an active window over a data set of a given answer format, with the
// scripted message service (beeps counted) and the status bar recorded.
class WtpScreenTest : public ::testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30};
    CBXRApp m_app;
    RecordingStatusSink m_status;
    ScriptedMessageService m_messages;
    FakeScreenHost m_host;
    CBXRCalc m_calc;
    QWidget m_window;
    CWtpBaseView *m_view = nullptr;

    void SetUp() override
    {
        m_app.setStatusSink(&m_status);
        m_calc.NewDataSet();
        m_window.resize(700, 460);
        new QVBoxLayout(&m_window);
    }
    void TearDown() override
    {
        delete m_view;
        m_app.setStatusSink(nullptr);
    }

    // Makes the screen (as the application does: hint 0, then the initial update) and shows the
    // window; the screen itself is still inactive.
    template <class View> View *create(int format)
    {
        // -1: a data set without answer format, as a file can hold one.
        if (format >= 0)
            m_calc.SetWtpType(format);
        else
            m_calc.Reset();
        auto *view = new View(m_host, &m_window);
        m_window.layout()->setContentsMargins(0, 0, 0, 0);
        m_window.layout()->addWidget(view);
        m_view = view;
        view->OnUpdate(HintCacheDataSet, &m_calc, -1);
        view->OnInitialUpdate();
        showActive(&m_window);
        return view;
    }
    void activate() { m_view->OnUpdate(HintActivate, &m_calc, viewIndex()); }
    // Hint 4 for the attribute screen: this screen stores and hides.
    void leaveForAttributes() { m_view->OnUpdate(HintActivate, &m_calc, ViewIndex::Attributes); }
    bool askLeave()
    {
        m_host.accepted = false;
        m_view->OnUpdate(HintAskLeave, &m_calc, -1);
        return m_host.accepted;
    }
    int viewIndex() const { return m_view->viewIndex(); }
    // The bid rows the data set's (bid) format asks for.
    void setBidRows(int n) { static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBidRowCount(n); }

    template <class T = QWidget> T *item(int id) const
    {
        return m_view->findChild<T *>(QStringLiteral("id%1").arg(id));
    }
    CConditionEdit *edit(int id) const { return item<CConditionEdit>(id); }
    std::string text(int id) const { return GetWindowTextString(item(id)); }
    void setText(int id, const std::string &t) { SetWindowTextFromString(item(id), t); }

    // Types into a box that has the focus (its text selected first).
    static void typeInto(QWidget *box, const std::string &t)
    {
        box->setFocus(Qt::OtherFocusReason);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->selectAll();
        typeText(box, toQString(t));
    }
    // Opens the cell's editor, types the text over the cell's and closes the editor; false when
    // the editor did not open or refused to close.
    static bool typeCell(CGridListEdit *grid, int row, int column, const std::string &t)
    {
        grid->BeginEdit(row, column);
        if (!grid->IsEditing())
            return false;
        CConditionEdit *editor = grid->GetEditor();
        editor->selectAll();
        if (t.empty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            typeText(editor, toQString(t));
        return grid->EndEdit();
    }
    static std::vector<std::string> column(const CGridListEdit *grid, int c)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid->GetItemCount(); ++r)
            texts.push_back(grid->GetItemText(r, c));
        return texts;
    }
    std::string lastStatus() const
    {
        return m_status.texts.empty() ? std::string() : m_status.texts.back();
    }
};
