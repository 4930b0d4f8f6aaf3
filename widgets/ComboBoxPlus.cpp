/*
 * Puts the edit line of an editable combo box under the rules of LineInput. Keys and input-method
 * text, whether sent to the box or straight to the line, are offered to LineInput first and go on
 * to Qt if it does not take them. Because Qt can replace the edit line, attach() is repeated at
 * the entry points to follow it.
 */
#include "widgets/ComboBoxPlus.h"

#include "widgets/LineInput.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

CComboBoxPlus::CComboBoxPlus(QWidget *parent)
    : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    attach();
}

CComboBoxPlus::~CComboBoxPlus() = default;

void CComboBoxPlus::LimitText(int maximum)
{
    m_limit = maximum;
    attach();
}

void CComboBoxPlus::attach()
{
    // The edit line comes and goes with the editable property.
    QLineEdit *edit = lineEdit();
    // A LineInput is built for one edit line, so it is dropped when the line changes.
    if (edit != m_attached)
        m_input.reset();
    m_attached = edit;
    if (edit == nullptr)
        return;
    // These settings belong to the line and not to the box, so a new line needs them again.
    if (m_input == nullptr) {
        m_input = std::make_unique<LineInput>(edit);
        edit->installEventFilter(this);
        edit->setAcceptDrops(false);
        setCompleter(nullptr);
    }
    // Outside the block above, so that LimitText also reaches a line already attached.
    m_input->setLimit(m_limit);
}

void CComboBoxPlus::keyPressEvent(QKeyEvent *event)
{
    attach();
    if (m_input == nullptr || !m_input->keyPress(event))
        QComboBox::keyPressEvent(event);
}

void CComboBoxPlus::inputMethodEvent(QInputMethodEvent *event)
{
    attach();
    if (m_input == nullptr || !m_input->inputMethod(event))
        QComboBox::inputMethodEvent(event);
}

void CComboBoxPlus::showEvent(QShowEvent *event)
{
    attach();
    QComboBox::showEvent(event);
}

bool CComboBoxPlus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && watched != m_attached)
        attach();
    if (m_input != nullptr && watched == lineEdit()) {
        // Keys normally reach the combo box, which hands them on past this filter.
        if (event->type() == QEvent::KeyPress && m_input->keyPress(static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::InputMethod
            && m_input->inputMethod(static_cast<QInputMethodEvent *>(event)))
            return true;
        // LineInput's answer is final here; the base class filter is not asked.
        if (event->type() == QEvent::ContextMenu)
            return m_input->contextMenu(static_cast<QContextMenuEvent *>(event));
        if (event->type() == QEvent::MouseButtonRelease
            && m_input->mouseRelease(static_cast<QMouseEvent *>(event)))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}
