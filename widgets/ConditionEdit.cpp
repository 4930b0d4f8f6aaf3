/*
 * Keeps a ConditionRecord beside the text of an edit box and applies the condition rules to it.
 * Setters change the record and write its text to the box; getters first read the box back into
 * the record, so typed text counts. A move of the focus is judged by CheckLeave, reached through
 * validateFocusMove or from focusOutEvent. A refusal takes the focus back and is noted with
 * FocusVeto, while g_reentry, shared by all boxes, keeps that return from starting another check.
 */
#include "widgets/ConditionEdit.h"

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "common/ConditionRules.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "widgets/VirtualKeys.h"
#include "widgets/WindowText.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Set while a box takes the focus back, so that the focus changes this causes are not checked.
bool g_reentry = false;

// Without an application object the program counts as not closing, so messages are still reported.
bool isClosing()
{
    const CBXRApp *app = CBXRApp::current();
    return app != nullptr && app->isClosing();
}

} // namespace

void ConditionEditDefaultError(CConditionEdit &, const std::string &message)
{
    ShowStatusText(message);
}

CConditionEdit::CConditionEdit(QWidget *parent)
    : CCustomEdit(parent)
    , m_error(ConditionEditDefaultError)
{
    FocusVeto::ensureInstalled();
    LimitText(m_cond.maxLength);
    // A refusal was about the text as it stood; once it changes, clicks act again.
    connect(this, &QLineEdit::textChanged, this, [this] { FocusVeto::clearRefusal(this); });
}

void CConditionEdit::apply()
{
    // Normalising comes first, so the limit and the text below are taken from the normalised
    // record.
    m_cond = NormalizeCondition(m_cond);
    LimitText(m_cond.maxLength);
    showRecordText();
}

void CConditionEdit::readWindowText()
{
    m_cond.text = Cp932Of(text());
}

void CConditionEdit::showRecordText()
{
    const QString shown = toQString(m_cond.text);
    // setText would drop the selection, the undo history and the caret position even for an equal
    // text.
    if (text() != shown)
        setText(shown);
}

void CConditionEdit::SetCondition(const ConditionRecord &record)
{
    m_cond = record;
    apply();
}

void CConditionEdit::SetMode(int mode, int allowEmpty)
{
    // apply() writes the record's text over the box, so text typed in a non-numeric mode is
    // fetched first.
    if (!IsNumericConditionMode(m_cond.mode))
        readWindowText();
    if (ConditionSetMode(m_cond, mode, allowEmpty))
        apply();
}

bool CConditionEdit::SetLimitText(int maxLength)
{
    if (IsNumericConditionMode(m_cond.mode))
        return false;
    readWindowText();
    ConditionSetLimitText(m_cond, maxLength);
    apply();
    return true;
}

void CConditionEdit::SetInt64(std::int64_t value)
{
    ConditionSetInt64(m_cond, value);
    apply();
}

bool CConditionEdit::SetIntRange64(std::int64_t minimum, std::int64_t maximum)
{
    // A refused range returns before apply(), so the text in the box stays as typed.
    if (!ConditionSetIntRange64(m_cond, minimum, maximum))
        return false;
    apply();
    return true;
}

void CConditionEdit::SetDouble(double value)
{
    ConditionSetDouble(m_cond, value);
    apply();
}

bool CConditionEdit::SetDoubleRange(double minimum, double maximum)
{
    if (!ConditionSetDoubleRange(m_cond, minimum, maximum))
        return false;
    apply();
    return true;
}

bool CConditionEdit::SetDecimals(int decimals, int decimalsSet)
{
    if (!ConditionSetDecimals(m_cond, decimals, decimalsSet))
        return false;
    apply();
    return true;
}

void CConditionEdit::SetText(const std::string &text)
{
    ConditionSetText(m_cond, text);
    apply();
}

void CConditionEdit::Clear()
{
    m_cond.text = ConditionClearedText(m_cond);
    showRecordText();
}

void CConditionEdit::SetErrorHandler(ErrorHandler handler)
{
    // Calling an empty std::function throws, so an empty handler is replaced by the default one.
    m_error = handler ? std::move(handler) : ErrorHandler(ConditionEditDefaultError);
}

std::string CConditionEdit::GetText()
{
    readWindowText();
    return m_cond.text;
}

bool CConditionEdit::IsEmpty()
{
    readWindowText();
    return m_cond.text.empty();
}

std::int64_t CConditionEdit::GetInt64()
{
    readWindowText();
    return ConditionInt64(m_cond);
}

int CConditionEdit::GetInt()
{
    readWindowText();
    return ConditionInt(m_cond);
}

double CConditionEdit::GetDouble()
{
    readWindowText();
    return ConditionDouble(m_cond);
}

