/*
 * Writes the collection status of the questionnaires: a summary of planned and actual numbers,
 * then, for the dichotomous-choice formats, tables that count the records per bid. The two bid
 * tables prepare their own headings, bids and note codes and share one row writer, which counts
 * the records of the given stage by exact comparison. All the writers pass on one row counter by
 * reference, and a writer with nothing to show leaves it untouched. Double-bounded data get a
 * second table, whose bids are merged from the lists after acceptance and after refusal.
 */
#include "reports/Fundamental.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "output/BXROutput.h"
#include "reports/ReportCells.h"

#include <algorithm>
#include <cmath>

namespace {

// A bid that can have a row: set (not the missing marker -1) and a number.
bool isListedBid(double bid)
{
    return std::isfinite(bid) && bid >= 0.0;
}

// The bid rows from row u, then the note-code rows and the total; returns the row after the
// closing border plus the gap (v + 3). notes[i] is null for an unset note code i.
int writeBidRows(const CBXRCalc &dataSet, CBXROutput &output, int u,
                 const std::vector<double> &bids, const double *const notes[2], int stage)
{
    output.AddBorder(u, 2, 2, 0);
    int row = u;
    int total = 0;
    // The total sums the rows written here, not all records, so a record whose answer matches no
    // listed bid or note code is missing from it.
    for (const double bid : bids) {
        const int count = CalcRecordCountWithBid(dataSet, bid, stage);
        AddTextCell(output, 2, row, FormatNumber(bid, -1));
        AddIntCell(output, 3, row, count);
        total += count;
        ++row;
    }
    const char *const names[2] = {"備考１", "備考２"};
    for (int i = 0; i < 2; ++i) {
        if (notes[i] == nullptr)
            continue;
        // Note codes are stored in the same answer attribute as the bids, so they are counted the
        // same way.
        const int count = CalcRecordCountWithBid(dataSet, *notes[i], stage);
        AddTextCell(output, 2, row, names[i], AlignRight);
        AddIntCell(output, 3, row, count);
        total += count;
        ++row;
    }
    output.AddBorder(row, 2, 2, 0);
    AddTextCell(output, 2, row, "合　計", AlignCentre);
    AddIntCell(output, 3, row, total);
    output.AddBorder(row + 1, 2, 2, 1);
    return row + 3;
}

} // namespace

// The summary divides by the number drawn, so its full form depends on this test.
bool HasCollectionFigures(const CBXRCalc &dataSet)
{
    return dataSet.GetRequiredResponses() != 0 && dataSet.GetExpectedResponseRate() != 0.0
           && dataSet.GetDrawnCount() != 0 && dataSet.GetCollectedCount() != 0;
}

int CalcRecordCountWithBid(const CBXRCalc &dataSet, double value, int stage)
{
    const CPersonalAttribute *bid = dataSet.GetWtpAnswerAttribute(stage);
    if (bid == nullptr)
        return 0;
    int count = 0;
    for (int record = 0; record < bid->GetRecordCount(); ++record) {
        double x = 0.0;
        // An unset value makes GetInputValue return false and is skipped. The comparison is exact,
        // so value has to be the very number that was entered, not a rounded one.
        if (bid->GetInputValue(record, x) && x == value)
            ++count;
    }
    return count;
}

std::vector<double> SecondBidList(const CBXRCalc &dataSet)
{
    std::vector<double> list;
    // Both the type and the class of the format object are checked before its lists are read.
    const auto *format = dynamic_cast<const CWtpDouble *>(dataSet.GetWtp());
    if (dataSet.GetWtpType() != CBXRCalc::WtpDouble || format == nullptr)
        return list;
    // These bids keep their given order, as the list is not sorted. The refusal bids fall into
    // ascending order only if these are ascending already.
    for (const double bid : format->GetSecondBidsIfAccepted()) {
        if (isListedBid(bid) && std::find(list.begin(), list.end(), bid) == list.end())
            list.push_back(bid);
    }
    for (const double bid : format->GetSecondBidsIfRefused()) {
        if (!isListedBid(bid) || std::find(list.begin(), list.end(), bid) != list.end())
            continue;
        // Accepted bids 1000, 3000, 5000 with refused bids 300, 1000, 2000 give 300, 1000, 2000,
        // 3000, 5000: 300 goes before 1000, the second 1000 is dropped and 2000 goes before 3000.
        // Without a greater bid the iterator is the end, and the bid is appended.
        const auto greater
            = std::find_if(list.begin(), list.end(), [bid](double x) { return x > bid; });
        list.insert(greater, bid);
    }
    return list;
}

