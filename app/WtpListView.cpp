/*
 * Moves the amounts of the one-column grid to and from the firstBids field, for the screens
 * derived from it.
 */
#include "app/WtpListView.h"

#include "app/WtpListCtrl.h"

namespace {

constexpr int GridId = 1103;
constexpr int MaxKinds = 60;

} // namespace

CWtpListView::CWtpListView(unsigned templateId, int viewIndex, int format, const char *section,
                           ScreenHost &host, QWidget *parent)
    : CWtpBidView(templateId, viewIndex, format, GridId, section, MaxKinds, host, parent)
{}

CWtpListCtrl *CWtpListView::list() const
{
    return control<CWtpListCtrl>(GridId);
}

void CWtpListView::LoadScreenFields(const WtpScreenFields &fields)
{
    showBidKinds(fields.bidKinds);
    list()->LoadAmounts(fields.firstBids);
}

void CWtpListView::StoreScreenFields(WtpScreenFields &fields)
{
    // Ends the grid's editing before the amounts are read, so that what leaving does to the rows
    // is included.
    list()->LeaveGrid();
    list()->ReadAmounts(fields.firstBids);
    fields.bidKinds = GetBidKinds();
}

BidAmounts CWtpListView::bidAmounts() const
{
    // There are no second bids here, so one list serves as both the first bids and all bids.
    const std::vector<double> amounts = list()->core().StoredAmounts();
    return {amounts, amounts};
}
