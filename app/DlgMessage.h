#pragma once

#include <QFont>
#include <QWidget>

#include <string>

// The data-check message window (template 175): one line of text on a pale yellow field with a
// black frame, its lower left corner at a screen point. A frameless tool-tip window that never
// takes the focus (which would end the sheet's in-cell edit). Constructing creates the window
// (hidden, placed); the caller shows it and deletes the object to close it.
class CDlgMessage : public QWidget
{
    Q_OBJECT

public:
    static constexpr unsigned TemplateId = 175;

    // text: code page 932; x, y: the lower left corner in screen coordinates. The parent
    // (usually none) is not a frame the window lives in.
    CDlgMessage(const std::string &text, int x, int y, QWidget *parent = nullptr);

    const QString &text() const { return m_text; }
    QSize textSize() const { return m_textSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QPoint m_anchor;
    QSize m_textSize;
    QFont m_font;
};
