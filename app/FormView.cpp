/*
 * Runs the life of a data-entry screen: the frame's hints arrive in OnUpdate, which keeps the data
 * set pointer, loads and stores through the derived screen's overrides and switches the screen on
 * or off. SetActive ties loading to showing and storing to hiding. Menu commands take the path
 * through forward, which stores the controls before the document gets its turn.
 */
#include "app/FormView.h"

#include "dataset/DocumentFrame.h"
#include "platform/qt/WindowHelpers.h"
#include "res/CommandIds.h"

#include <QKeyEvent>

#include <algorithm>

CBxrFormView::CBxrFormView(unsigned templateId, int viewIndex, ScreenHost &host, QWidget *parent)
    : QWidget(parent)
    , m_templateId(templateId)
    , m_viewIndex(viewIndex)
    , m_host(host)
{
    setProperty("templateId", templateId);
    // An explicit hide keeps the screen hidden when its parent is shown.
    hide();
    m_commands.add(IdmPrint, [this] { forward(IdFilePrint); });
    m_commands.add(IdFilePrint, [this] { forward(IdFilePrint); });
    m_commands.add(IdmDataExport, [this] { forward(IdcDataExportHook); });
    m_commands.add(IdmDataMerge, [this] { forward(IdcDataMergeHook); });
}

void CBxrFormView::OnUpdate(int hint, CBXRCalc *calc, int viewIndex)
{
    switch (hint) {
    case HintCacheDataSet:
        // Just the pointer is kept here; the controls are filled at activation or by a load hint.
        m_calc = calc;
        break;
    case HintLoad:
        if (m_active)
            LoadFromCalc();
        break;
    case HintStore:
        if (m_active)
            StoreToCalc();
        break;
    case HintAskLeave:
        if (m_active)
            m_host.AcceptViewLeave(focusAnchor());
        break;
    case HintActivate:
        // The same hint serves the screen being entered and the one being left: any index other
        // than its own makes an active screen store and hide.
        SetActive(viewIndex == m_viewIndex);
        break;
    case HintDeactivate:
        SetActive(false);
        // Layouts are saved even when the screen was not active, unlike the data.
        SaveLayouts();
        break;
    default:
        break;
    }
}

void CBxrFormView::SetActive(bool on)
{
    // Without this check a repeated activation would reload over unsaved input, and an inactive
    // screen would store controls it may not have loaded.
    if (on == m_active)
        return;
    m_active = on;
    if (on) {
        // Loading comes first so that the screen appears already filled.
        LoadFromCalc();
        show();
    } else {
        StoreToCalc();
        hide();
    }
}

void CBxrFormView::forward(int documentCommand)
{
    // Moving the focus to the anchor runs the focused box's check; a refusal drops the command.
    if (QWidget *anchor = focusAnchor(); anchor != nullptr && !CanTakeFocus(anchor))
        return;
    // The posted command runs later, so the data set has to hold the current input by then.
    StoreToCalc();
    m_host.PostViewCommand(documentCommand);
}

unsigned CBxrFormView::helpContextAt(const QPoint &point) const
{
    const std::vector<int> ids = helpControlIds();
    if (ids.empty())
        return m_templateId;
    const std::uint32_t packed = (static_cast<std::uint32_t>(point.y() & 0xFFFF) << 16)
                                 | static_cast<std::uint32_t>(point.x() & 0xFFFF);
    const int context = FindChildAtPoint(this, static_cast<int>(m_templateId), packed, ids.data(),
                                         static_cast<int>(ids.size()), nullptr, 0);
    return context < 0 ? m_templateId : static_cast<unsigned>(context);
}

unsigned CBxrFormView::helpContextFor(const QWidget *control) const
{
    const int id = control != nullptr ? GetControlId(control) : -1;
    const std::vector<int> ids = helpControlIds();
    // An id outside the list gives the template's own context, as a missed hit does in
    // helpContextAt.
    if (id < 0 || std::find(ids.begin(), ids.end(), id) == ids.end())
        return m_templateId;
    return (m_templateId << 16) | static_cast<unsigned>(id);
}

void CBxrFormView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        // Enter gets here when the focused child has not consumed the key itself.
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}
