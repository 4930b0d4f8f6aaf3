/*
 * Shows a scrolled, unscaled view of one selected graph beside the list it is chosen from, and
 * keeps list, scroll bars, buttons and painted area in step with GraphViewCore. User input goes to
 * the core first; the window then copies the core's offsets and enabled states back to its
 * controls and repaints. The constructor runs the whole set-up, in which the template's distances
 * are measured before any layout moves a control. Later layouts come from resize events and from a
 * timer that polls the list's column width. All drawing happens in paintEvent, from the view
 * rectangle the last layout stored.
 */
#include "output/qt/DlgGraphView.h"

#include "common/AppServices.h"
#include "output/BXROutput.h"
#include "output/qt/SingleListCtrl.h"
#include "platform/qt/QtDrawingContext.h"
#include "res/OutputControls.h"
#include "ui_DlgGraphView.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimerEvent>

namespace {

constexpr const char *Section = "GraphView";

// Rect holds exclusive right and bottom edges, QRect a size: {10, 20, 110, 70} becomes a 100 by 50
// rectangle at (10, 20).
QRect toQRect(const Rect &r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A scroll bar's action as the scroll code of a scroll-bar message; -1 for none.
int scrollCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SbLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return SbLineDown;
    case QAbstractSlider::SliderPageStepSub:
        return SbPageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return SbPageDown;
    case QAbstractSlider::SliderMove:
        return SbThumbTrack;
    case QAbstractSlider::SliderToMinimum:
        return SbTop;
    case QAbstractSlider::SliderToMaximum:
        return SbBottom;
    default:
        return -1;
    }
}

} // namespace

CDlgGraphView::CDlgGraphView(QWidget *parent)
    : CDialogEx(IddGraphView, parent)
    , m_ui(std::make_unique<Ui::DlgGraphView>())
{
    m_ui->setupUi(this);
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    OnNotify(IdcGraphView::Save, Notify::Clicked, [this] { OnSaveGraph(); });
    OnNotify(IdcGraphView::Print, Notify::Clicked, [this] { OnPrintGraphs(); });
    OnNotify(IdcGraphView::Close, Notify::Clicked, [this] { OnCancel(); });
    connect(list(), &CSingleListCtrl::itemSelectionChanged, this, &CDlgGraphView::onItemSelection);
    // The step sizes do not decide how far the graph moves, as onScrollAction overwrites the bar's
    // position with the core's offset. The page step still sizes the bar's thumb.
    for (const bool horizontal : {true, false}) {
        QScrollBar *b = bar(horizontal ? IdcGraphView::HorizontalBar : IdcGraphView::VerticalBar);
        b->setSingleStep(16);
        b->setPageStep(64);
        connect(b, &QAbstractSlider::actionTriggered, this,
                [this, horizontal](int action) { onScrollAction(horizontal, action); });
    }
    // Created at once, hidden.
    OnInitDialog();
}

// Defined here, where Ui::DlgGraphView is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CDlgGraphView::~CDlgGraphView() = default;

CGraphListCtrl *CDlgGraphView::list() const
{
    return m_ui->id1352;
}

// Any id other than VerticalBar gives the horizontal bar; there is no null result.
QScrollBar *CDlgGraphView::bar(int id) const
{
    return id == IdcGraphView::VerticalBar ? m_ui->id1353 : m_ui->id1354;
}

// The order matters. The metrics must come from the untouched template, and m_initialised lets
// resizeEvent lay out only once they exist. The explicit layOut is needed because Qt holds back a
// hidden widget's resize event until it is shown.
bool CDlgGraphView::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    list()->Init("グラフ概要", Section);
    list()->setOwnerWindow(this);
    recordMetrics();
    m_initialised = true;
    restorePlacement();
    layOut();
    m_timer.start(TimerMs, this);
    return true;
}

// Records distances from the bottom edge, so that the layout can keep them at any height. With a
// height of 300, a button at y 270 gives an offset of 30, and a list from y 10 with height 250
// leaves a gap of 40.
void CDlgGraphView::recordMetrics()
{
    const int h = height();
    const QRect listRect = list()->geometry();
    m_metrics.gapBelowList = h - (listRect.y() + listRect.height());
    m_metrics.initialListWidth = listRect.width();
    m_metrics.saveOffset = h - m_ui->id1361->y();
    m_metrics.printOffset = h - m_ui->id1362->y();
    m_metrics.vBarWidth = bar(IdcGraphView::VerticalBar)->width();
    m_metrics.hBarHeight = bar(IdcGraphView::HorizontalBar)->height();
}

