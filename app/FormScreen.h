#pragma once

#include <QItemSelection>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>

// Helpers of the data-entry screens' forms: controls by their ids (object name "id<number>"),
// their enabling, the spin buttons' buddies and Enter as Tab.

// The control of the form with the id, as T; null when the form has none of that class.
template <class T = QWidget> T *FormItem(const QWidget *form, int id)
{
    return form->findChild<T *>(QStringLiteral("id%1").arg(id));
}

void EnableFormItems(const QWidget *form, std::initializer_list<int> ids, bool enable);

// The help contexts of a form whose hit test searches the controls `ids` and answers some as
// others ((from, to) pairs in `remap`): (templateId << 16) | the id under the point, or of the
// control holding `control`; the template id alone for anything else.
struct FormHelpIds
{
    unsigned templateId;
    const int *ids;
    int idCount;
    const int *remap;
    int pairCount;
};
unsigned FormHelpContextAt(const QWidget *form, const FormHelpIds &help, const QPoint &point);
unsigned FormHelpContextFor(const FormHelpIds &help, const QWidget *control);

// The rows of a selection, each once.
QList<int> RowsOf(const QItemSelection &selection);
// Whether the program runs in template maintenance mode (the application's switch "M").
bool IsTemplateMaintenanceRun();

// Sets every spin button's buddy from its "buddyId" property, as a dialog does.
void BindSpinBuddies(QWidget *form);

// Enter (without modifiers) in the watched controls moves the focus on as Tab does: the focus
// leaves through the validating boxes' checks like any other move. An open combo box list keeps
// its Enter.
class EnterAsTab : public QObject
{
    Q_OBJECT

public:
    // Watches every descendant of `form` except `except` and the widgets inside it; `next`
    // moves the focus on (the form's own focusNextChild).
    EnterAsTab(QWidget *form, std::function<void()> next,
               std::initializer_list<QWidget *> except = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    std::function<void()> m_next;
};
