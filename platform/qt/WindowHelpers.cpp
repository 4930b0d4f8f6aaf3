#include "platform/qt/WindowHelpers.h"

#include "common/AppServices.h"
#include "platform/qt/FocusGuard.h"

#include <QApplication>
#include <QRect>
#include <QVariant>
#include <QWidget>

void GetRectInParent(const QWidget *child, QRect &out, int originX, int originY)
{
    if (child == nullptr) {
        out = QRect();
        return;
    }
    out = child->geometry().translated(-originX, -originY);
}

void MoveWindowAnchored(QWidget *window, int left, int top, int right, int bottom, int deltaLeft,
                        int deltaTop, int deltaRight, int deltaBottom)
{
    if (window == nullptr)
        return;
    const int x = left + deltaLeft;
    const int y = top + deltaTop;
    window->setGeometry(x, y, (right + deltaRight) - x, (bottom + deltaBottom) - y);
    window->update();
}

bool CanTakeFocus(QWidget *window)
{
    if (window == nullptr)
        return false;
    QWidget *focus = QApplication::focusWidget();
    auto *guard = dynamic_cast<FocusGuard *>(focus);
    if (guard == nullptr || focus == window)
        return true;
    return guard->validateFocusMove(window);
}

int GetControlId(const QWidget *widget)
{
    if (widget == nullptr)
        return -1;
    bool ok = false;
    const int id = widget->property("ctrlId").toInt(&ok);
    return ok ? id : -1;
}

namespace {

// Searches the children of `parent`, topmost first; within a child its descendants come before
// the child itself. `x`, `y` are in the coordinates of `top`. Sets `found` to the id of the first
// listed control under the point.
bool findListed(const QWidget *top, const QWidget *parent, int x, int y, const int *ids,
                int idCount, int &found)
{
    const QObjectList &children = parent->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const auto *child = qobject_cast<const QWidget *>(*it);
        if (child == nullptr || child->isWindow() || child->isHidden())
            continue;
        const QPoint origin = child->mapTo(top, QPoint(0, 0));
        // As Win32 tests a window rectangle: edges included, right = left + width.
        const bool inside = x >= origin.x() && x <= origin.x() + child->width() && y >= origin.y()
                            && y <= origin.y() + child->height();
        if (!inside)
            continue;
        // A control inside a container is more specific than the container.
        if (findListed(top, child, x, y, ids, idCount, found))
            return true;
        const int id = GetControlId(child);
        if (id != -1 && IsIdInList(ids, idCount, id)) {
            found = id;
            return true;
        }
    }
    return false;
}

bool hasChildWidget(const QWidget *parent)
{
    for (const QObject *o : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (w != nullptr && !w->isWindow())
            return true;
    }
    return false;
}

} // namespace

int FindChildAtPoint(const QWidget *parent, int baseId, std::uint32_t packedPoint, const int *ids,
                     int idCount, const int *remapPairs, int pairCount)
{
    if (parent == nullptr || !hasChildWidget(parent))
        return -1;
    const int x = static_cast<int>(packedPoint & 0xFFFF);
    const int y = static_cast<int>(packedPoint >> 16);
    int id = 0;
    if (!findListed(parent, parent, x, y, ids, idCount, id))
        return baseId;
    if (remapPairs != nullptr) {
        for (int i = 0; i < pairCount; ++i) {
            if (remapPairs[2 * i] == id) {
                id = remapPairs[2 * i + 1];
                break;
            }
        }
    }
    return static_cast<int>((static_cast<unsigned>(baseId) << 16) | static_cast<unsigned>(id));
}