// The placement is the window's client rectangle on the screen: its frame is the window
// manager's, unknown until the window shows, so only the client rectangle survives a round trip.
void CDlgGraphView::restorePlacement()
{
    const QRect now = geometry();
    // Holding Ctrl while the window is created skips the stored placement and keeps the
    // template's.
    if (IsCtrlDown())
        return;
    const int left = GetAppProfileInt(Section, "Left", now.x());
    const int top = GetAppProfileInt(Section, "Top", now.y());
    const int width = GetAppProfileInt(Section, "Width", now.width());
    const int height = GetAppProfileInt(Section, "Height", now.height());
    // The stored rectangle is tested against the present screens, as they may differ from those it
    // was saved on. Edges are built as position plus size because QRect::right() is one less: x
    // 100 with width 500 gives 600, not 599.
    std::vector<Rect> screens;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        screens.push_back({g.x(), g.y(), g.x() + g.width(), g.y() + g.height()});
    }
    if (!placementUsable({left, top, left + width, top + height}, screens))
        return;
    setGeometry(left, top, width, height);
}

void CDlgGraphView::storePlacement() const
{
    const QRect now = geometry();
    WriteAppProfileInt(Section, "Left", now.x());
    WriteAppProfileInt(Section, "Top", now.y());
    WriteAppProfileInt(Section, "Width", now.width());
    WriteAppProfileInt(Section, "Height", now.height());
}

// Reads the list's present corner and column width, and moves the rest around them. The buttons
// change only their y; save and close share one row. m_lastColumnWidth is what timerEvent compares
// with, so it must be refreshed on each layout or the timer would lay out on every tick.
void CDlgGraphView::layOut()
{
    m_lastColumnWidth = list()->columnWidth0();
    const QRect listRect = list()->geometry();
    const GraphViewLayout l = layoutGraphView(m_metrics, width(), height(),
                                              {listRect.x(), listRect.y()}, m_lastColumnWidth);
    list()->setGeometry(toQRect(l.list));
    m_ui->id1361->move(m_ui->id1361->x(), l.saveY);
    m_ui->id2->move(m_ui->id2->x(), l.saveY);
    m_ui->id1362->move(m_ui->id1362->x(), l.printY);
    bar(IdcGraphView::VerticalBar)->setGeometry(toQRect(l.vBar));
    bar(IdcGraphView::HorizontalBar)->setGeometry(toQRect(l.hBar));
    // Stored before updateScrollBars, which works out the ranges from the new view size.
    m_view = l.view;
    updateScrollBars();
    update();
}

void CDlgGraphView::updateScrollBars()
{
    const GraphViewCore::ScrollBars bars = m_core.UpdateScrollBars(m_view);
    const auto set = [](QScrollBar *b, const ScrollBarState &state, int offset) {
        if (state.enabled) {
            // The range goes first, since setValue clamps to the range in force and would cut a
            // larger offset. Setting the value from code does not emit actionTriggered, so
            // onScrollAction is not called back. A disabled bar keeps its old range and value.
            b->setRange(0, state.maximum);
            b->setValue(offset);
        }
        b->setEnabled(state.enabled);
    };
    set(bar(IdcGraphView::HorizontalBar), bars.horizontal, m_core.GetXOffset());
    set(bar(IdcGraphView::VerticalBar), bars.vertical, m_core.GetYOffset());
}

void CDlgGraphView::drawView(QPainter &painter) const
{
    const QRect view = toQRect(m_view);
    if (view.width() <= 0 || view.height() <= 0)
        return;
    // A 1-pixel frame just outside the view, then white, then the graph's visible block.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // drawRect's outline reaches one pixel past the rectangle's width and height. For a view at
    // (10, 20) of 100 by 50, the adjusted rectangle starts at (9, 19), and its lines fall on
    // columns 9 and 110 and rows 19 and 70, around the view's 10 to 109 and 20 to 69.
    painter.drawRect(view.adjusted(-1, -1, 0, 0));
    painter.fillRect(view, Qt::white);
    const CBXRBitmap *graph = m_core.GetSelectedGraph();
    if (graph == nullptr || list()->topLevelItemCount() == 0)
        return;
    // Only a QtDrawingContext has an image to draw; with any other bitmap the view stays white.
    const auto *bitmap = dynamic_cast<const QtDrawingContext *>(graph->GetBitmap());
    if (bitmap == nullptr)
        return;
    const GraphBlock block = m_core.ShownBlock(m_view);
    painter.drawImage(view.topLeft(), bitmap->image(),
                      QRect(block.source.x, block.source.y, block.size.cx, block.size.cy));
}

