/*
 * Stacks two arrow buttons and turns their clicks, or the Up and Down keys caught by an event
 * filter on the buddy, into calls to Step. Step reads the position through GetPos, lets
 * HandleDeltaPos take over, and otherwise moves m_pos, writes the buddy and then signals. A whole
 * number in the buddy's text outranks m_pos, which is the fallback for any other text.
 */
#include "widgets/SpinButtonCtrl.h"

#include "widgets/WindowText.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>

CSpinButtonCtrl::CSpinButtonCtrl(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *b : {m_up, m_down}) {
        b->setArrowType(b == m_up ? Qt::UpArrow : Qt::DownArrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        // As high as an edit box beside it, as a Win32 up-down control is.
        b->setFixedSize(16, 11);
        b->setIconSize(QSize(8, 5));
        layout->addWidget(b);
    }
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_up, &QToolButton::clicked, this, [this] { Step(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(false); });
}

QSize CSpinButtonCtrl::sizeHint() const
{
    return QSize(16, 22);
}

void CSpinButtonCtrl::SetBuddy(QWidget *buddy)
{
    if (m_buddy != nullptr)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy != nullptr)
        m_buddy->installEventFilter(this);
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
}

void CSpinButtonCtrl::GetRange(int &lower, int &upper) const
{
    lower = m_lower;
    upper = m_upper;
}

void CSpinButtonCtrl::SetPos(int position)
{
    // std::clamp needs its low bound first, and the range may run downwards: with the default 100
    // and 0, a position of 120 becomes 100.
    m_pos = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    writeBuddy();
}

int CSpinButtonCtrl::GetPos()
{
    if (m_buddy != nullptr) {
        const std::string text = GetWindowTextString(m_buddy);
        int value = 0;
        const char *end = text.data() + text.size();
        // The number must fill the text: "12" is taken, while "", "12a" or a value too large for
        // int leaves m_pos as it was. A number outside the range is returned uncut.
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc() && ptr == end)
            m_pos = value;
    }
    return m_pos;
}

void CSpinButtonCtrl::writeBuddy()
{
    if (m_buddy != nullptr)
        SetWindowTextFromString(m_buddy, std::to_string(m_pos));
}

bool CSpinButtonCtrl::HandleDeltaPos(int position, int delta)
{
    emit deltaPos(position, delta);
    return false;
}

void CSpinButtonCtrl::Step(bool up)
{
    const int position = GetPos();
    // The up arrow moves towards the upper end of the range, whichever way round it lies.
    const int towardsUpper = m_upper >= m_lower ? 1 : -1;
    const int delta = up ? towardsUpper : -towardsUpper;
    if (HandleDeltaPos(position, delta))
        return;
    // Clamping after the step also pulls in a typed number: with the default range, a buddy
    // holding 150 goes to 100 on either arrow. At 0 the up arrow changes nothing, so nothing is
    // written or signalled.
    const int next
        = std::clamp(position + delta, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (next == position)
        return;
    m_pos = next;
    writeBuddy();
    emit thumbPosition(m_pos);
}

bool CSpinButtonCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Step(key->key() == Qt::Key_Up);
            // Consumes the key, so the buddy does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
