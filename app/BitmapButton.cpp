#include "app/BitmapButton.h"

#include <QPainter>

namespace {

QPixmap navigationBitmap(int number)
{
    return QPixmap(QStringLiteral(":/navigation/bitmap%1.png").arg(number));
}

} // namespace

// The pictures live in a static library, whose resources are registered on first use. The
// macro declares a global function, so this stays outside every namespace.
static void initNavigationResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(navigation);
        return true;
    }();
    (void)done;
}

CBitmapButton::CBitmapButton(QWidget *parent)
    : QAbstractButton(parent)
{
    initNavigationResources();
    setFocusPolicy(Qt::StrongFocus);
}

bool CBitmapButton::LoadBitmaps(int up, int down, int focus, int disabled)
{
    m_up = navigationBitmap(up);
    m_down = navigationBitmap(down);
    m_focus = navigationBitmap(focus);
    m_disabled = navigationBitmap(disabled);
    updateGeometry();
    update();
    return !m_up.isNull();
}

QSize CBitmapButton::sizeHint() const
{
    return m_up.isNull() ? QSize(24, 22) : m_up.size();
}

void CBitmapButton::paintEvent(QPaintEvent *)
{
    const QPixmap *picture = &m_up;
    if (!isEnabled())
        picture = &m_disabled;
    else if (isDown())
        picture = &m_down;
    else if (hasFocus())
        picture = &m_focus;
    if (picture->isNull())
        picture = &m_up;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture);
    if (hasFocus() && isEnabled()) {
        // The focus picture is the up picture; a dotted rectangle shows the focus, as on a
        // push button.
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
