#pragma once

#include <cstdint>

class QWidget;
class QRect;

// Window helpers for forms and dialogs. Geometry is in the parent's client coordinates (Qt's
// own), so no border offset applies. Control ids are the widgets' dynamic property "ctrlId".

// The child's geometry in its parent's coordinates; the origin arguments are kept for the
// callers' sake and subtracted (pass 0, 0 for the plain geometry).
void GetRectInParent(const QWidget *child, QRect &out, int originX, int originY);
// Moves the window to left + dl, top + dt with width (right + dr) - (left + dl) and height
// (bottom + db) - (top + dt), and repaints it. Null does nothing.
void MoveWindowAnchored(QWidget *window, int left, int top, int right, int bottom, int deltaLeft,
                        int deltaTop, int deltaRight, int deltaBottom);
// Whether the focus could move to `window`: the focused control, when it is a FocusGuard (a
// validating edit box), runs the check a move to `window` would run, and only its refusal gives
// false (it then keeps the focus and has reported why). The focus does not move. A window Qt
// would not focus (a group box, a hidden or disabled widget, another window) is no refusal.
// False for null.
bool CanTakeFocus(QWidget *window);
// The control id of a widget (its "ctrlId" property), or -1 when it has none.
int GetControlId(const QWidget *widget);
// The help context of the control under the point (x low 16 bits, y high 16 bits, unsigned, in
// the parent's coordinates). The visible descendants are searched topmost first, a control
// inside a container before the container, edges included (right edge = left + width); the
// first whose id is in `ids` gives the id, remapped by the first matching (from, to) pair of
// `remapPairs`. Result (baseId << 16) | id; baseId itself when no listed control is under the
// point; -1 when the parent has no child widget.
int FindChildAtPoint(const QWidget *parent, int baseId, std::uint32_t packedPoint, const int *ids,
                     int idCount, const int *remapPairs, int pairCount);
