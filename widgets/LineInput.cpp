/*
 * Filters what the user puts into a QLineEdit so that the result stays encodable in code page 932
 * and within a byte limit. The entry hands its events to the handlers, and a true result tells it
 * to leave the event alone. Keys and input-method commits go through filterTyped, which tries each
 * character against the text it would produce; pastes from keyboard, menu or middle button meet in
 * paste, which cuts instead. Input that passes unchanged is left to the entry's own processing.
 */
#include "widgets/LineInput.h"

#include "platform/qt/QtText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString asciiUpper(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return text;
}

// One character: a code unit, or a surrogate pair.
int characterLength(const QString &text, int at)
{
    return at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate()
               ? 2
               : 1;
}

// Needs a non-empty string, which filterTyped checks first. Bytes 0x82 0xA0 give 0x82A0; a single
// byte gives itself.
unsigned characterCode(const std::string &bytes)
{
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    return bytes.size() == 1 ? b0 : (b0 << 8) | static_cast<unsigned char>(bytes[1]);
}

} // namespace

int Cp932Length(const QString &text)
{
    std::string bytes;
    if (!fromQString(text, bytes))
        return -1;
    return static_cast<int>(bytes.size());
}

// With 3 bytes, a one-byte, a two-byte and another one-byte character yield the first two (1 + 2 =
// 3); with 2 bytes only the first, so a two-byte character is never split.
QString Cp932Prefix(const QString &text, int bytes)
{
    int used = 0;
    int at = 0;
    while (at < text.size()) {
        const int n = characterLength(text, at);
        const int size = Cp932Length(text.mid(at, n));
        if (size < 0 || used + size > bytes)
            break;
        used += size;
        at += n;
    }
    return text.left(at);
}

// An empty insertion gives the text that remains once the selection is gone, which paste uses to
// measure its room.
QString LineInput::textWithInsertion(const QString &inserted) const
{
    const QString text = m_edit->text();
    int start = m_edit->cursorPosition();
    int length = 0;
    if (m_edit->hasSelectedText()) {
        start = m_edit->selectionStart();
        length = static_cast<int>(m_edit->selectedText().size());
    }
    return text.left(start) + inserted + text.mid(start + length);
}

QString LineInput::filterTyped(const QString &text) const
{
    QString accepted;
    for (int at = 0; at < text.size();) {
        const int n = characterLength(text, at);
        QString one = text.mid(at, n);
        at += n;
        if (m_upper)
            one = asciiUpper(one);
        std::string bytes;
        if (!fromQString(one, bytes) || bytes.empty())
            continue;
        // Testing with the characters accepted so far makes the limit cumulative: with limit 3 and
        // "ab" in the entry, typing "cd" keeps "c" (3 bytes) and drops "d" (4). A refused
        // character does not end the loop, so a shorter one after it may still fit.
        std::string after;
        if (!fromQString(textWithInsertion(accepted + one), after))
            continue;
        if (static_cast<int>(after.size()) > m_limit && !isControl(one.at(0)))
            continue;
        if (m_rule && !m_rule(after, characterCode(bytes)))
            continue;
        accepted += one;
    }
    return accepted;
}

bool LineInput::keyPress(QKeyEvent *event)
{
    // Must precede the modifier test below, which would hand Ctrl+V to the entry's own paste.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return true;
    }
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // Backspace, Enter, Tab and Escape are the entry's own keys.
    if (std::all_of(text.begin(), text.end(), isControl) || m_edit->isReadOnly())
        return false;
    const QString accepted = filterTyped(text);
    // Capitalising counts as a change too: "a" becomes "A" and is inserted here. When nothing is
    // accepted the key is swallowed and the selection stays.
    if (accepted == text)
        return false;
    if (!accepted.isEmpty())
        m_edit->insert(accepted);
    event->accept();
    return true;
}

bool LineInput::inputMethod(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (m_resending || commit.isEmpty() || m_edit->isReadOnly())
        return false;
    const QString accepted = filterTyped(commit);
    if (accepted == commit)
        return false;
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    // The filtered event passes through the entry's handlers again; the flag makes this method let
    // it through. It is sent even with an empty commit, so that the preedit text is still updated.
    m_resending = true;
    QCoreApplication::sendEvent(m_edit, &filtered);
    m_resending = false;
    event->accept();
    return true;
}

bool LineInput::contextMenu(QContextMenuEvent *event)
{
    QMenu *menu = m_edit->createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        // Disconnect before connecting: the new connection also has m_edit as its receiver and
        // would be removed with the old one.
        QObject::disconnect(action, nullptr, m_edit, nullptr);
        QObject::connect(action, &QAction::triggered, m_edit, [this] { paste(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
    return true;
}

bool LineInput::mouseRelease(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return false;
    if (!m_edit->isReadOnly()) {
        // Without this the insertion would replace the selected text instead of going in at the
        // cursor.
        m_edit->deselect();
        paste(QClipboard::Selection);
    }
    event->accept();
    return true;
}

void LineInput::paste(QClipboard::Mode mode)
{
    if (m_edit->isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text(mode);
    // A single-line box takes the first line, as Win32's does.
    const auto lineBreak = clip.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (lineBreak >= 0)
        clip.truncate(lineBreak);
    if (m_upper)
        clip = asciiUpper(clip);
    if (Cp932Length(clip) < 0)
        return;
    // With limit 10 and 8 bytes of which 3 are selected, 10 - 5 = 5 bytes may come in. Text set by
    // the program may exceed the limit, hence the floor of 0.
    const int room = std::max(0, m_limit - std::max(0, Cp932Length(textWithInsertion(QString()))));
    clip = Cp932Prefix(clip, room);
    // An empty insertion still deletes a selection, so it is skipped only when nothing is
    // selected.
    if (clip.isEmpty() && !m_edit->hasSelectedText())
        return;
    m_edit->insert(clip);
}
