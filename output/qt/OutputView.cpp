/*
 * Joins the results list and the workbook to OutputViewCore. A row chosen by the user goes to the
 * core; the core answers through the host callbacks, which refill the list or move its selection.
 * m_syncingList keeps those refreshes from being reported back as user choices. Layout starts only
 * after the first initial update and is repeated on resize and when the timer sees a new column
 * width.
 */
#include "output/qt/OutputView.h"

#include "output/qt/OutputBook.h"
#include "output/qt/SingleListCtrl.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "res/OutputViewIds.h"
#include "ui_OutputView.h"

#include <QResizeEvent>

COutputView::COutputView(QWidget *parent, AnalysisRunners runners)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::OutputView>())
{
    m_ui->setupUi(this);
    // Made after setupUi, because the core works on the control of the workbook widget created
    // there.
    m_core = std::make_unique<OutputViewCore>(book()->control(), std::move(runners));
    m_core->setHost(this);
    // Sheet names are unique under the user locale's collation.
    m_core->setNameEquality([](const std::string &a, const std::string &b) {
        return QString::localeAwareCompare(toQString(a), toQString(b)) == 0;
    });
    connect(list(), &CSingleListCtrl::itemSelectionChanged, this, [this](int index, bool selected) {
        if (!m_syncingList)
            m_core->itemSelectionChanged(index, selected);
    });
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &COutputView::onTimer);
    setVisible(false);
}

COutputView::~COutputView()
{
    // Takes this view out of the core before the members are destroyed, so the core holds no
    // pointer to a view that is going away.
    m_core->setHost(nullptr);
}

CSingleListCtrl *COutputView::list() const
{
    return m_ui->id1352;
}

COutputBook *COutputView::book() const
{
    return m_ui->id1439;
}

void COutputView::OnInitialUpdate()
{
    if (m_core->isInitialised())
        return;
    list()->Init("統計一覧", "OutputView");
    m_timer.start();
    // RecalcLayout returns at once while the core is not initialised, so it has to follow this
    // call.
    m_core->OnInitialUpdate();
    RecalcLayout();
}

void COutputView::RecalcLayout()
{
    if (!m_core->isInitialised())
        return;
    const QRect listRect = list()->geometry();
    // Remembered for onTimer, which lays out again only when the width differs from this one.
    m_layoutColumnWidth = list()->columnWidth0();
    const OutputViewLayout l
        = layoutOutputView(width(), height(), listRect.left(), listRect.top(), m_layoutColumnWidth);
    list()->setGeometry(l.listLeft, l.listTop, l.listWidth, l.listHeight);
    book()->setGeometry(l.bookLeft, l.bookTop, l.bookWidth, l.bookHeight);
}

void COutputView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RecalcLayout();
}

void COutputView::onTimer()
{
    if (m_core->isInitialised() && list()->columnWidth0() != m_layoutColumnWidth)
        RecalcLayout();
}

int COutputView::helpContextAt(const QPoint &point) const
{
    static const int ids[] = {IdcOutputList, IdcOutputBook};
    // Packs y into the high and x into the low 16 bits: (5, 3) gives 0x00030005. The masks keep a
    // negative x from spilling into y: -1 becomes 0xFFFF.
    const std::uint32_t packed = (static_cast<std::uint32_t>(point.y() & 0xFFFF) << 16)
                                 | static_cast<std::uint32_t>(point.x() & 0xFFFF);
    return FindChildAtPoint(this, IddOutputView, packed, ids, 2, nullptr, 0);
}

void COutputView::showView(bool shown)
{
    setVisible(shown);
}

void COutputView::listChanged()
{
    m_syncingList = true;
    CSingleListCtrl *l = list();
    l->Clear();
    for (const OutputListItem &item : m_core->items())
        l->AddItem(item.text, item.sheet);
    // Cleared here, as currentItemChanged sets and clears the flag itself; it also restores the
    // selection that Clear dropped.
    m_syncingList = false;
    currentItemChanged();
}

void COutputView::currentItemChanged()
{
    m_syncingList = true;
    CSingleListCtrl *l = list();
    const int current = m_core->currentItem();
    // A negative index means no current item, so the selection is removed and nothing is scrolled
    // to.
    if (current < 0)
        l->clearSelection();
    else
        l->SelectItem(current);
    if (current >= 0)
        l->scrollToItem(l->topLevelItem(current));
    m_syncingList = false;
}

int COutputView::listColumnWidth() const
{
    return list()->columnWidth0();
}

void COutputView::acceptViewLeave()
{
    emit viewLeaveAccepted();
}

void COutputView::postCommand(int id)
{
    // Queued, so the signal goes out from the event loop after the core's present call has
    // returned. With this view as the context object, a pending call is dropped if the view is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, id] { emit commandPosted(id); }, Qt::QueuedConnection);
}
