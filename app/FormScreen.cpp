/*
 * Gives the entry forms shared services: enabling controls by id, working out help contexts,
 * listing selected rows, pairing spin buttons with their boxes and treating Enter as Tab. The
 * helpers look controls up in the finished form, so BindSpinBuddies and EnterAsTab have to run
 * after its controls exist.
 */
#include "app/FormScreen.h"

#include "common/BXRApp.h"
#include "platform/qt/FocusGuard.h"
#include "platform/qt/WindowHelpers.h"
#include "widgets/SpinButtonCtrl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QVariant>

#include <algorithm>
#include <cstdint>

void EnableFormItems(const QWidget *form, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) {
        if (QWidget *w = FormItem(form, id))
            w->setEnabled(enable);
    }
}

unsigned FormHelpContextAt(const QWidget *form, const FormHelpIds &help, const QPoint &point)
{
    // Packs y into the high and x into the low 16 bits: (10, 20) becomes 20 * 65536 + 10 =
    // 1310730. The masks keep a negative x from overwriting y.
    const std::uint32_t packed = (static_cast<std::uint32_t>(point.y() & 0xFFFF) << 16)
                                 | static_cast<std::uint32_t>(point.x() & 0xFFFF);
    const int context = FindChildAtPoint(form, static_cast<int>(help.templateId), packed, help.ids,
                                         help.idCount, help.remap, help.pairCount);
    return context < 0 ? help.templateId : static_cast<unsigned>(context);
}

unsigned FormHelpContextFor(const FormHelpIds &help, const QWidget *control)
{
    const QWidget *owner = ControlOf(const_cast<QWidget *>(control));
    int id = owner != nullptr ? GetControlId(owner) : -1;
    if (id < 0 || std::find(help.ids, help.ids + help.idCount, id) == help.ids + help.idCount)
        return help.templateId;
    // The first matching pair wins and the search stops, so a replaced id is not mapped again:
    // with pairs (10, 20) and (20, 30), 10 becomes 20.
    for (int k = 0; k < help.pairCount; ++k) {
        if (help.remap[2 * k] == id) {
            id = help.remap[2 * k + 1];
            break;
        }
    }
    return (help.templateId << 16) | static_cast<unsigned>(id);
}

QList<int> RowsOf(const QItemSelection &selection)
{
    QList<int> rows;
    // A selection has one index per cell, so a row selected over three columns turns up three
    // times. Rows keep the order of first appearance and are not sorted.
    for (const QModelIndex &index : selection.indexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    return rows;
}

bool IsTemplateMaintenanceRun()
{
    const CBXRApp *app = CBXRApp::current();
    return app != nullptr && app->IsTemplateMaintenance();
}

void BindSpinBuddies(QWidget *form)
{
    for (CSpinButtonCtrl *spin : form->findChildren<CSpinButtonCtrl *>()) {
        bool ok = false;
        // A spin button without a numeric "buddyId" leaves ok false and is skipped.
        const int buddy = spin->property("buddyId").toInt(&ok);
        if (ok)
            spin->SetBuddy(FormItem(form, buddy));
    }
}

EnterAsTab::EnterAsTab(QWidget *form, std::function<void()> next,
                       std::initializer_list<QWidget *> except)
    : QObject(form)
    , m_form(form)
    , m_next(std::move(next))
{
    for (QWidget *w : form->findChildren<QWidget *>()) {
        bool excluded = false;
        for (QWidget *e : except)
            excluded = excluded || (e != nullptr && (w == e || e->isAncestorOf(w)));
        if (!excluded)
            w->installEventFilter(this);
    }
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the number pad carries KeypadModifier and is accepted; Shift or Ctrl with Enter
    // passes through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // The watched widget may be a part inside a combo box, so its parents are checked too, up to
    // the form.
    for (QObject *o = watched; o != nullptr; o = o->parent()) {
        if (auto *combo = qobject_cast<QComboBox *>(o); combo && combo->view()->isVisible())
            return false;
        if (o == m_form)
            break;
    }
    m_next();
    return true;
}