void WriteCollectionSummary(const CBXRCalc &dataSet, CBXROutput &output, int &row)
{
    const int t = row;
    // The number shown as collected is the count of records in the data set; the entered collected
    // count serves only in HasCollectionFigures.
    const int collected = dataSet.GetRecordCount();
    // The short form needs no planning figures: it gives the record count and asks the user to
    // fill in the sampling fields.
    if (!HasCollectionFigures(dataSet)) {
        output.AddBorder(t, 2, 2, 1);
        AddTextCell(output, 3, t, "実際の回収数", AlignCentre);
        output.AddBorder(t + 1, 2, 2, 0);
        AddTextCell(output, 2, t + 1, "票数");
        AddIntCell(output, 3, t + 1, collected);
        output.AddBorder(t + 2, 2, 2, 1);
        AddTextCell(output, 2, t + 3,
                    "注意：回収率等を計算するには、入力画面の「標本抽出」「回収状況」欄を");
        AddTextCell(output, 2, t + 4, "　　　　うめてください。");
        row = t + 6;
        return;
    }
    // Whole 64-bit counts as numbers: an int cell would wrap above 2^31.
    const double drawn = static_cast<double>(dataSet.GetDrawnCount());
    const double required = static_cast<double>(dataSet.GetRequiredResponses());
    // The rate is in percent and the product is rounded half up to whole slips: 55 percent of 1001
    // is 550.55, which gives 551.
    const double expected = std::trunc(dataSet.GetExpectedResponseRate() / 100.0 * drawn + 0.5);
    output.AddBorder(t, 2, 5, 1);
    AddTextCell(output, 3, t, "調査対象数", AlignCentre);
    AddTextCell(output, 4, t, "予想回収数", AlignCentre);
    AddTextCell(output, 5, t, "必要回収数", AlignCentre);
    AddTextCell(output, 6, t, "実際の回収数", AlignCentre);
    output.AddBorder(t + 1, 2, 5, 0);
    AddTextCell(output, 2, t + 1, "票数");
    AddNumberCell(output, 3, t + 1, drawn, "0");
    AddNumberCell(output, 4, t + 1, expected, "0");
    AddNumberCell(output, 5, t + 1, required, "0");
    AddIntCell(output, 6, t + 1, collected);
    AddTextCell(output, 2, t + 2, "回収率");
    AddTextCell(output, 3, t + 2, "-", AlignRight);
    // The shares in this row all refer to the number drawn, which is why the column of the number
    // drawn shows a dash.
    AddShareCell(output, 4, t + 2, expected, drawn);
    AddShareCell(output, 5, t + 2, required, drawn);
    AddShareCell(output, 6, t + 2, collected, drawn);
    output.AddBorder(t + 3, 2, 5, 1);
    // The warning takes row t + 4, so the next section starts one row lower than without it.
    if (required > collected) {
        AddTextCell(output, 2, t + 4, "注意：必要回収数を得られませんでした。");
        row = t + 6;
    } else {
        row = t + 5;
    }
}

void WriteCollectionByBid(const CBXRCalc &dataSet, CBXROutput &output, int &row)
{
    const auto *card = dynamic_cast<const CWtpCard *>(dataSet.GetWtp());
    if (card == nullptr || card->GetAmounts().empty())
        return;
    // Missing bids are filtered out here because writeBidRows writes a row for each bid it is
    // given.
    std::vector<double> bids;
    for (const double bid : card->GetAmounts()) {
        if (isListedBid(bid))
            bids.push_back(bid);
    }
    const int b = row;
    AddTextCell(output, 1, b, "提示金額ごとの回収状況：");
    output.AddBorder(b + 2, 2, 2, 1);
    const bool doubleBounded = dataSet.GetWtpType() == CBXRCalc::WtpDouble;
    AddTextCell(output, 2, b + 2, doubleBounded ? "初回提示額" : "提示額", AlignCentre);
    AddTextCell(output, 3, b + 2, "実際の回収数", AlignCentre);
    // The unit, when there is one, takes a row of its own and moves the first bid row down by one.
    int u = b + 3;
    if (!card->GetUnit().empty()) {
        AddTextCell(output, 2, b + 3, "(" + card->GetUnit() + ")", AlignCentre);
        u = b + 4;
    }
    // notes points into this array, which must therefore live until writeBidRows returns. A null
    // pointer stands for an unset code, so no code value has to be reserved for that.
    double codes[2] = {card->GetNoteCodeAt(0), card->GetNoteCodeAt(1)};
    const double *const notes[2] = {card->HasNoteCodeAt(0) ? &codes[0] : nullptr,
                                    card->HasNoteCodeAt(1) ? &codes[1] : nullptr};
    row = writeBidRows(dataSet, output, u, bids, notes, 1);
}

void WriteCollectionBySecondBid(const CBXRCalc &dataSet, CBXROutput &output, int &row)
{
    const auto *format = dynamic_cast<const CWtpDouble *>(dataSet.GetWtp());
    if (format == nullptr)
        return;
    const int w = row;
    output.AddBorder(w, 2, 2, 1);
    AddTextCell(output, 2, w, "二回目提示額", AlignCentre);
    AddTextCell(output, 3, w, "実際の回収数", AlignCentre);
    int u = w + 1;
    if (!format->GetUnit().empty()) {
        AddTextCell(output, 2, w + 1, "　　(" + format->GetUnit() + ")");
        u = w + 2;
    }
    double codes[2] = {format->GetSecondNoteCodeAt(0), format->GetSecondNoteCodeAt(1)};
    const double *const notes[2] = {format->HasSecondNoteCodeAt(0) ? &codes[0] : nullptr,
                                    format->HasSecondNoteCodeAt(1) ? &codes[1] : nullptr};
    // Stage 2 makes the rows count the second answer; the table above uses stage 1. With an empty
    // bid list the note rows and the total are still written.
    row = writeBidRows(dataSet, output, u, SecondBidList(dataSet), notes, 2);
}

void WriteCollectionStatus(const CBXRCalc &dataSet, CBXROutput &output, int &row)
{
    const int c = row;
    AddHeading(output, c, "調査票の回収状況");
    AddTextCell(output, 1, c + 2, "調査票の回収状況 ：");
    row = c + 4;
    const int type = dataSet.GetWtpType();
    // Without one of the four known formats the section ends after its headings, with row at c +
    // 4.
    if (type < CBXRCalc::WtpFree || type > CBXRCalc::WtpDouble)
        return;
    WriteCollectionSummary(dataSet, output, row);
    // The order of the calls is the order on the sheet, since each one starts at the row the
    // previous one left. Free answers and payment cards get the summary alone.
    if (type == CBXRCalc::WtpSingle || type == CBXRCalc::WtpDouble)
        WriteCollectionByBid(dataSet, output, row);
    if (type == CBXRCalc::WtpDouble)
        WriteCollectionBySecondBid(dataSet, output, row);
}
