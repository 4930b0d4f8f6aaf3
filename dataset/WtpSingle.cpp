#include "dataset/WtpSingle.h"

#include "dataset/AnswerAttributeNames.h"
#include "dataset/BXRCalc.h"
#include "dataset/PersonalAttribute.h"

CWtpSingle::CWtpSingle()
{
    setDefaultResponseCodes(m_responseCodes);
}

void CWtpSingle::setDefaultResponseCodes(double codes[4])
{
    codes[0] = 1.0;
    codes[1] = 2.0;
    codes[2] = 3.0;
    codes[3] = -1.0;
}

void CWtpSingle::RemoveAnswerAttributes(CBXRCalc &calc)
{
    removeHeadAttributes(calc, 2);
}

void CWtpSingle::AddAnswerAttributes(CBXRCalc &calc)
{
    addAmountAttribute(calc, 0, SingleBidAttributeName);
    calc.InsertAttribute(1, SingleResponseAttributeName, std::string(),
                         CPersonalAttribute::QualityChoices, 1);
    AddResponseItems(*calc.GetAttribute(1), m_responseCodes);
}

void CWtpSingle::RebuildAnswerAttributes(CBXRCalc &calc)
{
    ReadResponseCodes(calc.GetAttributeCount() > 1 ? calc.GetAttribute(1) : nullptr,
                      m_responseCodes);
    rebuildKeepingValues(calc, 2);
}

double CWtpSingle::GetChecksum(ContentSnapshot *snapshot) const
{
    // The response codes live in the response attribute, whose check value covers them.
    return CWtpCard::GetChecksum(snapshot);
}

void CWtpSingle::AddResponseItems(CPersonalAttribute &attribute, const double codes[4])
{
    attribute.SetLockedItemsEditable(1);
    attribute.AddItem("受諾", codes[0], 0, 0.0);
    attribute.AddItem("拒否", codes[1], 0, 0.0);
    attribute.AddItem("わからない", codes[2], 0, 0.0);
    attribute.LockItems();
    attribute.AddItem("無回答", codes[3], 0, 0.0);
}

void CWtpSingle::ReadResponseCodes(const CPersonalAttribute *attribute, double codes[4])
{
    setDefaultResponseCodes(codes);
    if (attribute == nullptr)
        return;
    for (int k = 0; k < ResponseCodeCount && k < attribute->GetItemCount(); ++k)
        codes[k] = attribute->GetItemCode(k);
}
