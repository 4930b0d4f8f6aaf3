#include "app/OutputViewScreen.h"

#include "output/qt/OutputView.h"
#include "platform/qt/WindowHelpers.h"
#include "res/OutputViewIds.h"

#include <algorithm>

OutputViewScreen::OutputViewScreen(COutputView &view, ScreenHost &host)
    : QObject(&view)
    , m_view(view)
{
    connect(&view, &COutputView::commandPosted, this,
            [&host](int id) { host.PostViewCommand(id); });
    connect(&view, &COutputView::viewLeaveAccepted, this,
            [&host] { host.AcceptViewLeave(nullptr); });
}

QWidget *OutputViewScreen::widget()
{
    return &m_view;
}

void OutputViewScreen::OnInitialUpdate()
{
    m_view.OnInitialUpdate();
}

void OutputViewScreen::OnUpdate(int hint, CBXRCalc *calc, int viewIndex)
{
    m_view.OnUpdate(hint, calc, viewIndex);
}

unsigned OutputViewScreen::helpContextAt(const QPoint &point) const
{
    const int context = m_view.helpContextAt(point);
    return context < 0 ? IddOutputView : static_cast<unsigned>(context);
}

unsigned OutputViewScreen::helpContextFor(const QWidget *control) const
{
    for (const QWidget *w = control; w != nullptr && w != &m_view; w = w->parentWidget()) {
        const int id = GetControlId(w);
        if (id == IdcOutputList || id == IdcOutputBook)
            return (static_cast<unsigned>(IddOutputView) << 16) | static_cast<unsigned>(id);
    }
    return IddOutputView;
}

bool OutputViewScreen::handlesCommand(int id) const
{
    const std::vector<OutputCommand> &commands = m_view.core().commands();
    return std::any_of(commands.begin(), commands.end(),
                       [id](const OutputCommand &c) { return c.id == id && c.run; });
}

bool OutputViewScreen::onCommand(int id)
{
    return m_view.onCommand(id);
}

bool OutputViewScreen::onUpdateCommand(int id, CommandState &state) const
{
    return m_view.onUpdateCommand(id, state);
}
