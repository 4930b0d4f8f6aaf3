#pragma once

#include "dataset/WtpBase.h"

#include <vector>

// Payment card: the card amounts and one answer attribute "支払意思額回答" (kind quantity
// choices) with one item per amount, then the special-code items; not editable. The amounts are
// the first bids of the two dichotomous-choice formats derived from it.
class CWtpCard : public CWtpBase
{
public:
    int GetType() const override { return 1; }
    void RemoveAnswerAttributes(CBXRCalc &calc) override;
    void AddAnswerAttributes(CBXRCalc &calc) override;
    void RebuildAnswerAttributes(CBXRCalc &calc) override;
    double GetChecksum(ContentSnapshot *snapshot = nullptr) const override;

    const std::vector<double> &GetAmounts() const { return m_amounts; }
    int GetAmountCount() const { return static_cast<int>(m_amounts.size()); }
    double GetAmountAt(int i) const { return m_amounts[i]; }
    // Replaces the amounts with a copy. The double-bounded format keeps its second bids in step
    // with them.
    virtual void SetBids(const std::vector<double> &amounts) { m_amounts = amounts; }

    // Rows the bid list of the settings screen shows: never fewer than the amounts. Not stored in
    // files.
    int GetBidRowCount() const;
    void SetBidRowCount(int count);

    // One item per amount (label in the shortest number form, code and value the amount), then
    // the special-code items.
    void AddAmountItems(CPersonalAttribute &attribute) const;

protected:
    // Inserts the amount attribute of the given name at index.
    void addAmountAttribute(CBXRCalc &calc, int index, const char *name) const;
    double cardChecksum(ChecksumFeed &feed) const;

    std::vector<double> m_amounts;
    int m_bidRowCount = 0;
};
