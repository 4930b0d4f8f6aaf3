/*
 * Adds a tab of radio buttons or check boxes to Qt's print dialog, once for graphs and once for
 * data sets. DoModal has OnInitDialog set the buttons from the members and then runs the dialog.
 * On confirmation accept copies the buttons back before the base class closes the dialog, so a
 * cancelled dialog leaves the members as they were.
 */
#include "output/qt/DlgGraphPrint.h"

#include "output/qt/QtPrinterSettings.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "res/OutputControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The position links a check box to its flag: entry 2, Attributes, is loaded from and stored in
// m_boxes[2]. Reordering this list changes what the flags mean.
constexpr int BoxIds[4] = {IdcCalcPrint::BasicData, IdcCalcPrint::WtpSettings,
                           IdcCalcPrint::Attributes, IdcCalcPrint::Population};

QWidget *makeOptionTab(QWidget *parent, CPrintOptionDialog::ButtonKind kind,
                       std::initializer_list<CPrintOptionDialog::Choice> choices)
{
    auto *tab = new QWidget(parent);
    // Qt labels an option tab with the window title of its widget.
    tab->setWindowTitle(toQString("印刷範囲"));
    auto *group = new QGroupBox(toQString("印刷範囲"), tab);
    group->setObjectName(QStringLiteral("id%1").arg(IdcGraphPrint::RangeGroup));
    group->setProperty("ctrlId", IdcGraphPrint::RangeGroup);
    auto *buttons = new QVBoxLayout(group);
    for (const CPrintOptionDialog::Choice &c : choices) {
        QAbstractButton *button = nullptr;
        // Radio buttons with the same parent exclude one another, so checking one clears the
        // other; check boxes stay independent.
        if (kind == CPrintOptionDialog::Radio)
            button = new QRadioButton(toQString(c.text), group);
        else
            button = new QCheckBox(toQString(c.text), group);
        // The object name is the key by which button() finds the control again, so both must build
        // it alike.
        button->setObjectName(QStringLiteral("id%1").arg(c.id));
        button->setProperty("ctrlId", c.id);
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addStretch();
    return tab;
}

} // namespace

CPrintOptionDialog::CPrintOptionDialog(QtPrinterSettings &settings, QWidget *parent,
                                       const char *caption, ButtonKind kind,
                                       std::initializer_list<Choice> choices)
    : QPrintDialog(&settings.printer(), parent)
    , m_options(makeOptionTab(this, kind, choices))
{
    setWindowTitle(toQString(caption));
    // What the original's flags ask: no selection, no page numbers, copies and collation by the
    // printer.
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
               | QAbstractPrintDialog::PrintShowPageSize);
    setOptionTabs({m_options});
}

QAbstractButton *CPrintOptionDialog::button(int id) const
{
    // Gives null for an id that was not among the constructor's choices. The callers here use the
    // result unchecked, so they must pass only their own ids.
    return m_options->findChild<QAbstractButton *>(QStringLiteral("id%1").arg(id));
}

int CPrintOptionDialog::DoModal()
{
    // Runs after construction, so members set in between still decide the initial state. Calling
    // exec() directly would skip this step.
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Qt's dialog opens with its option tabs folded away; the choice belongs on its face, as in the
// original, so the dialog unfolds them once it shows, with its own tab in front.
void CPrintOptionDialog::showEvent(QShowEvent *event)
{
    QPrintDialog::showEvent(event);
    if (m_unfolded)
        return;
    // Only the first show unfolds the tabs; a later one leaves them as the user had them.
    m_unfolded = true;
    // The button is recognised by its caption, looked up in QPrintDialog's own translations so
    // that it also matches in a translated dialog. Without a match nothing is clicked.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (b->text() == QPrintDialog::tr("&Options >>")) {
            b->click();
            break;
        }
    }
    // A tab widget keeps its pages inside an inner stacked widget, so it is not the direct parent
    // and the search climbs until it meets one.
    for (QWidget *w = m_options->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            tabs->setCurrentWidget(m_options);
            return;
        }
    }
}

CDlgGraphPrint::CDlgGraphPrint(QtPrinterSettings &settings, QWidget *parent)
    : CPrintOptionDialog(
        settings, parent, "グラフ印刷", Radio,
        {{IdcGraphPrint::PrintAll, "すべて(&A)"}, {IdcGraphPrint::PrintCurrent, "現在のﾍﾟｰｼﾞ(&E)"}})
{}

void CDlgGraphPrint::OnInitDialog()
{
    // With the current page disabled, the other choice has to be checked, or accept() would record
    // 0, the current page.
    if (m_noCurrentGraph) {
        button(IdcGraphPrint::PrintCurrent)->setEnabled(false);
        button(IdcGraphPrint::PrintAll)->setChecked(true);
    } else {
        button(IdcGraphPrint::PrintCurrent)->setChecked(true);
    }
}

void CDlgGraphPrint::accept()
{
    m_printAll = button(IdcGraphPrint::PrintAll)->isChecked() ? 1 : 0;
    QPrintDialog::accept();
}

CDlgCalcPrint::CDlgCalcPrint(QtPrinterSettings &settings, QWidget *parent)
    : CPrintOptionDialog(settings, parent, "データセット印刷", Check,
                         {{BoxIds[0], "基礎データ(&S)"},
                          {BoxIds[1], "支払い意思額に関する設定(&W)"},
                          {BoxIds[2], "回答および個人属性に関する設定(&A)"},
                          {BoxIds[3], "母集団に関する統計(&U)"}})
{}

void CDlgCalcPrint::OnInitDialog()
{
    // Any non-zero flag checks its box, while accept() writes back 1 or 0, so a flag of 5 left
    // checked comes back as 1.
    for (int i = 0; i < 4; ++i)
        button(BoxIds[i])->setChecked(m_boxes[i] != 0);
}

void CDlgCalcPrint::accept()
{
    for (int i = 0; i < 4; ++i)
        m_boxes[i] = button(BoxIds[i])->isChecked() ? 1 : 0;
    QPrintDialog::accept();
}
