#include "estimation/IntegrationRangeRows.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "estimation/LastBid.h"

void WriteIntegrationRangeRows(const CBXRCalc &calc, CBXROutput &output, int &row,
                               double lowerCut, double upperCut,
                               const char *lastBidContinuation)
{
    AddOutputText(output, 2, row, "単位：");
    const CPersonalAttribute *bid = calc.GetWtpAnswerAttribute(1);
    if (bid != nullptr && !bid->GetUnit().empty())
        AddOutputText(output, 3, row, bid->GetUnit());
    ++row;
    AddOutputText(output, 2, row, "頭きり点：");
    AddOutputText(output, 3, row++, FormatNumber(lowerCut, -1), 2);
    AddOutputText(output, 2, row, "裾きり点：");
    AddOutputText(output, 3, row++, FormatNumber(upperCut, -1), 2);
    if (IsLastBid(calc, upperCut)) {
        AddOutputText(output, 2, row++, "注意：裾きり点は最大提示額です。");
        AddOutputText(output, 2, row++, lastBidContinuation);
    } else {
        AddOutputText(output, 2, row++, "注意：有効数字は２桁程度です。");
    }
}
