#include "output/qt/DlgGraphPrint.h"

#include "output/qt/QtPrinterSettings.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "ui_CalcPrintOptions.h"
#include "ui_GraphPrintOptions.h"

#include <QAbstractButton>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace {

constexpr int BoxIds[4] = {1392, 1393, 1394, 1395};

// What the Win32 flags ask: no selection, no page numbers, copies and collation by the driver.
void setUpPrintDialog(QPrintDialog &dialog, const char *caption, QWidget *options)
{
    dialog.setWindowTitle(toQString(caption));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                      | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setOptionTabs({options});
}

// Qt's dialog opens with its option tabs folded away; the range choice belongs on its face, as
// in the original, so the dialog unfolds them once it shows, with this dialog's tab in front.
void unfoldOptions(QPrintDialog &dialog, QWidget *options)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QPrintDialog::tr("&Options >>")) {
            button->click();
            break;
        }
    }
    for (QWidget *w = options->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            tabs->setCurrentWidget(options);
            return;
        }
    }
}

QAbstractButton *findButton(const QWidget *options, int id)
{
    return options->findChild<QAbstractButton *>(QStringLiteral("id%1").arg(id));
}

} // namespace

CDlgGraphPrint::CDlgGraphPrint(QtPrinterSettings &settings, QWidget *parent)
    : QPrintDialog(&settings.printer(), parent)
    , m_ui(std::make_unique<Ui::GraphPrintOptions>())
    , m_options(new QWidget(this))
{
    m_ui->setupUi(m_options);
    setUpPrintDialog(*this, "グラフ印刷", m_options);
}

CDlgGraphPrint::~CDlgGraphPrint() = default;

QAbstractButton *CDlgGraphPrint::button(int id) const
{
    return findButton(m_options, id);
}

void CDlgGraphPrint::OnInitDialog()
{
    if (m_noCurrentGraph) {
        button(1030)->setEnabled(false);
        button(1132)->setChecked(true);
    } else {
        button(1030)->setChecked(true);
    }
}

void CDlgGraphPrint::showEvent(QShowEvent *event)
{
    QPrintDialog::showEvent(event);
    if (!m_unfolded) {
        m_unfolded = true;
        unfoldOptions(*this, m_options);
    }
}

int CDlgGraphPrint::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CDlgGraphPrint::accept()
{
    m_printAll = button(1132)->isChecked() ? 1 : 0;
    QPrintDialog::accept();
}

CDlgCalcPrint::CDlgCalcPrint(QtPrinterSettings &settings, QWidget *parent)
    : QPrintDialog(&settings.printer(), parent)
    , m_ui(std::make_unique<Ui::CalcPrintOptions>())
    , m_options(new QWidget(this))
{
    m_ui->setupUi(m_options);
    setUpPrintDialog(*this, "データセット印刷", m_options);
}

CDlgCalcPrint::~CDlgCalcPrint() = default;

QAbstractButton *CDlgCalcPrint::button(int id) const
{
    return findButton(m_options, id);
}

void CDlgCalcPrint::OnInitDialog()
{
    for (int i = 0; i < 4; ++i)
        button(BoxIds[i])->setChecked(m_boxes[i] != 0);
}

void CDlgCalcPrint::showEvent(QShowEvent *event)
{
    QPrintDialog::showEvent(event);
    if (!m_unfolded) {
        m_unfolded = true;
        unfoldOptions(*this, m_options);
    }
}

int CDlgCalcPrint::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CDlgCalcPrint::accept()
{
    for (int i = 0; i < 4; ++i)
        m_boxes[i] = button(BoxIds[i])->isChecked() ? 1 : 0;
    QPrintDialog::accept();
}
