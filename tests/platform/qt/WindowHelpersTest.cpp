#include "platform/qt/WindowHelpers.h"

#include "platform/qt/FocusGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

QWidget *control(QWidget *parent, int id, int x, int y, int w, int h)
{
    auto *c = new QWidget(parent);
    c->setProperty("ctrlId", id);
    c->setGeometry(x, y, w, h);
    return c;
}

std::uint32_t packed(int x, int y)
{
    return static_cast<std::uint32_t>(x & 0xFFFF) | (static_cast<std::uint32_t>(y & 0xFFFF) << 16);
}

// An edit box that validates a focus move as told, like a validating edit box.
class GuardEdit : public QLineEdit, public FocusGuard
{
public:
    using QLineEdit::QLineEdit;
    bool validateFocusMove(QWidget *target) override
    {
        asked.push_back(target);
        return !refuse;
    }
    bool refuse = false;
    std::vector<QWidget *> asked;
};

} // namespace

TEST(WindowHelpers, FindChildAtPointWalksNestedContainersTopmostFirst)
{
    QWidget form;
    form.resize(400, 300);
    const int baseId = 161;
    auto *group = new QGroupBox(&form);
    group->setProperty("ctrlId", 1100);
    group->setGeometry(10, 10, 200, 150);
    auto *inner = new QWidget(group);
    inner->setGeometry(10, 20, 180, 120);
    control(inner, 1001, 5, 5, 50, 20);     // at form (25, 35) .. (75, 55)
    control(&form, 1002, 250, 50, 40, 20);  // (250, 50) .. (290, 70)
    control(&form, 1003, 260, 60, 40, 20);  // above 1002 where they overlap
    QWidget *hidden = control(&form, 1004, 300, 200, 40, 20);
    hidden->hide();
    control(&form, 9999, 100, 250, 40, 20);  // not listed
    const int ids[] = {1001, 1002, 1003, 1004, 1100};
    const int remap[] = {1002, 2002, 1002, 3002};
    form.show();

    struct Case
    {
        const char *name;
        int x;
        int y;
        int expected;
    };
    const Case cases[] = {
        {"inside a nested control", 30, 40, (baseId << 16) | 1001},
        {"right edge included", 75, 40, (baseId << 16) | 1001},
        {"bottom edge included", 30, 55, (baseId << 16) | 1001},
        {"container around it", 15, 150, (baseId << 16) | 1100},
        {"topmost of two overlapping", 265, 65, (baseId << 16) | 1003},
        {"lower one where alone", 252, 52, (baseId << 16) | 1002},
        {"hidden control is skipped", 310, 210, baseId},
        {"unlisted control", 110, 255, baseId},
        {"empty space", 380, 5, baseId},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindChildAtPoint(&form, baseId, packed(c.x, c.y), ids, 5, nullptr, 0), c.expected);
    }
    // The first matching pair remaps.
    EXPECT_EQ(FindChildAtPoint(&form, baseId, packed(252, 52), ids, 5, remap, 2),
              (baseId << 16) | 2002);
    QWidget empty;
    EXPECT_EQ(FindChildAtPoint(&empty, baseId, packed(1, 1), ids, 5, nullptr, 0), -1);
}

TEST(WindowHelpers, GeometryAndAnchoredMoves)
{
    QWidget form;
    form.resize(400, 300);
    QWidget *c = control(&form, 1, 20, 30, 100, 40);
    QRect r;
    GetRectInParent(c, r, 0, 0);
    EXPECT_EQ(r, QRect(20, 30, 100, 40));
    GetRectInParent(c, r, 5, 10);
    EXPECT_EQ(r, QRect(15, 20, 100, 40));

    // Widen by 50.
    MoveWindowAnchored(c, 20, 30, 120, 70, 0, 0, 50, 0);
    EXPECT_EQ(c->geometry(), QRect(20, 30, 150, 40));
    // Move down by 25.
    MoveWindowAnchored(c, 20, 30, 120, 70, 0, 25, 0, 25);
    EXPECT_EQ(c->geometry(), QRect(20, 55, 100, 40));
    MoveWindowAnchored(nullptr, 0, 0, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(GetControlId(c), 1);
    EXPECT_EQ(GetControlId(&form), -1);
}

TEST(WindowHelpers, CanTakeFocusAsksTheFocusedGuardAndMovesNothing)
{
    QWidget form;
    auto *plain = new QLineEdit(&form);
    auto *guard = new GuardEdit(&form);
    guard->move(0, 40);
    auto *group = new QGroupBox(&form);
    group->move(0, 80);
    form.show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();
    plain->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), plain);

    // Nothing validates when the focus is not in a guard.
    EXPECT_TRUE(CanTakeFocus(guard));
    EXPECT_EQ(QApplication::focusWidget(), plain);

    guard->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), guard);
    EXPECT_TRUE(CanTakeFocus(plain));
    EXPECT_EQ(QApplication::focusWidget(), guard);
    // A group box Qt never focuses is still a move the guard checks; only a refusal is false.
    EXPECT_TRUE(CanTakeFocus(group));
    guard->refuse = true;
    EXPECT_FALSE(CanTakeFocus(group));
    EXPECT_FALSE(CanTakeFocus(plain));
    EXPECT_EQ(QApplication::focusWidget(), guard);
    EXPECT_EQ(guard->asked, (std::vector<QWidget *>{plain, group, group, plain}));
    // The guard itself, and null.
    EXPECT_TRUE(CanTakeFocus(guard));
    EXPECT_FALSE(CanTakeFocus(nullptr));
    EXPECT_EQ(guard->asked.size(), 4u);
}