void CConditionEdit::report(const std::string &message, bool beep)
{
    if (isClosing())
        return;
    // An empty message makes no sound but still reaches the handler, which takes it as the sign to
    // clear what it shows.
    if (beep && m_beep && !message.empty())
        BeepWarning();
    m_error(*this, message);
}

void CConditionEdit::clearMessage()
{
    if (!isClosing())
        m_error(*this, std::string());
}

bool CConditionEdit::Validate(bool reportIt)
{
    // Clearing first means that a valid text leaves no old message behind.
    if (reportIt)
        clearMessage();
    readWindowText();
    std::string message;
    const bool valid = ValidateCondition(m_cond, message);
    if (!valid && reportIt)
        report(message, true);
    return valid;
}

// Returns whether the focus may go to the gainer. The record's rules are checked first, and
// m_validate is asked about a valid text alone. On a refusal the box has the focus again by the
// time this returns.
bool CConditionEdit::CheckLeave(QWidget *gainer)
{
    if (g_reentry)
        return true;
    const bool closing = isClosing();
    const bool valid = Validate(true);
    m_lastValid = valid;
    if (valid)
        showRecordText();
    bool accepted = valid;
    if (valid && m_validate) {
        std::string message;
        // While the program closes, a refusal by the handler is neither reported nor obeyed.
        if (!m_validate(*this, gainer, message) && !closing) {
            report(message, true);
            accepted = false;
        }
    }
    // Closing lets even an invalid text go, but m_lastValid keeps the real result.
    if (accepted || closing) {
        if (accepted)
            showRecordText();
        FocusVeto::clearRefusal(this);
        return true;
    }
    // setFocus delivers its focus events before it returns, so the flag must be up around the
    // call, or a box losing the focus here would be checked in turn.
    g_reentry = true;
    setFocus(Qt::OtherFocusReason);
    // The whole text, the caret at its start so that the start stays in view.
    const int length = static_cast<int>(text().size());
    // The negative length selects backwards: five characters give setSelection(5, -5).
    setSelection(length, -length);
    g_reentry = false;
    // Needed for a text that passed the record's rules and was refused by m_validate.
    m_lastValid = false;
    FocusVeto::noteRefusal(this, gainer);
    return false;
}

bool CConditionEdit::IsCheckedTarget(QWidget *target)
{
    QWidget *control = ControlOf(target);
    if (control == nullptr)
        return false;
    const int id = GetControlId(control);
    // Id 2 is IDCANCEL in Win32, so Cancel can be reached with an invalid entry in the box.
    return id != 2 && id > 0 && id < 0x10000;
}

bool CConditionEdit::validateFocusMove(QWidget *target)
{
    if (!IsCheckedTarget(target))
        return true;
    return CheckLeave(ControlOf(target));
}

bool CConditionEdit::CanPaste()
{
    const QString clip = QGuiApplication::clipboard()->text();
    // Plain digits 0 to 9 pass, so "12.5" and "-3" are refused with a beep. An empty clipboard
    // passes, as all_of is true for an empty range.
    const bool digits = std::all_of(clip.begin(), clip.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!digits)
        BeepWarning();
    return digits;
}

bool CConditionEdit::AcceptCharacter(const std::string &textAfter, unsigned character)
{
    const CharRuling ruling = RuleTypedCharacter(m_cond, textAfter, character);
    if (!ruling.message.empty())
        report(ruling.message, false);
    return ruling.accepted;
}

bool CConditionEdit::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        clearMessage();
        // Handled here and not in keyPressEvent because QWidget::event first tries Tab and
        // Shift+Tab as focus moves. A key the handler takes goes no further.
        if (m_key && m_key(*this, VirtualKeyOf(key), key->modifiers())) {
            key->accept();
            return true;
        }
    }
    return CCustomEdit::event(e);
}

void CConditionEdit::focusInEvent(QFocusEvent *event)
{
    CCustomEdit::focusInEvent(event);
    emit focusEntered();
}

void CConditionEdit::focusOutEvent(QFocusEvent *event)
{
    CCustomEdit::focusOutEvent(event);
    // Qt has already made the gaining widget the focus widget.
    QWidget *gainer = QApplication::focusWidget();
    const Qt::FocusReason reason = event->reason();
    // A popup, a switch of windows or a gainer in another window does not count as leaving for
    // another control, so the text is not checked then.
    const bool checked = !g_reentry && gainer != nullptr && gainer->window() == window()
                         && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
                         && IsCheckedTarget(gainer);
    // An unchecked loss of focus still emits focusLeft. After a refusal the box has the focus
    // back, so the signal is held.
    if (!checked || CheckLeave(ControlOf(gainer)))
        emit focusLeft();
}
