#pragma once

#include "app/BidGridList.h"
#include "app/core/WtpListCore.h"

#include <vector>

// The one-column bid list of the payment-card and single-bounded screens (control 1103): column
// 0 "番号" with the row number, column 1 "提示額" with the amounts (default widths 40 and 80).
// WtpListCore holds the rules. Amounts are reals, -1 when missing.
class CWtpListCtrl : public CBidGridList
{
    Q_OBJECT

public:
    explicit CWtpListCtrl(QWidget *parent = nullptr);

    void LoadAmounts(const std::vector<double> &amounts) { m_core.LoadAmounts(amounts); }
    void ReadAmounts(std::vector<double> &amounts) const { amounts = m_core.ReadAmounts(); }

    WtpListCore &core() { return m_core; }
    const WtpListCore &core() const { return m_core; }

private:
    WtpListCore m_core;
};
