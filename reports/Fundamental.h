#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;

// The basic data report ("基本統計-基礎データ"): the survey overview and the collection status of
// the questionnaires, with the collected answers per bid for the dichotomous-choice formats. It
// reads the data set only; an empty data set is reported too. Texts are code page 932. UI thread.

// Every mode but 1 asks first (the confirmation dialog 142) and leaves only the title unless the
// answer is OK; then both sections are written from row 1.
void CalcFundamental(CBXRCalc &dataSet, CBXROutput &output, int mode);

// The sections; each starts at row and leaves it at the first row of the next section.
void WriteSurveyOverview(const CBXRCalc &dataSet, CBXROutput &output, int &row);
void WriteCollectionStatus(const CBXRCalc &dataSet, CBXROutput &output, int &row);
void WriteCollectionSummary(const CBXRCalc &dataSet, CBXROutput &output, int &row);
// The table per bid (heading "提示額" for single-bounded data, "初回提示額" for double-bounded);
// nothing without bids. A missing (negative) bid has no row.
void WriteCollectionByBid(const CBXRCalc &dataSet, CBXROutput &output, int &row);
// The table per second bid of double-bounded data (SecondBidList).
void WriteCollectionBySecondBid(const CBXRCalc &dataSet, CBXROutput &output, int &row);

// "自由回答式", "支払カード式", "一段階二肢選択式", "二段階二肢選択式" for the formats 0 to 3,
// empty otherwise.
std::string GetWtpTypeName(const CBXRCalc &dataSet);
// "一括払い", "年払い", "月払い", "その他" for 0 to 3, empty otherwise.
std::string GetPaymentMethodName(int code);
// "人" for the population unit 0, "世帯" for 1, empty otherwise.
std::string GetPopulationUnitName(const CBXRCalc &dataSet);
// The digits with "," after every third one from the right, a minus in front (-1,234).
std::string FormatGroupedInteger(std::int64_t value);
// Whether the required responses, the expected response rate, the number drawn and the number
// collected are all non-zero.
bool HasCollectionFigures(const CBXRCalc &dataSet);
// The records whose value of the stage's bid attribute is set and equals the value exactly; 0
// when the data set has no such attribute.
int CalcRecordCountWithBid(const CBXRCalc &dataSet, double value, int stage);
// The second bids of double-bounded data for the table: those after acceptance in their order,
// then each after refusal inserted before the first greater one; a missing (negative) bid and a
// bid already listed are left out, so no row repeats. Empty for other formats.
std::vector<double> SecondBidList(const CBXRCalc &dataSet);
