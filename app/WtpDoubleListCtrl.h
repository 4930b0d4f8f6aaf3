#pragma once

#include "app/BidGridList.h"
#include "app/core/WtpDoubleListCore.h"

#include <vector>

// The bid table of the double-bounded screen (control 1326): column 0 "番号", then "提示額" (the
// first bid), "初回受諾" (the second bid after acceptance) and "初回拒否" (after refusal);
// default widths 40, 60, 60, 60. WtpDoubleListCore holds the rules: when the focus leaves the
// grid the rows are sorted and second bids on the wrong side of their first bid adjusted, with a
// message. Amounts are reals, -1 when missing.
class CWtpDoubleListCtrl : public CBidGridList
{
    Q_OBJECT

public:
    explicit CWtpDoubleListCtrl(QWidget *parent = nullptr);

    void LoadBids(const std::vector<double> &first, const std::vector<double> &ifAccepted,
                  const std::vector<double> &ifRefused)
    {
        m_core.LoadBids(first, ifAccepted, ifRefused);
    }
    void ReadBids(std::vector<double> &first, std::vector<double> &ifAccepted,
                  std::vector<double> &ifRefused) const
    {
        m_core.ReadBids(first, ifAccepted, ifRefused);
    }

    WtpDoubleListCore &core() { return m_core; }
    const WtpDoubleListCore &core() const { return m_core; }

private:
    WtpDoubleListCore m_core;
};
