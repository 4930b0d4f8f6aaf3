#include "dataset/WtpBase.h"

#include "dataset/BXRCalc.h"
#include "dataset/ChecksumFeed.h"
#include "dataset/PersonalAttribute.h"

double CWtpBase::GetInputCodeChecksum(double &weight, ContentSnapshot *snapshot) const
{
    ChecksumFeed feed(weight, snapshot);
    return inputCodeChecksum(m_inputCodes, feed);
}

double CWtpBase::inputCodeChecksum(const INPUTCODE &codes, ChecksumFeed &feed)
{
    double sum = feed.optional(codes.m_noAnswerCode);
    sum += feed.optional(codes.m_dontKnowCode);
    sum += feed.optional(codes.m_notes[0].m_code);
    sum += feed.text(codes.m_notes[0].m_memo);
    sum += feed.optional(codes.m_notes[1].m_code);
    sum += feed.text(codes.m_notes[1].m_memo);
    return sum;
}

void CWtpBase::AddSpecialCodeItems(CPersonalAttribute &attribute) const
{
    if (m_inputCodes.m_noAnswerCode.IsSet())
        attribute.AddItem("無回答", m_inputCodes.m_noAnswerCode.GetValue(), 0, 0.0);
    if (m_inputCodes.m_dontKnowCode.IsSet())
        attribute.AddItem("わからない", m_inputCodes.m_dontKnowCode.GetValue(), 0, 0.0);
    if (m_inputCodes.m_notes[0].m_code.IsSet())
        attribute.AddItem("備考1", m_inputCodes.m_notes[0].m_code.GetValue(), 0, 0.0);
    if (m_inputCodes.m_notes[1].m_code.IsSet())
        attribute.AddItem("備考2", m_inputCodes.m_notes[1].m_code.GetValue(), 0, 0.0);
    attribute.LockItems();
}

void CWtpBase::rebuildKeepingValues(CBXRCalc &calc, int count)
{
    std::vector<std::vector<CInputData>> values;
    for (int i = 0; i < count && i < calc.GetAttributeCount(); ++i)
        values.push_back(calc.GetAttribute(i)->GetInputData());
    RemoveAnswerAttributes(calc);
    AddAnswerAttributes(calc);
    // Each respondent keeps the stored number, also where it matches no item any more.
    for (size_t i = 0; i < values.size() && static_cast<int>(i) < calc.GetAttributeCount(); ++i)
        calc.GetAttribute(static_cast<int>(i))->RestoreInputData(values[i]);
}

void CWtpBase::removeHeadAttributes(CBXRCalc &calc, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        if (i < calc.GetAttributeCount())
            calc.RemoveAttribute(i);
    }
}