void CDlgGraphView::paintEvent(QPaintEvent *event)
{
    CDialogEx::paintEvent(event);
    QPainter painter(this);
    drawView(painter);
}

void CDlgGraphView::resizeEvent(QResizeEvent *event)
{
    CDialogEx::resizeEvent(event);
    if (m_initialised)
        layOut();
}

void CDlgGraphView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId()) {
        // Dragging the column header does not resize this window, so the changed width is found by
        // polling.
        if (m_initialised && list()->columnWidth0() != m_lastColumnWidth)
            layOut();
        return;
    }
    CDialogEx::timerEvent(event);
}

void CDlgGraphView::keyPressEvent(QKeyEvent *event)
{
    // The call is queued, so the window hides only after this key event has been handled.
    if (event->key() == Qt::Key_G && (event->modifiers() & Qt::ControlModifier))
        QMetaObject::invokeMethod(
            this, [this] { OnCancel(); }, Qt::QueuedConnection);
    CDialogEx::keyPressEvent(event);
}

// The only place that stores the placement and column width. OnOK and OnCancel just call hide(),
// which sends no close event.
void CDlgGraphView::closeEvent(QCloseEvent *event)
{
    storePlacement();
    list()->SaveColumnWidth(Section);
    CDialogEx::closeEvent(event);
}

void CDlgGraphView::onItemSelection(int index, bool selected)
{
    // The core takes the old state and then the new one, hence the negated flag first. Moving from
    // one row to another brings two calls, the deselection before the selection.
    if (m_core.OnItemChanged(index, !selected, selected)) {
        updateScrollBars();
        update();
    }
    EnableDlgItem(IdcGraphView::Save, m_core.IsSaveEnabled());
}

void CDlgGraphView::onScrollAction(bool horizontal, int action)
{
    const int code = scrollCode(action);
    if (code < 0)
        return;
    QScrollBar *b = bar(horizontal ? IdcGraphView::HorizontalBar : IdcGraphView::VerticalBar);
    // When actionTriggered arrives, sliderPosition has already moved but the bar's value has not.
    // The position therefore serves as the thumb position here, and replacing it below decides the
    // value the bar ends with.
    if (m_core.Scroll(horizontal, code, b->sliderPosition()))
        update(toQRect(m_view));
    // The bar shows the offset the window keeps, whatever step Qt would have taken.
    b->setSliderPosition(horizontal ? m_core.GetXOffset() : m_core.GetYOffset());
}

// List rows and graph indexes are the same numbers, which onItemSelection relies on. Clear emits
// no selection signal, so the core is not told of rows that are going away.
void CDlgGraphView::SetGraphs(CBXROutput &output)
{
    const int first = m_core.SetGraphs(output);
    list()->Clear();
    for (int i = 0; i < m_core.GetGraphCount(); ++i)
        list()->AddItem(m_core.GetGraphs()[static_cast<std::size_t>(i)]->GetName(), i);
    // Set before selecting, because SelectItem does nothing for an index outside the list; for a
    // valid one, onItemSelection sets the button again along with the bars and the view.
    EnableDlgItem(IdcGraphView::Save, m_core.IsSaveEnabled());
    list()->SelectItem(first);
    EnableDlgItem(IdcGraphView::Print, m_core.IsPrintEnabled());
}

void CDlgGraphView::ClearGraphs()
{
    // The list empties silently first, then the core; the bars and the repaint follow because both
    // read the core's new state.
    list()->Clear();
    m_core.ClearGraphs();
    updateScrollBars();
    update();
    EnableDlgItem(IdcGraphView::Print, false);
    EnableDlgItem(IdcGraphView::Save, false);
}

void CDlgGraphView::setShown(bool shown)
{
    if (shown) {
        show();
        // show() alone would leave a window that is already visible behind the others.
        raise();
    } else {
        hide();
    }
}
