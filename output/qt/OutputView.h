#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

#include "output/OutputViewCore.h"

namespace Ui {
class OutputView;
}
class CSingleListCtrl;
class COutputBook;

// The results screen (screen 9, template 143): the results list (control 1352) left of the
// output workbook (control 1439). OutputViewCore holds its logic; this window shows it, lays
// the two controls out, keeps the list in step and answers the help hit test. Created hidden;
// hints 4 and 5 show and hide it.
class COutputView : public QWidget, private OutputViewHost
{
    Q_OBJECT

public:
    explicit COutputView(QWidget *parent = nullptr,
                         AnalysisRunners runners = defaultAnalysisRunners());
    ~COutputView() override;

    OutputViewCore &core() { return *m_core; }
    CSingleListCtrl *list() const;
    COutputBook *book() const;

    // The graph window (not owned), before the first initial update; null: none.
    void setGraphWindow(OutputGraphWindow *window) { m_core->setGraphWindow(window); }
    // The first initial update: list heading and width, book reset, the 200 ms timer, the
    // command line's output file. Later calls do nothing.
    void OnInitialUpdate();
    void OnUpdate(int hint, CBXRCalc *dataSet = nullptr, int viewIndex = -1)
    {
        m_core->OnUpdate(hint, dataSet, viewIndex);
    }
    void SetActive(bool on) { m_core->SetActive(on); }
    // Places list and book as the view's layout says; only once initialised.
    void RecalcLayout();
    // The help context of the point (in the view's coordinates): (143 << 16) | the id of the
    // list or book under it, else 143.
    int helpContextAt(const QPoint &point) const;

    bool onCommand(int id) { return m_core->onCommand(id); }
    bool onUpdateCommand(int id, CommandState &state) const
    {
        return m_core->onUpdateCommand(id, state);
    }

signals:
    // A command the view posts to itself for the document (export, merge hooks).
    void commandPosted(int id);
    // The view accepts a pending screen switch (hint 3 while active).
    void viewLeaveAccepted();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showView(bool shown) override;
    void listChanged() override;
    void currentItemChanged() override;
    int listColumnWidth() const override;
    void acceptViewLeave() override;
    void postCommand(int id) override;
    void onTimer();

    std::unique_ptr<Ui::OutputView> m_ui;
    std::unique_ptr<OutputViewCore> m_core;
    QTimer m_timer;
    int m_layoutColumnWidth = -1;
    bool m_syncingList = false;
};
