/*
 * Runs a print job inside the modal dialog's own timer event, so the dialog's event loop is
 * already running when the job starts. The job receives the dialog as its progress object. Its
 * calls to processEvents let a click on the stop button reach OnCancelPrint, which only passes the
 * request on; the dialog ends when the job returns.
 */
#include "output/qt/DlgPrinting.h"

#include "common/AppServices.h"
#include "platform/core/MessageService.h"
#include "res/OutputControls.h"
#include "ui_DlgPrinting.h"

#include <QCoreApplication>
#include <QTimerEvent>

CDlgPrinting::CDlgPrinting(PrintingJobRecord &job, QWidget *parent)
    : CDialogEx(IddPrinting, parent)
    , m_ui(std::make_unique<Ui::DlgPrinting>())
    , m_job(job)
{
    m_ui->setupUi(this);
    OnNotify(IdcPrinting::Stop, Notify::Clicked, [this] { OnCancelPrint(); });
}

CDlgPrinting::~CDlgPrinting() = default;

bool CDlgPrinting::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_timer.start(TimerMs, this);
    return true;
}

void CDlgPrinting::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        CDialogEx::timerEvent(event);
        return;
    }
    // Stopped before the job, whose processEvents calls could otherwise deliver another tick and
    // end the dialog in mid-run.
    m_timer.stop();
    EnableDlgItem(IdcPrinting::Stop, true);
    if (!m_ran && m_job.run) {
        m_ran = true;
        m_job.run(*this);
    }
    EndDialog(IDCANCEL);
}

void CDlgPrinting::processEvents()
{
    QCoreApplication::processEvents();
}

void CDlgPrinting::OnCancelPrint()
{
    // requestCancel may be unset; then a Yes has no effect.
    if (AskYesNoDefaultNo("印刷を中止しますか？") == IDYES && m_job.requestCancel)
        m_job.requestCancel();
}
