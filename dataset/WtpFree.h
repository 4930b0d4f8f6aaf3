#pragma once

#include "dataset/WtpBase.h"

// Free answer: one answer attribute "支払意思額回答" (kind quantity) whose first item is the
// placeholder "支払意思額", followed by the special-code items.
class CWtpFree : public CWtpBase
{
public:
    int GetType() const override { return 0; }
    void RemoveAnswerAttributes(CBXRCalc &calc) override;
    void AddAnswerAttributes(CBXRCalc &calc) override;
    void RebuildAnswerAttributes(CBXRCalc &calc) override;
    double GetChecksum(ContentSnapshot *snapshot = nullptr) const override;
};
