/*
 * Measures the text once in the constructor and sizes the window to fit; painting reuses the
 * stored size and font, so the two agree.
 */
#include "app/DlgMessage.h"

#include "platform/qt/QtText.h"
#include "widgets/DialogEx.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The frame (2 pixels) and the space around the text: 6 pixels on every side.
constexpr int Margin = 6;

} // namespace

CDlgMessage::CDlgMessage(const std::string &text, int x, int y, QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_text(toQString(text))
    , m_anchor(x, y)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setProperty("templateId", TemplateId);
    // The dialog font has to be set before the text is measured, or the window would be sized for
    // another font.
    ApplyDialogFont(this);
    m_font = font();
    const QFontMetrics metrics(m_font);
    m_textSize = QSize(metrics.horizontalAdvance(m_text), metrics.height());
    const int height = m_textSize.height() + 2 * Margin;
    // The window extends upwards from y: a text height of 16 gives a height of 28, so y = 500 puts
    // the top at 472.
    setGeometry(x, y - height, m_textSize.width() + 2 * Margin, height);
}

void CDlgMessage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole(0, 0, m_textSize.width() + 2 * Margin, m_textSize.height() + 2 * Margin);
    // The yellow field covers all but a 2-pixel edge of the black one, which leaves the frame. The
    // text starts 4 pixels inside it.
    painter.fillRect(whole, Qt::black);
    painter.fillRect(whole.adjusted(2, 2, -2, -2), QColor(255, 255, 128));
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(Margin, Margin, m_textSize.width(), m_textSize.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}
