#pragma once

#include "common/ConditionRecord.h"
#include "platform/qt/FocusGuard.h"
#include "widgets/CustomEdit.h"

#include <cstdint>
#include <functional>
#include <string>

// The validating edit box: a single-line edit holding a ConditionRecord (free text, letters,
// letters and digits, a 64-bit integer or a real number, with limits), which filters what the
// user types and checks its text when the focus leaves it. An invalid entry is reported (a
// warning beep and the error handler; by default the main status bar) and the box takes the
// focus back with its text selected; the click that caused the move is swallowed (FocusVeto).
// All texts are code page 932. While the application is closing nothing is reported, no beep
// sounds and the focus is not taken back.
//
// The owner hears the box's focus-leave (focusLeft) only after the box accepted its text.
class CConditionEdit : public CCustomEdit, public FocusGuard
{
    Q_OBJECT

public:
    // TRUE swallows the key. `virtualKey` is the Win32 code (VirtualKeys.h); Tab and Enter come
    // here before the dialog's focus chain and default button.
    using KeyHandler = std::function<bool(CConditionEdit &edit, int virtualKey,
                                          Qt::KeyboardModifiers modifiers)>;
    // The owner's extra check when the focus leaves for `gainer` (the control gaining the
    // focus, or null); false refuses and `message` is reported.
    using ValidateHandler
        = std::function<bool(CConditionEdit &edit, QWidget *gainer, std::string &message)>;
    // Where messages go; an empty text clears the message.
    using ErrorHandler = std::function<void(CConditionEdit &edit, const std::string &message)>;

    explicit CConditionEdit(QWidget *parent = nullptr);

    // --- Setting; each applies the normalised record (NormalizeCondition) and shows its text.
    void SetCondition(const ConditionRecord &record);
    const ConditionRecord &GetCondition() const { return m_cond; }
    void SetMode(int mode, int allowEmpty);
    void SetIntegerMode(int allowEmpty) { SetMode(ConditionModeInteger, allowEmpty); }
    void SetRealMode(int allowEmpty) { SetMode(ConditionModeReal, allowEmpty); }
    // Text modes only; false (nothing changes) in a numeric mode.
    bool SetLimitText(int maxLength);
    // Integer mode with the value, clamped to the range.
    void SetInt64(std::int64_t value);
    void SetInt(int value) { SetInt64(value); }
    // Integer mode only; false otherwise.
    bool SetIntRange64(std::int64_t minimum, std::int64_t maximum);
    bool SetIntRange(int minimum, int maximum) { return SetIntRange64(minimum, maximum); }
    // Real mode with the value, raised or lowered to set bounds.
    void SetDouble(double value);
    // Real mode only; false otherwise.
    bool SetDoubleRange(double minimum, double maximum);
    bool SetDecimals(int decimals, int decimalsSet);
    // The box's content (ConditionSetText: a numeric mode reads it as the value).
    void SetText(const std::string &text);
    // "" (or "0" in a numeric mode that may not be empty), shown at once.
    void Clear();

    void SetKeyHandler(KeyHandler handler) { m_key = std::move(handler); }
    void SetValidateHandler(ValidateHandler handler) { m_validate = std::move(handler); }
    // Null restores the default (ConditionEditDefaultError).
    void SetErrorHandler(ErrorHandler handler);
    // Whether a reported message sounds the warning beep (on by default; the option dialogs
    // report silently).
    void SetReportBeep(bool beep) { m_beep = beep; }

    // --- Reading; each first copies the box's text into the record.
    std::string GetText();
    bool IsEmpty();
    std::int64_t GetInt64();
    int GetInt();
    double GetDouble();
    int GetMode() const { return m_cond.mode; }

    // Checks the text (ValidateCondition); with `report` the message is first cleared and a
    // failure reported. The real mode may rewrite the record's text.
    bool Validate(bool report);
    // The result of the last focus-leave check (TRUE at start).
    bool GetLastValidation() const { return m_lastValid; }
    // A fresh box's last result (TRUE), for an owner that reuses one box for many entries.
    void ResetLastValidation() { m_lastValid = true; }
    // The whole focus-leave check for a move to `gainer`, whatever control it is: validation,
    // the owner's check, and on a refusal the focus back in the box with its text selected.
    // True when accepted (always while closing).
    bool CheckLeave(QWidget *gainer);

    // Every clipboard character a decimal digit (an empty or unreadable clipboard passes); else
    // a warning beep and false.
    bool CanPaste() override;

    // FocusGuard: the focus-leave check as a move to `target` would run it: nothing for Cancel
    // (id 2), a widget outside every control, id 0 or an id of 0x10000 or more.
    bool validateFocusMove(QWidget *target) override;
    // Whether a move of the focus to `target` is checked at all (the rules just named).
    static bool IsCheckedTarget(QWidget *target);

signals:
    // The focus left the box and the box accepted (or did not check) its text.
    void focusLeft();
    void focusEntered();

protected:
    bool AcceptCharacter(const std::string &textAfter, unsigned character) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void apply();
    void readWindowText();
    void showRecordText();
    void report(const std::string &message, bool beep);
    void clearMessage();

    ConditionRecord m_cond;
    bool m_lastValid = true;
    KeyHandler m_key;
    ValidateHandler m_validate;
    ErrorHandler m_error;
    bool m_beep = true;
};

// The default error handler: the text in the main status bar (ShowStatusText).
void ConditionEditDefaultError(CConditionEdit &edit, const std::string &message);
