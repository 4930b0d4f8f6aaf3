#pragma once

#include "app/FrameView.h"
#include "common/CommandRouting.h"

#include <QObject>

class COutputView;

// The results screen (COutputView) as the frame drives it: its hints, its command table
// (OutputViewCore's), its help contexts; what it posts to itself and its leave answer go to the
// frame. A child of the view, so it goes with it.
class OutputViewScreen : public QObject, public FrameView, public CommandTarget
{
    Q_OBJECT

public:
    OutputViewScreen(COutputView &view, ScreenHost &host);

    COutputView &view() const { return m_view; }

    QWidget *widget() override;
    void OnInitialUpdate() override;
    void OnUpdate(int hint, CBXRCalc *calc, int viewIndex) override;
    CommandTarget &commands() override { return *this; }
    unsigned helpContextAt(const QPoint &point) const override;
    unsigned helpContextFor(const QWidget *control) const override;

    bool handlesCommand(int id) const override;
    bool onCommand(int id) override;
    bool onUpdateCommand(int id, CommandState &state) const override;

private:
    COutputView &m_view;
};
