#pragma once

#include <QPlainTextEdit>

#include <string>

// A plain multi-line edit box (a Win32 multi-line edit) with the program's input rules: a
// character code page 932 cannot hold is refused, typed or pasted; the text limit counts
// code-page-932 bytes, a line break as two (CR LF, as the text is stored), and binds only the
// user: typed text beyond it is refused, a paste is cut at a character boundary. Text the
// program sets is never cut.
class CMultiLineEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CMultiLineEdit(QWidget *parent = nullptr);

    void LimitText(int bytes) { m_limit = bytes; }
    int GetLimitText() const { return m_limit; }
    // The text in code page 932, line breaks as "\r\n" (as the data set keeps them).
    void SetWindowText(const std::string &text);
    std::string GetWindowText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Bytes free for text replacing the selection.
    int room() const;
    QString accepted(const QString &text) const;

    int m_limit = 32767;
    bool m_resending = false;
};
