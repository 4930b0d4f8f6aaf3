#pragma once

#include "app/WtpBidView.h"

class CWtpListCtrl;

// The bid screens with the one-column grid 1103 (payment card and single-bounded): the amounts
// are the card amounts or the bids, up to 60 kinds.
class CWtpListView : public CWtpBidView
{
    Q_OBJECT

public:
    CWtpListView(unsigned templateId, int viewIndex, int format, const char *section,
                 ScreenHost &host, QWidget *parent = nullptr);

    CWtpListCtrl *list() const;

protected:
    void LoadScreenFields(const WtpScreenFields &fields) override;
    void StoreScreenFields(WtpScreenFields &fields) override;
    BidAmounts bidAmounts() const override;
};
