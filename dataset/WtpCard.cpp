#include "dataset/WtpCard.h"

#include "common/NumberText.h"
#include "dataset/AnswerAttributeNames.h"
#include "dataset/BXRCalc.h"
#include "dataset/ChecksumFeed.h"
#include "dataset/PersonalAttribute.h"

#include <algorithm>

void CWtpCard::RemoveAnswerAttributes(CBXRCalc &calc)
{
    removeHeadAttributes(calc, 1);
}

void CWtpCard::AddAnswerAttributes(CBXRCalc &calc)
{
    addAmountAttribute(calc, 0, WtpAnswerAttributeName);
}

void CWtpCard::RebuildAnswerAttributes(CBXRCalc &calc)
{
    rebuildKeepingValues(calc, 1);
}

double CWtpCard::GetChecksum(ContentSnapshot *snapshot) const
{
    double weight = 1.0;
    ChecksumFeed feed(weight, snapshot);
    return cardChecksum(feed);
}

double CWtpCard::cardChecksum(ChecksumFeed &feed) const
{
    double sum = feed.text(m_unit);
    sum += inputCodeChecksum(m_inputCodes, feed);
    feed.count(m_amounts.size());
    for (double amount : m_amounts)
        sum += feed.number(amount);
    return sum;
}

int CWtpCard::GetBidRowCount() const
{
    return std::max(m_bidRowCount, GetAmountCount());
}

void CWtpCard::SetBidRowCount(int count)
{
    m_bidRowCount = std::max(count, GetAmountCount());
}

void CWtpCard::AddAmountItems(CPersonalAttribute &attribute) const
{
    for (double amount : m_amounts)
        attribute.AddItem(FormatNumberOrEmpty(amount, -1), amount, 0, amount);
    AddSpecialCodeItems(attribute);
}

void CWtpCard::addAmountAttribute(CBXRCalc &calc, int index, const char *name) const
{
    calc.InsertAttribute(index, name, m_unit, CPersonalAttribute::QuantityChoices, 1);
    CPersonalAttribute &attribute = *calc.GetAttribute(index);
    AddAmountItems(attribute);
    attribute.SetNotEditable();
}
