#pragma once

#include <QClipboard>
#include <QString>

#include <functional>
#include <string>

class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

// The input rules every single-line entry of the program shares, as a Win32 edit box of a
// code-page-932 program has them: the text limit counts code-page-932 bytes and binds only the
// user (text the program sets is never cut); a character code page 932 cannot hold is refused,
// never turned into '?'; typed and input-method text beyond the limit is refused, a paste is cut
// at a character boundary (and at its first line break); a keystroke rule filters typed and
// committed characters, never pastes. Refused input is dropped silently.
class LineInput
{
public:
    // Decides on one typed or committed character: `textAfter` is the entry's text as it would
    // be with the character in place of the selection, `character` its code-page-932 code (a
    // byte, or lead << 8 | trail). Both code page 932.
    using CharacterRule = std::function<bool(const std::string &textAfter, unsigned character)>;

    explicit LineInput(QLineEdit *edit)
        : m_edit(edit)
    {}

    void setLimit(int bytes) { m_limit = bytes; }
    int limit() const { return m_limit; }
    // ASCII letters typed, committed or pasted become capitals.
    void setUpperCase(bool upper) { m_upper = upper; }
    bool upperCase() const { return m_upper; }
    void setCharacterRule(CharacterRule rule) { m_rule = std::move(rule); }

    // Each returns true when it has handled the event (the entry must not process it).
    bool keyPress(QKeyEvent *event);
    bool inputMethod(QInputMethodEvent *event);
    bool contextMenu(QContextMenuEvent *event);
    bool mouseRelease(QMouseEvent *event);

    // Inserts the clipboard's text under the rules above; nothing in a read-only entry.
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);

private:
    // The accepted part of typed or committed text, character by character.
    QString filterTyped(const QString &text) const;
    QString textWithInsertion(const QString &inserted) const;

    QLineEdit *m_edit;
    int m_limit = 32767;
    bool m_upper = false;
    CharacterRule m_rule;
    bool m_resending = false;
};

// Code-page-932 helpers of the entries.
// The text's length in code-page-932 bytes; -1 when it holds a character code page 932 lacks.
int Cp932Length(const QString &text);
// The longest run of whole characters from the start of `text` that fits in `bytes` bytes; stops
// before the first character code page 932 lacks.
QString Cp932Prefix(const QString &text, int bytes);
