#pragma once

#include <string>

// Message boxes and the warning beep: the one seam through which core asks the person at the
// screen. The Qt frame installs its service at start-up; tests install a scripted fake.

// Message-box results, with the Windows values.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum class MessageKind {
    YesNo,           // Yes, No; question icon; default Yes
    YesNoDefaultNo,  // Yes, No; question icon; default No
    YesNoCancel,     // Yes, No, Cancel; question icon; default Yes
    Warning,         // OK; warning icon
    Information,     // OK; information icon
    Plain,           // OK; no icon
};

class MessageService
{
public:
    virtual ~MessageService() = default;
    // Shows a modal box of the kind with the text (code page 932, '\n' breaks lines) under the
    // application's caption, and returns IDOK, IDYES, IDNO or IDCANCEL. helpContext is 0 or the
    // string id the text came from.
    virtual int showMessage(MessageKind kind, const std::string &text, unsigned helpContext) = 0;
    // The system's warning beep.
    virtual void beep() = 0;
};

// The installed service; when none is installed, a silent service that answers every box with
// its default button (IDYES, IDNO, IDYES, IDOK, IDOK, IDOK) and does not beep. Never null.
MessageService &messageService();
// Installs `service` (not owned; null restores the silent default) and returns the previous one
// (null when it was the default).
MessageService *installMessageService(MessageService *service);

// The answer of a box of the kind when the user accepts its default button.
int defaultMessageResult(MessageKind kind);
