#pragma once

#include <QLineEdit>
#include <QValidator>

// Accepts only texts that code page 932 can hold, so a character it cannot hold is refused as it
// is typed or pasted.
class Cp932Validator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// The in-cell editor of the workbook widget: a frameless line edit over the active cell. It reports
// the keys that end an edit instead of handling them; losing the focus ends the edit too.
class CellEditor : public QLineEdit
{
    Q_OBJECT

public:
    // How an edit ends: committed with a move (rows, columns) or cancelled.
    struct Ending
    {
        bool commit = true;
        int rowStep = 0;
        int colStep = 0;
    };

    explicit CellEditor(QWidget *parent = nullptr);

signals:
    void editEnded(CellEditor::Ending ending);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
