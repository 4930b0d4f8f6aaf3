#include "dataset/WtpFree.h"

#include "dataset/AnswerAttributeNames.h"
#include "dataset/BXRCalc.h"
#include "dataset/ChecksumFeed.h"
#include "dataset/PersonalAttribute.h"

void CWtpFree::RemoveAnswerAttributes(CBXRCalc &calc)
{
    removeHeadAttributes(calc, 1);
}

void CWtpFree::AddAnswerAttributes(CBXRCalc &calc)
{
    calc.InsertAttribute(0, WtpAnswerAttributeName, m_unit, CPersonalAttribute::Quantity, 1);
    CPersonalAttribute &answer = *calc.GetAttribute(0);
    answer.AddItem("支払意思額", 0.0, 0, 0.0);
    AddSpecialCodeItems(answer);
}

void CWtpFree::RebuildAnswerAttributes(CBXRCalc &calc)
{
    rebuildKeepingValues(calc, 1);
}

double CWtpFree::GetChecksum(ContentSnapshot *snapshot) const
{
    double weight = 1.0;
    ChecksumFeed feed(weight, snapshot);
    double sum = feed.text(m_unit);
    sum += inputCodeChecksum(m_inputCodes, feed);
    return sum;
}
