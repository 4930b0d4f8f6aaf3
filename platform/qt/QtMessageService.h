#pragma once

#include "platform/core/MessageService.h"

class QWidget;

// Message boxes as QMessageBox: caption "Bexoran" (or the given one), the text as plain text
// (never read as HTML), the kind's icon, buttons and default button; Escape answers No on a
// Yes/No box, Cancel on Yes/No/Cancel. The beep is QApplication::beep.
class QtMessageService : public MessageService
{
public:
    // parent: the owner window of the boxes, may be null (not owned). caption: code page 932.
    explicit QtMessageService(QWidget *parent = nullptr, const char *caption = "Bexoran");

    int showMessage(MessageKind kind, const std::string &text, unsigned helpContext) override;
    void beep() override;

    void setParent(QWidget *parent) { m_parent = parent; }

private:
    QWidget *m_parent;
    std::string m_caption;
};
