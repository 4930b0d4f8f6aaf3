/*
 * Sets up one page with three numeric edits and handles its keys. The constructor builds the form,
 * then finds the edits by control id through the accessors, so setupUi must run first and the form
 * must contain all three. Refusals of the frequency and deviation edits go to the page's reporter,
 * and Enter moves the focus round the edits.
 */
#include "dialogs/ShtDivision.h"

#include "res/DialogIds.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"

#include "ui_ShtDivision.h"

#include <QKeyEvent>

#include <limits>

namespace Id = IdcShtDivision;

CShtDivision::CShtDivision(QWidget *parent)
    : CDialogEx(IddShtDivision, parent)
{
    Ui::ShtDivision().setupUi(this);
    // A page lives inside the tab control, not as a window of its own.
    setWindowFlags(Qt::Widget);
    for (CConditionEdit *edit : {FrequencyEdit(), WtpValueEdit(), DeviationEdit()})
        edit->SetRealMode(1);
    for (CConditionEdit *edit : {FrequencyEdit(), DeviationEdit()}) {
        // The lower limit of 1e-6 is what keeps 0 and negative numbers out of the range. The value
        // edit gets no range.
        edit->SetDoubleRange(1e-6, std::numeric_limits<double>::max());
        // The handler looks at `m_reporter` when a refusal happens, so a reporter set or replaced
        // after construction takes effect. With none set the message is dropped.
        edit->SetErrorHandler([this](CConditionEdit &, const std::string &message) {
            if (m_reporter)
                m_reporter(message);
        });
    }
}

CShtDivision::~CShtDivision() = default;

void CShtDivision::SetStatusReporter(std::function<void(const std::string &)> reporter)
{
    m_reporter = std::move(reporter);
}

CConditionEdit *CShtDivision::FrequencyEdit() const
{
    return Item<CConditionEdit>(Id::Frequency);
}

CConditionEdit *CShtDivision::WtpValueEdit() const
{
    return Item<CConditionEdit>(Id::WtpValue);
}

CConditionEdit *CShtDivision::DeviationEdit() const
{
    return Item<CConditionEdit>(Id::WtpDeviation);
}

void CShtDivision::keyPressEvent(QKeyEvent *event)
{
    // Enter on the numeric keypad carries KeypadModifier, which is masked out so that both Enter
    // keys count as unmodified.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && mods == Qt::NoModifier) {
        event->accept();
        // The next control in the page's own tab order, round to the first.
        const std::vector<CConditionEdit *> order
            = {FrequencyEdit(), WtpValueEdit(), DeviationEdit()};
        // Stays 0 if none of the edits has the focus, so Enter then goes to the frequency. From
        // the deviation, (2 + 1) % 3 = 0 wraps round to it too.
        std::size_t next = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i]->hasFocus())
                next = (i + 1) % order.size();
        }
        order[next]->setFocus(Qt::TabFocusReason);
        // An edit that cannot take the focus, a disabled one for instance, is left unselected.
        if (order[next]->hasFocus())
            order[next]->selectAll();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        CDialogEx::keyPressEvent(event);
        return;
    }
    // An ignored key event is passed on by Qt to the parent widget.
    event->ignore();
}
