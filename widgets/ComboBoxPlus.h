#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <memory>

class LineInput;

// A combo box with a settable text limit. Its edit line (when it is editable) follows the input
// rules of the program's edit boxes (LineInput: the limit in code-page-932 bytes binding only the
// user, no character code page 932 lacks). As a Win32 combo box, Enter adds no entry and typing
// completes nothing.
class CComboBoxPlus : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBoxPlus(QWidget *parent = nullptr);
    ~CComboBoxPlus() override;

    // The edit line's limit in code-page-932 bytes; nothing for a drop-down list.
    void LimitText(int maximum);

protected:
    // The combo box hands its keys and input-method text to its edit line itself.
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The edit line's own events: context menu, middle-button paste, keys sent to it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();

    std::unique_ptr<LineInput> m_input;
    QPointer<QLineEdit> m_attached;
    int m_limit = 32767;
};
