/*
 * Keeps the bid-kind count, the grid's row count and the bid group's width consistent. A count
 * typed or stepped by the user reaches the grid through textChanged, while a count set by code
 * goes through showBidKinds. Layout starts only after the designed sizes have been taken, which
 * resize and show events both attempt; from then on column and window changes recompute the
 * group's width.
 */
#include "app/WtpBidView.h"

#include "app/BidGridList.h"
#include "app/core/WtpLayout.h"
#include "widgets/ConditionEdit.h"
#include "widgets/SpinButtonPlus.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>

#include <algorithm>

namespace {

constexpr int BidKindsId = 1078;
constexpr int BidKindsSpinId = 1079;

} // namespace

CWtpBidView::CWtpBidView(unsigned templateId, int viewIndex, int format, int gridId,
                         const char *section, int maxKinds, ScreenHost &host, QWidget *parent)
    : CWtpBaseView(templateId, viewIndex, format, host, parent)
    , m_gridId(gridId)
    , m_section(section)
    , m_maxKinds(maxKinds)
{}

CBidGridList *CWtpBidView::grid() const
{
    return control<CBidGridList>(m_gridId);
}

void CWtpBidView::InitControls()
{
    m_kindsEdit = control<CConditionEdit>(BidKindsId);
    m_kindsSpin = control<CSpinButtonPlus>(BidKindsSpinId);
    // The cast gives null when the grid's direct parent is no group box; the layout methods then
    // do nothing.
    m_bidGroup = qobject_cast<QGroupBox *>(grid()->parentWidget());
    m_kindsEdit->SetIntegerMode(0);
    m_kindsEdit->SetIntRange(1, m_maxKinds);
    m_kindsEdit->SetInt(WtpScreenFields::DefaultBidKinds);
    m_kindsSpin->SetBuddy(m_kindsEdit);
    m_kindsSpin->SetRange(1, m_maxKinds);
    // The default count is set above before the signals are connected, so it does not run the
    // change handler.
    grid()->Init(m_section);
    // A spin click steps the edit's value, and its text change moves the rows.
    connect(m_kindsEdit, &QLineEdit::textChanged, this, [this] { OnChangeBidKinds(); });
    connect(grid()->header(), &QHeaderView::sectionResized, this, [this] { Relayout(); });
    m_gridDesignWidth = grid()->minimumWidth();
    if (m_bidGroup != nullptr) {
        // The undisturbed width is recorded before it is fixed, since Relayout adds its growth to
        // this value each time and not to the current width.
        m_bidGroupDesignWidth = m_bidGroup->minimumSizeHint().width();
        m_bidGroup->setFixedWidth(m_bidGroupDesignWidth);
    }
}

QWidget *CWtpBidView::loadFocusTarget() const
{
    return m_kindsEdit;
}

QWidget *CWtpBidView::focusAnchor() const
{
    return m_bidGroup;
}

void CWtpBidView::SaveLayouts()
{
    grid()->SaveColumnWidths(m_section);
}

void CWtpBidView::showBidKinds(int kinds)
{
    // The count comes from the argument and is not read back from the edit, whose range ends at
    // m_maxKinds. A larger count therefore still gets all its rows.
    m_bidKinds = kinds;
    m_kindsEdit->SetInt(kinds);
    grid()->SetRowCount(kinds);
}

void CWtpBidView::OnChangeBidKinds()
{
    // Text changes made by a load or on an inactive screen must not resize the grid.
    if (!isActive() || isLoading() || m_kindsEdit == nullptr)
        return;
    m_bidKinds = m_kindsEdit->GetInt();
    grid()->SetRowCount(m_bidKinds);
}

void CWtpBidView::takeDesign()
{
    if (m_designTaken || m_bidGroup == nullptr || layout() == nullptr)
        return;
    int baseWidth = 0;
    int baseHeight = 0;
    host().GetBaseFormSize(baseWidth, baseHeight);
    // The form as designed: the frame's base form, or the least the layout needs when more.
    const QSize least = layout()->minimumSize();
    // The larger value wins in each direction: a base width of 700 with a layout minimum of 740
    // gives 740.
    m_designWidth = std::max(baseWidth, least.width());
    m_designHeight = std::max(baseHeight, least.height());
    // Sizes below 1 leave the design untaken, so a later event tries again; once taken, it stays
    // fixed.
    m_designTaken = m_designWidth >= 1 && m_designHeight >= 1;
}

void CWtpBidView::Relayout()
{
    if (!m_designTaken || m_bidGroup == nullptr)
        return;
    CBidGridList *list = grid();
    int columns = 0;
    for (int c = 0; c < list->GetColumnCount(); ++c)
        columns += list->GetColumnWidth(c);
    const WtpLayoutOffsets o = ComputeWtpLayout(columns, m_gridDesignWidth, width(), height(),
                                                m_designWidth, m_designHeight);
    m_bidGroup->setFixedWidth(m_bidGroupDesignWidth + o.grow);
    // Applies the new group width at once, so that placeExtras works with final positions.
    layout()->activate();
    placeExtras();
}

void CWtpBidView::resizeEvent(QResizeEvent *event)
{
    CWtpBaseView::resizeEvent(event);
    takeDesign();
    Relayout();
}

void CWtpBidView::showEvent(QShowEvent *event)
{
    CWtpBaseView::showEvent(event);
    // Repeated here for the case that the earlier resize events came before a usable size was
    // known.
    takeDesign();
    Relayout();
}
