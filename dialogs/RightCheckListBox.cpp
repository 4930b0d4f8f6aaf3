/*
 * Implements a list whose entries end in a check box, with the drawing done by a delegate and the
 * input handled by the list. The check lives in each item's data under CheckRole: SetCheck writes
 * it, and GetCheck and the delegate read it. Mouse and space bar both toggle through SetCheck and
 * then let the base class do its usual selecting. Delegate and repainting share columnOf for the
 * check column, and the cached text height sets the entry height, the text offset and the width of
 * the clickable square.
 */
#include "dialogs/RightCheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The entry's check, kept beside the caller's item data (Qt::UserRole).
constexpr int CheckRole = Qt::UserRole + 1;

const QColor DisabledText(128, 128, 128);

} // namespace

// Draws an entry as the owner-drawn list does: text in the entry less the check column, then the
// check column with a flat check box.
class CRightCheckListBox::Painter : public QStyledItemDelegate
{
public:
    // Passing the list as QObject parent makes the list delete the delegate, so `m_list` stays
    // valid while the delegate is in use.
    explicit Painter(CRightCheckListBox &list)
        : QStyledItemDelegate(&list)
        , m_list(list)
    {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), m_list.GetItemHeight());
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QPalette &palette = m_list.palette();
        const bool enabled = m_list.isEnabled();
        // A disabled list shows no selection, whatever the item's state. The colours come from the
        // Active group, so the highlight looks the same when the list loses the focus.
        const bool selected = enabled && (option.state & QStyle::State_Selected);
        const QColor text = !enabled ? DisabledText
                            : selected ? palette.color(QPalette::Active, QPalette::HighlightedText)
                                       : palette.color(QPalette::Active, QPalette::Text);
        const QColor back = selected ? palette.color(QPalette::Active, QPalette::Highlight)
                                     : palette.color(QPalette::Active, QPalette::Base);
        const QRect entry = option.rect;
        // With an entry 300 pixels wide and a check column of 100, the text gets the left 200. A
        // column wider than the entry leaves a text width of 0, not a negative one.
        const QRect textRect(entry.left(), entry.top(),
                             std::max(0, entry.width() - m_list.m_checkColumnWidth), entry.height());

        painter->save();
        painter->fillRect(textRect, back);
        painter->setPen(text);
        painter->setFont(m_list.font());
        // The clip keeps a long text out of the check column. It is lifted again before the focus
        // frame, which is laid around the whole entry.
        painter->setClipRect(textRect);
        // Centres the text line in an entry taller than the font: 20 pixels for a 16 pixel line
        // give an offset of 2.
        const int offset = std::max(0, (entry.height() - m_list.GetItemHeight()) / 2);
        drawParts(*painter, index.data(Qt::DisplayRole).toString(), textRect, offset);
        painter->setClipping(false);
        if (option.state & QStyle::State_HasFocus) {
            QPen dots(palette.color(QPalette::Active, QPalette::Text));
            dots.setStyle(Qt::DotLine);
            painter->setPen(dots);
            painter->setBrush(Qt::NoBrush);
            // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
            // height, hence the -1 on both.
            painter->drawRect(entry.adjusted(0, 0, -1, -1));
        }
        drawCheck(*painter, entry, back, index.data(CheckRole).toInt() != 0);
        painter->restore();
    }

private:
    void drawParts(QPainter &painter, const QString &text, const QRect &rect, int offset) const
    {
        const QFontMetrics metrics(m_list.font());
        const QStringList parts = text.split(QLatin1Char('\t'));
        int x = rect.left();
        for (int i = 0; i < parts.size(); ++i) {
            // Without stops of its own the tabs cut the text area into equal columns.
            const std::size_t stop = static_cast<std::size_t>(i - 1);
            // Part 0 starts at the left edge, so the wrapped value of `stop` for i = 0 is never
            // used. Example: three parts in a text area of 300 with the single stop 80 aim for 0,
            // 80 and, lacking a second stop, 300 * 2 / 3 = 200. If the middle part ends at 230,
            // the last one starts at 230.
            if (i > 0)
                x = std::max(x, rect.left()
                                    + (stop < m_list.m_tabStops.size()
                                           ? m_list.m_tabStops[stop]
                                           : rect.width() * i / static_cast<int>(parts.size())));
            // drawText takes the baseline, so the ascent is added to reach it from the top of the
            // line.
            painter.drawText(QPoint(x, rect.top() + offset + metrics.ascent()), parts[i]);
            x += metrics.horizontalAdvance(parts[i]);
        }
    }

    void drawCheck(QPainter &painter, const QRect &entry, const QColor &back, bool checked) const
    {
        const QRect column = m_list.columnOf(entry);
        painter.fillRect(column, back);
        // A flat box in the column less 2 pixels at top and bottom.
        const QRect inner = column.adjusted(0, 2, 0, -2);
        // The smaller dimension gives the side. A column of 100 x 16 has 12 usable rows, so the
        // box is 12 pixels wide and starts 44 pixels into the column.
        const int side = std::min(inner.width(), inner.height());
        if (side < 3)
            return;
        const QRect box(inner.left() + (inner.width() - side) / 2, inner.top(), side, side);
        painter.fillRect(box, Qt::white);
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (!checked)
            return;
        QPen tick(QColor(0, 0, 0));
        // The tick thickens with the box: 1 pixel at side 12, 2 from side 14 on.
        tick.setWidth(std::max(1, side / 7));
        painter.setPen(tick);
        // The three corners of the tick, as fractions of the side, so that it scales with the box.
        const QPointF points[] = {
            {box.left() + side * 0.22, box.top() + side * 0.50},
            {box.left() + side * 0.42, box.top() + side * 0.72},
            {box.left() + side * 0.78, box.top() + side * 0.28},
        };
        painter.drawPolyline(points, 3);
    }

    CRightCheckListBox &m_list;
};

