#pragma once

#include "reports/ExcludeCondition.h"

#include <vector>

class CBXRCalc;
class CBXROutput;

// The correlation report ("基本統計-相関係数"): Pearson's coefficient of two chosen attributes
// over the records in which both values are counted after each attribute's exclusion
// condition. Always shows its dialog; a data set without records gets the information box and
// no title, Cancel leaves only the title. UI thread.
void CalcCorrelation(CBXRCalc &dataSet, CBXROutput &output);

// What CalcPearson computes.
struct PearsonResult
{
    double r = 0.0;     // 0 without a pair or when either attribute is constant over the pairs
    int pairs = 0;      // records in which both values are counted
    int firstCount = 0; // records in which the first attribute's own value is counted
    int secondCount = 0;
};

// Pearson's r = (Sxy / n) / (sqrt(Syy / n) sqrt(Sxx / n)) over the pairs: records whose values
// of both attributes are usable (ReadUsableValue) and not excluded by their conditions (null:
// none), a quantity-choice value (kind 1) replaced by its item's representative value. Agrees
// with R's cor(x, y). Returns 1 (it has no failure); an attribute index outside the attributes
// counts nothing. r is not finite only when the sums overflow.
int CalcPearson(const CBXRCalc &dataSet, int first, int second,
                const ExcludeCondition *firstCondition, const ExcludeCondition *secondCondition,
                PearsonResult &result);

// The sheet of the report for the two attributes and their conditions.
void WriteCorrelationSheet(const CBXRCalc &dataSet, CBXROutput &output, int first, int second,
                           const PearsonResult &result);
