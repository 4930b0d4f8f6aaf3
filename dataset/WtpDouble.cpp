#include "dataset/WtpDouble.h"

#include "common/NumberText.h"
#include "dataset/AnswerAttributeNames.h"
#include "dataset/BXRCalc.h"
#include "dataset/ChecksumFeed.h"
#include "dataset/PersonalAttribute.h"

#include <algorithm>

namespace {

// Inserts value before the first larger one unless an equal one is already there.
void insertSortedUnique(std::vector<double> &list, double value)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == value)
            return;
        if (*it > value) {
            list.insert(it, value);
            return;
        }
    }
    list.push_back(value);
}

} // namespace

CWtpDouble::CWtpDouble()
{
    setDefaultResponseCodes(m_firstResponseCodes);
    setDefaultResponseCodes(m_secondResponseCodes);
}

void CWtpDouble::SetBids(const std::vector<double> &firstBids,
                         const std::vector<double> &ifAccepted,
                         const std::vector<double> &ifRefused)
{
    const size_t n = std::min({firstBids.size(), ifAccepted.size(), ifRefused.size()});
    m_amounts.assign(firstBids.begin(), firstBids.begin() + static_cast<long>(n));
    m_secondBidsIfAccepted.assign(ifAccepted.begin(), ifAccepted.begin() + static_cast<long>(n));
    m_secondBidsIfRefused.assign(ifRefused.begin(), ifRefused.begin() + static_cast<long>(n));
}

void CWtpDouble::SetBids(const std::vector<double> &firstBids)
{
    m_amounts = firstBids;
    m_secondBidsIfAccepted.resize(firstBids.size(), -1.0);
    m_secondBidsIfRefused.resize(firstBids.size(), -1.0);
}

void CWtpDouble::RemoveAnswerAttributes(CBXRCalc &calc)
{
    removeHeadAttributes(calc, 4);
}

void CWtpDouble::AddAnswerAttributes(CBXRCalc &calc)
{
    addAmountAttribute(calc, 0, FirstBidAttributeName);
    calc.InsertAttribute(1, FirstResponseAttributeName, std::string(),
                         CPersonalAttribute::QualityChoices, 1);
    AddResponseItems(*calc.GetAttribute(1), m_firstResponseCodes);
    calc.InsertAttribute(2, SecondBidAttributeName, m_unit, CPersonalAttribute::QuantityChoices, 1);
    CPersonalAttribute &secondBid = *calc.GetAttribute(2);
    AddSecondBidItems(secondBid);
    secondBid.SetNotEditable();
    calc.InsertAttribute(3, SecondResponseAttributeName, std::string(),
                         CPersonalAttribute::QualityChoices, 1);
    AddResponseItems(*calc.GetAttribute(3), m_secondResponseCodes);
}

void CWtpDouble::RebuildAnswerAttributes(CBXRCalc &calc)
{
    const int count = calc.GetAttributeCount();
    ReadResponseCodes(count > 1 ? calc.GetAttribute(1) : nullptr, m_firstResponseCodes);
    ReadResponseCodes(count > 3 ? calc.GetAttribute(3) : nullptr, m_secondResponseCodes);
    rebuildKeepingValues(calc, 4);
}

double CWtpDouble::GetChecksum(ContentSnapshot *snapshot) const
{
    double weight = 1.0;
    ChecksumFeed feed(weight, snapshot);
    double sum = feed.text(m_unit);
    sum += inputCodeChecksum(m_inputCodes, feed);
    sum += inputCodeChecksum(m_secondInputCodes, feed);
    // The three arrays share one length; the shortest bounds the walk all the same.
    const size_t rows
        = std::min({m_amounts.size(), m_secondBidsIfAccepted.size(), m_secondBidsIfRefused.size()});
    feed.count(rows);
    for (size_t i = 0; i < rows; ++i) {
        sum += feed.number(m_amounts[i]);
        sum += feed.number(m_secondBidsIfAccepted[i]);
        sum += feed.number(m_secondBidsIfRefused[i]);
    }
    return sum;
}

void CWtpDouble::AddSecondBidItems(CPersonalAttribute &attribute) const
{
    std::vector<double> bids;
    const size_t rows = std::min(m_secondBidsIfAccepted.size(), m_secondBidsIfRefused.size());
    for (size_t i = 0; i < rows; ++i) {
        insertSortedUnique(bids, m_secondBidsIfRefused[i]);
        insertSortedUnique(bids, m_secondBidsIfAccepted[i]);
    }
    for (double bid : bids)
        attribute.AddItem(FormatNumberOrEmpty(bid, -1), bid, 0, bid);
    if (m_secondInputCodes.m_notes[0].m_code.IsSet())
        attribute.AddItem("備考1", m_secondInputCodes.m_notes[0].m_code.GetValue(), 0, 0.0);
    if (m_secondInputCodes.m_notes[1].m_code.IsSet())
        attribute.AddItem("備考2", m_secondInputCodes.m_notes[1].m_code.GetValue(), 0, 0.0);
    attribute.LockItems();
}
