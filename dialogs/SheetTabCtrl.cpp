/*
 * Keeps a tab bar and a parallel vector of pages in step, so that tab i belongs to m_pages[i]. A
 * tab change by the user arrives in onCurrentChanged, which hides the page remembered in m_shown
 * and shows the new one with the focus in it. Changes made by the program raise m_programChange
 * around the tab bar call, and the handler then stops after the hiding. After SetCurSel a call of
 * ShowCurrentPage is therefore needed to bring up the selected page.
 */
#include "dialogs/SheetTabCtrl.h"

#include "dialogs/ShtDivision.h"
#include "platform/qt/QtText.h"
#include "widgets/ConditionEdit.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace {

// The page's place in the control: (20, 30), lowered when the tabs are taller.
constexpr int PageLeft = 20;
constexpr int PageTop = 30;

} // namespace

CSheetTabCtrl::CSheetTabCtrl(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    // More tabs than fit scroll, as a Win32 tab control's arrows do.
    m_bar->setUsesScrollButtons(true);
    m_bar->move(0, 0);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) { onCurrentChanged(index); });
}

CSheetTabCtrl::~CSheetTabCtrl() = default;

void CSheetTabCtrl::SetStatusReporter(std::function<void(const std::string &)> reporter)
{
    // The reporter is kept as well as passed on, because AddPage hands it to pages created later.
    m_reporter = std::move(reporter);
    for (CShtDivision *page : m_pages)
        page->SetStatusReporter(m_reporter);
}

void CSheetTabCtrl::placePage(QWidget *page) const
{
    // The page starts at least 6 pixels below the tabs: a bar 22 high leaves the top at 30, one 28
    // high moves it to 34. The page never gets smaller than its size hint, even if the control is.
    const int top = std::max(PageTop, m_bar->sizeHint().height() + 6);
    page->move(PageLeft, top);
    page->resize(std::max(page->sizeHint().width(), width() - 2 * PageLeft),
                 std::max(page->sizeHint().height(), height() - top - 6));
}

void CSheetTabCtrl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bar->resize(width(), m_bar->sizeHint().height());
    for (CShtDivision *page : m_pages)
        placePage(page);
}

void CSheetTabCtrl::paintEvent(QPaintEvent *)
{
    // The frame around the pages, under the tabs.
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // Starts one pixel above the bar's lower edge, so that frame and tabs meet without a gap.
    frame.rect = QRect(0, m_bar->height() - 1, width(), height() - m_bar->height() + 1);
    frame.tabBarSize = m_bar->size();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void CSheetTabCtrl::AddPage(const std::string &title)
{
    auto *page = new CShtDivision(this);
    page->SetStatusReporter(m_reporter);
    page->hide();
    HideCurrentPage();
    // The page enters the vector before its tab is added, since the first tab becomes current at
    // once and the signal handler looks pages up by index.
    m_pages.push_back(page);
    placePage(page);
    ++m_programChange;
    m_bar->addTab(toQString(title));
    --m_programChange;
    showSelected(false);
}

void CSheetTabCtrl::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    HideCurrentPage();
    CShtDivision *page = m_pages[static_cast<std::size_t>(index)];
    // The page leaves the vector before the tab goes, so the handler run by removeTab cannot reach
    // it; it is deleted only afterwards.
    m_pages.erase(m_pages.begin() + index);
    ++m_programChange;
    m_bar->removeTab(index);
    // When the last page has gone, the index passed is -1, and showSelected then finds no page and
    // does nothing.
    if (m_bar->currentIndex() >= GetPageCount() || m_bar->currentIndex() < 0)
        m_bar->setCurrentIndex(GetPageCount() - 1);
    --m_programChange;
    delete page;
    // Indexes behind the removed page have shifted, so the remembered one is dropped until
    // showSelected sets it again.
    m_shown = -1;
    showSelected(false);
}

void CSheetTabCtrl::ShowCurrentPage()
{
    showSelected(true);
}

void CSheetTabCtrl::showSelected(bool focus)
{
    CShtDivision *page = GetPage(GetCurSel());
    if (page == nullptr)
        return;
    page->show();
    m_shown = GetCurSel();
    if (focus)
        page->FrequencyEdit()->setFocus(Qt::TabFocusReason);
}

void CSheetTabCtrl::HideCurrentPage()
{
    if (CShtDivision *page = GetPage(GetCurSel()))
        page->hide();
}

CShtDivision *CSheetTabCtrl::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)]
                                                : nullptr;
}

int CSheetTabCtrl::GetCurSel() const
{
    return m_bar->currentIndex();
}

void CSheetTabCtrl::SetCurSel(int index)
{
    ++m_programChange;
    m_bar->setCurrentIndex(index);
    --m_programChange;
}

void CSheetTabCtrl::onCurrentChanged(int index)
{
    // No "changing" comes first: the page of the remembered tab goes now.
    if (CShtDivision *before = GetPage(m_shown); before != nullptr && m_shown != index)
        before->hide();
    if (m_programChange != 0)
        return;
    m_shown = index;
    ShowCurrentPage();
}
