#pragma once

#include "widgets/LineInput.h"

#include <QLineEdit>

#include <string>

// The program's single-line edit box: Qt's line edit with the input rules of LineInput (a text
// limit in code-page-932 bytes that binds only the user, no character code page 932 lacks) and
// one virtual operation of its own, CanPaste. Drops are not accepted (a Win32 edit takes none).
class CCustomEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CCustomEdit(QWidget *parent = nullptr);

    // Asked by an owner before its own paste command reaches the box; the base allows nothing.
    virtual bool CanPaste();

    // The limit of what the user may type or paste, in code-page-932 bytes (default 32767).
    void LimitText(int bytes) { m_input.setLimit(bytes); }
    int GetLimitText() const { return m_input.limit(); }
    // ASCII letters the user enters become capitals.
    void SetUpperCase(bool upper) { m_input.setUpperCase(upper); }

    // The text in code page 932; set by the program it is never cut to the limit.
    void SetWindowText(const std::string &text);
    std::string GetWindowText() const;

    // Pastes the clipboard under the box's rules (the box's own Ctrl+V, Shift+Insert and
    // context menu come here).
    void PasteFiltered() { m_input.paste(); }

protected:
    // Whether a typed or committed character may go in; `textAfter` is the text as it would be
    // (code page 932), `character` the character's code-page-932 code. The base takes all.
    virtual bool AcceptCharacter(const std::string &textAfter, unsigned character);

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    LineInput m_input;
};
