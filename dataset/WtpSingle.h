#pragma once

#include "dataset/WtpCard.h"

// Single-bounded dichotomous choice: the bid attribute "提示額" (one item per first bid, then the
// special-code items; not editable) and the response attribute "提示結果" with the items
// "受諾", "拒否", "わからない" (fixed, codes still editable) and "無回答".
class CWtpSingle : public CWtpCard
{
public:
    // Response codes, in the order accept, refuse, don't know, no answer.
    static constexpr int ResponseCodeCount = 4;

    CWtpSingle();

    int GetType() const override { return 2; }
    void RemoveAnswerAttributes(CBXRCalc &calc) override;
    void AddAnswerAttributes(CBXRCalc &calc) override;
    void RebuildAnswerAttributes(CBXRCalc &calc) override;
    double GetChecksum(ContentSnapshot *snapshot = nullptr) const override;

    // Codes the response items are built with (1, 2, 3, -1 when constructed); not stored in
    // files: between rebuilds they live in the response attribute's items.
    const double *GetResponseCodes() const { return m_responseCodes; }

    // Appends the response items with the four codes and fixes the first three, whose codes stay
    // editable.
    static void AddResponseItems(CPersonalAttribute &attribute, const double codes[4]);
    // Reads the four codes back from the response attribute's items; an absent attribute or item
    // gives the default code (1, 2, 3, -1).
    static void ReadResponseCodes(const CPersonalAttribute *attribute, double codes[4]);

protected:
    static void setDefaultResponseCodes(double codes[4]);

    double m_responseCodes[ResponseCodeCount];
};