CRightCheckListBox::CRightCheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new Painter(*this));
    // Lets the view reuse one size hint for all rows, which holds because sizeHint gives every
    // entry the same height.
    setUniformItemSizes(true);
}

CRightCheckListBox::~CRightCheckListBox() = default;

void CRightCheckListBox::SetCheckColumnWidth(int width)
{
    m_checkColumnWidth = std::max(0, width);
    viewport()->update();
}

void CRightCheckListBox::SetCheck(int index, int check)
{
    QListWidgetItem *entry = item(index);
    if (index < 0 || entry == nullptr)
        return;
    entry->setData(CheckRole, check != 0 ? 1 : 0);
    viewport()->update(CheckColumnRect(index));
}

int CRightCheckListBox::GetCheck(int index) const
{
    const QListWidgetItem *entry = index >= 0 ? item(index) : nullptr;
    // An entry without CheckRole data yields an invalid QVariant, which toInt turns into 0, so new
    // entries need no set-up.
    return entry != nullptr ? entry->data(CheckRole).toInt() : 0;
}

void CRightCheckListBox::SetTabStops(std::vector<int> stops)
{
    m_tabStops = std::move(stops);
    viewport()->update();
}

int CRightCheckListBox::GetItemHeight() const
{
    // 0 means "not measured yet"; changeEvent puts it back to 0 when the font changes.
    if (m_textHeight == 0)
        m_textHeight = QFontMetrics(font()).height();
    return m_textHeight;
}

QRect CRightCheckListBox::columnOf(const QRect &entry) const
{
    // A column wider than the entry shrinks to the entry's width, so the strip never reaches past
    // its left edge.
    const int width = std::min(m_checkColumnWidth, entry.width());
    return QRect(entry.left() + entry.width() - width, entry.top(), width, entry.height());
}

QRect CRightCheckListBox::CheckColumnRect(int index) const
{
    const QListWidgetItem *entry = index >= 0 ? item(index) : nullptr;
    return entry != nullptr ? columnOf(visualItemRect(entry)) : QRect();
}

int CRightCheckListBox::CheckFromPoint(int x, int y, bool *onCheck) const
{
    if (onCheck != nullptr)
        *onCheck = false;
    // Scrolled-off rows are skipped by starting at the entry in the viewport's top left corner. If
    // there is none, the search starts at row 0.
    const QModelIndex top = indexAt(QPoint(0, 0));
    for (int row = top.isValid() ? top.row() : 0; row < count(); ++row) {
        const QRect entry = visualItemRect(item(row));
        if (entry.top() > viewport()->height())
            break;
        if (!entry.contains(x, y))
            continue;
        // The square's horizontal range, both ends included.
        const int height = GetItemHeight();
        // With an entry from 0 to 300, a column of 100 and a text height of 16, left = 200 + 42 =
        // 242, so x from 242 to 258 counts. That is a little wider than the 12 pixel box drawn
        // there.
        const int left = entry.left() + entry.width() - m_checkColumnWidth
                         + (m_checkColumnWidth - height) / 2;
        if (onCheck != nullptr)
            *onCheck = x >= left && x <= left + height;
        // The row is returned for a hit anywhere in the entry; only `onCheck` tells the square
        // from the rest.
        return row;
    }
    return -1;
}

bool CRightCheckListBox::toggleAt(const QPoint &point)
{
    bool onCheck = false;
    const int row = CheckFromPoint(point.x(), point.y(), &onCheck);
    if (row < 0 || !onCheck)
        return false;
    SetCheck(row, GetCheck(row) == 0 ? 1 : 0);
    return true;
}

void CRightCheckListBox::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // Toggling comes before the base class selects the entry, so code reacting to the selection
    // change already reads the new check.
    if (event->button() == Qt::LeftButton)
        toggleAt(event->position().toPoint());
    QListWidget::mousePressEvent(event);
}

void CRightCheckListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as a press of its own, which toggled the
    // square again; the double click itself does nothing more there, and the list reports none.
    bool onCheck = false;
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && CheckFromPoint(point.x(), point.y(), &onCheck) >= 0
        && onCheck) {
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}

void CRightCheckListBox::keyPressEvent(QKeyEvent *event)
{
    // Without a current entry currentRow is -1 and nothing toggles. The key goes on to the base
    // class in either case.
    if (event->key() == Qt::Key_Space && currentRow() >= 0)
        SetCheck(currentRow(), GetCheck(currentRow()) == 0 ? 1 : 0);
    QListWidget::keyPressEvent(event);
}

void CRightCheckListBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_textHeight = 0;
    // The text colour and the highlight depend on the enabled state, so all visible entries need a
    // repaint.
    if (event->type() == QEvent::EnabledChange)
        viewport()->update();
    QListWidget::changeEvent(event);
}
