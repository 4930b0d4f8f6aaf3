#include "estimation/TurnbullDataSet.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpBase.h"

#include <algorithm>

void BuildBidAcceptanceTable(const CBXRCalc &calc, std::vector<SHOWPRICEACCEPT> &table,
                             int &bidDecimals)
{
    table.clear();
    bidDecimals = 0;
    const int bidAttribute = calc.FindWtpAnswerAttribute(1);
    const int responseAttribute = calc.FindWtpResponseAttribute(1);
    if (bidAttribute < 0 || responseAttribute < 0)
        return;
    std::vector<std::vector<double>> columns;
    const int count = calc.CollectValidRecords({bidAttribute, responseAttribute}, columns, false);
    if (count <= 0 || columns.size() < 2)
        return;
    const std::vector<double> &bids = columns[0];
    const std::vector<double> &responses = columns[1];
    bidDecimals = MaxDecimals(bids.data(), count);
    for (int i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        addBidAnswer(table, bids[k], calc.IsAcceptResponse(responses[k], 1));
    }
    finishBidAcceptanceTable(table);
}

int CountDistinctBids(const CBXRCalc &calc)
{
    const int bidAttribute = calc.FindWtpAnswerAttribute(1);
    if (bidAttribute < 0)
        return 0;
    const CWtpBase *wtp = calc.GetWtp();
    std::vector<double> codes;
    if (wtp != nullptr) {
        if (wtp->HasNoAnswerCode())
            codes.push_back(wtp->GetNoAnswerCode());
        if (wtp->HasDontKnowCode())
            codes.push_back(wtp->GetDontKnowCode());
        for (int note = 0; note < 2; ++note) {
            if (wtp->HasNoteCodeAt(note))
                codes.push_back(wtp->GetNoteCodeAt(note));
        }
    }
    std::vector<double> distinct;
    for (int record = 0; record < calc.GetRecordCount(); ++record) {
        double value = 0.0;
        if (!calc.GetValidValue(bidAttribute, record, value))
            continue;
        if (std::find(codes.begin(), codes.end(), value) != codes.end())
            continue;
        if (std::find(distinct.begin(), distinct.end(), value) == distinct.end())
            distinct.push_back(value);
    }
    return static_cast<int>(distinct.size());
}
