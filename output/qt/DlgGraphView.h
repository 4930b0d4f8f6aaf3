#pragma once

#include "output/GraphViewCore.h"
#include "output/OutputGraphWindow.h"
#include "widgets/DialogEx.h"

#include <QBasicTimer>

#include <memory>

class CGraphListCtrl;
class QPainter;
class QScrollBar;

namespace Ui {
class DlgGraphView;
}

// The graph window (template 147): modeless, resizable, created hidden. It lists the graphs of
// every result shown since the output was last cleared (list 1352, "グラフ概要"), shows the
// selected one unscaled in a scrolled view (bars 1353 and 1354), saves it as a bitmap file
// (1361) and prints graphs (1362). GraphViewCore holds the graphs and the logic; this window
// shows them, lays its controls out on every resize and, through its 200 ms timer, when the
// list's column was widened. Enter, Escape, Ctrl+G and the close button (2) hide it; closing
// it stores its placement in section "GraphView" and the list's column width.
class CDlgGraphView : public CDialogEx, public OutputGraphWindow
{
    Q_OBJECT

public:
    static constexpr int TimerMs = 200;

    explicit CDlgGraphView(QWidget *parent = nullptr);
    ~CDlgGraphView() override;

    // OutputGraphWindow.
    void SetGraphs(CBXROutput &output) override;
    void ClearGraphs() override;
    bool isShown() const override { return isVisible(); }
    void setShown(bool shown) override;

    bool OnInitDialog() override;
    void OnOK() override { hide(); }
    void OnCancel() override { hide(); }
    // Commands 1361 and 1362.
    void OnSaveGraph() { m_core.OnSaveGraph(); }
    void OnPrintGraphs() { m_core.OnPrintGraphs(); }

    GraphViewCore &core() { return m_core; }
    CGraphListCtrl *list() const;
    // Where the selected graph is shown, in client coordinates.
    const Rect &viewRect() const { return m_view; }
    QScrollBar *bar(int id) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void recordMetrics();
    void restorePlacement();
    void storePlacement() const;
    void layOut();
    void updateScrollBars();
    void drawView(QPainter &painter) const;
    void onItemSelection(int index, bool selected);
    void onScrollAction(bool horizontal, int action);

    std::unique_ptr<Ui::DlgGraphView> m_ui;
    GraphViewCore m_core;
    GraphViewMetrics m_metrics;
    Rect m_view;
    int m_lastColumnWidth = 0;
    QBasicTimer m_timer;
    bool m_initialised = false;
};
