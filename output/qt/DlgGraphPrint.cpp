#include "output/qt/DlgGraphPrint.h"

#include "output/qt/QtPrinterSettings.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "res/OutputControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace {

constexpr int BoxIds[4] = {IdcCalcPrint::BasicData, IdcCalcPrint::WtpSettings,
                           IdcCalcPrint::Attributes, IdcCalcPrint::Population};

struct Choice
{
    int id;
    const char *text; // code page 932
};

// The option tab: the range group 1072 "印刷範囲" holding the dialog's own buttons, each
// carrying its control id as the templates' controls do.
template <class Button>
QWidget *makeOptionTab(QWidget *parent, std::initializer_list<Choice> choices)
{
    auto *tab = new QWidget(parent);
    tab->setWindowTitle(toQString("印刷範囲"));
    auto *group = new QGroupBox(toQString("印刷範囲"), tab);
    group->setObjectName(QStringLiteral("id%1").arg(IdcGraphPrint::RangeGroup));
    group->setProperty("ctrlId", IdcGraphPrint::RangeGroup);
    auto *buttons = new QVBoxLayout(group);
    for (const Choice &c : choices) {
        auto *button = new Button(toQString(c.text), group);
        button->setObjectName(QStringLiteral("id%1").arg(c.id));
        button->setProperty("ctrlId", c.id);
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addStretch();
    return tab;
}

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
    , m_options(
          makeOptionTab<QRadioButton>(this, {{IdcGraphPrint::PrintAll, "すべて(&A)"},
                                             {IdcGraphPrint::PrintCurrent, "現在のﾍﾟｰｼﾞ(&E)"}}))
{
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
        button(IdcGraphPrint::PrintCurrent)->setEnabled(false);
        button(IdcGraphPrint::PrintAll)->setChecked(true);
    } else {
        button(IdcGraphPrint::PrintCurrent)->setChecked(true);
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
    m_printAll = button(IdcGraphPrint::PrintAll)->isChecked() ? 1 : 0;
    QPrintDialog::accept();
}

CDlgCalcPrint::CDlgCalcPrint(QtPrinterSettings &settings, QWidget *parent)
    : QPrintDialog(&settings.printer(), parent)
    , m_options(makeOptionTab<QCheckBox>(this, {{BoxIds[0], "基礎データ(&S)"},
                                                {BoxIds[1], "支払い意思額に関する設定(&W)"},
                                                {BoxIds[2], "回答および個人属性に関する設定(&A)"},
                                                {BoxIds[3], "母集団に関する統計(&U)"}}))
{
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
