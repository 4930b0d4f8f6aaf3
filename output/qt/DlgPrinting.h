#pragma once

#include "output/PrintDialogs.h"
#include "widgets/DialogEx.h"

#include <QBasicTimer>

#include <memory>

namespace Ui {
class DlgPrinting;
}

// The printing progress dialog (template 150): modal, it runs its job once 200 ms after it
// opens, with the stop button 1391 enabled just before, and ends itself afterwards (IDCANCEL).
// While the job runs the dialog handles its input at the job's check points, so that the stop
// button can act: it asks "印刷を中止しますか？" (No as default) and on Yes requests the job's
// cancel. Enter, Escape and the close box do nothing. The record is not owned.
class CDlgPrinting : public CDialogEx, private PrintProgress
{
    Q_OBJECT

public:
    static constexpr int TimerMs = 200;

    explicit CDlgPrinting(PrintingJobRecord &job, QWidget *parent = nullptr);
    ~CDlgPrinting() override;

    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // Command 1391.
    void OnCancelPrint();
    // True once the job has run.
    bool HasRun() const { return m_ran; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void processEvents() override;

    std::unique_ptr<Ui::DlgPrinting> m_ui;
    PrintingJobRecord &m_job;
    QBasicTimer m_timer;
    bool m_ran = false;
};
