/*
 * Applies a code-page-932 byte limit to what the user enters in a multi-line box, counting each
 * line break as the two bytes CR LF although the document holds a single LF. Typed keys and
 * input-method commits are filtered by accepted, pasted and dropped text by insertFromMimeData;
 * both start from room, the bytes left once the selection is replaced. SetWindowText and
 * GetWindowText convert the line breaks and apply no limit.
 */
#include "widgets/MultiLineEdit.h"

#include "platform/qt/QtText.h"
#include "widgets/LineInput.h"
#include "widgets/WindowText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

namespace {

// Code-page-932 bytes of the text as stored: a line break is CR LF; -1 for a character code
// page 932 lacks.
int storedLength(const QString &text)
{
    // Expects bare LF breaks: "a\nb" is 3 bytes plus 1 for the missing CR, so 4. Text still
    // holding CR LF would be counted too long, which is why callers convert first.
    const int bytes = Cp932Length(text);
    return bytes < 0 ? -1 : bytes + static_cast<int>(text.count(QLatin1Char('\n')));
}

} // namespace

CMultiLineEdit::CMultiLineEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void CMultiLineEdit::SetWindowText(const std::string &text)
{
    QString q = toQString(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(q);
}

std::string CMultiLineEdit::GetWindowText() const
{
    QString q = toPlainText();
    q.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Cp932Of(q);
}

int CMultiLineEdit::room() const
{
    QString rest = toPlainText();
    const QTextCursor cursor = textCursor();
    // The next insertion replaces the selection, so its bytes count as free. With limit 10 and
    // "a\nb" remaining, 6 bytes are left.
    rest.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    return std::max(0, m_limit - std::max(0, storedLength(rest)));
}

QString CMultiLineEdit::accepted(const QString &text) const
{
    // Character by character, as typing delivers them; a surrogate pair is one character.
    QString out;
    int left = room();
    for (int i = 0; i < text.size(); ++i) {
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        const int size = storedLength(one);
        // A character that does not fit is passed over and later ones are still tried: with 1 byte
        // left, a two-byte character is dropped and an "a" after it is kept. A line break needs 2
        // bytes, so it is refused there as well.
        if (size < 0 || size > left)
            continue;
        left -= size;
        out += one;
    }
    return out;
}

void CMultiLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // The paste shortcut is left to the base class, which brings it to insertFromMimeData. Enter
    // arrives as CR and is turned into LF below so that it is charged as a line break.
    const bool typed = !text.isEmpty() && !event->matches(QKeySequence::Paste)
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                       && (text.at(0).unicode() >= 0x20 || text.at(0) == QLatin1Char('\r'));
    if (typed && !isReadOnly()) {
        const QString line = text == QLatin1String("\r") ? QStringLiteral("\n") : text;
        const QString keep = accepted(line);
        // Text accepted whole goes to the base class as an ordinary key; otherwise the accepted
        // part is inserted here and the key ends.
        if (keep != line) {
            if (!keep.isEmpty())
                insertPlainText(keep);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CMultiLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString keep = commit.isEmpty() || m_resending ? commit : accepted(commit);
    if (keep == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The event is passed on even when no committed character is kept, because it also carries the
    // new preedit text.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(keep, event->replacementStart(), event->replacementLength());
    m_resending = true;
    QPlainTextEdit::inputMethodEvent(&filtered);
    m_resending = false;
    event->accept();
}

bool CMultiLineEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void CMultiLineEdit::insertFromMimeData(const QMimeData *source)
{
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One character that cannot be encoded rejects the whole text, whereas typing drops just that
    // character.
    if (storedLength(text) < 0)
        return;
    // The longest run of whole characters that fits.
    int left = room();
    int end = 0;
    while (end < text.size()) {
        const int n = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int size = storedLength(text.mid(end, n));
        // Stops at the first character that does not fit, unlike accepted, so the inserted text is
        // an unbroken start of the source.
        if (size > left)
            break;
        left -= size;
        end += n;
    }
    // With a selection, inserting an empty text still deletes the selected part.
    if (end > 0 || textCursor().hasSelection())
        insertPlainText(text.left(end));
}
