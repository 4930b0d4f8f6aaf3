#pragma once

#include <vector>

class CBXRCalc;
class CBXROutput;
class CDivisionChi2;
class CPersonalAttribute;
class CPopulation;
struct Chi2TestSettings;

// The chi-square goodness-of-fit test ("カイ二乗適合度検定"): whether the respondents are spread
// over the classes of one attribute as a population statistic of the data set says they should
// be. One sheet with the counting status, the cross table of survey and population counts, the
// correspondence of classes to items and population classes and the test, its upper-tail p from
// the chi-square library; and the comparison graph (Chi2Graph.h). UI thread. Texts are code page
// 932.

// The runner: a data set without records gets the information box and nothing else; then the
// title, the dialog (template 1265; Cancel leaves only the title) and the sheet.
void CalcChi2Test(CBXRCalc &dataSet, CBXROutput &output);

// The counts of one run.
struct GoodnessOfFitCounts
{
    int recordCount = 0;              // N
    int counted = 0;                  // m: records whose usable value some class holds, once each
    std::vector<int> observed;        // O(i), counted per class
    int observedTotal = 0;            // n, the sum of O(i)
    std::vector<double> expectedFrom; // P(i): the frequencies of population class i's classes
    double populationTotal = 0.0;     // F, the sum of P(i)
    double statisticTotal = 0.0;      // T: every class of the population statistic
    double usedTotal = 0.0;           // U: the distinct classes some population class holds
};
// Counts the records into the survey classes (usable values, ReadUsableValue) and sums the
// population frequencies. A population code that is no class index of the statistic adds
// nothing; an empty slot of the division holds nothing.
GoodnessOfFitCounts CountGoodnessOfFit(const CBXRCalc &dataSet, const CPersonalAttribute &attribute,
                                       const CPopulation &population,
                                       const CDivisionChi2 &division);

// The statistic: possible only when F is not 0 and no expected count E(i) = n P(i) / F is 0;
// lowExpected when some E(i) is 5 or less.
struct GoodnessOfFitStatistic
{
    bool possible = false;
    double statistic = 0.0;   // sum (O(i) - E(i))^2 / E(i)
    int degreesOfFreedom = 0; // k - 1
    bool lowExpected = false;
};
GoodnessOfFitStatistic ComputeGoodnessOfFit(const GoodnessOfFitCounts &counts);

// The sheet of an accepted dialog from row 1 (the graph included). The settings hold an
// attribute and a population statistic of the data set.
void WriteGoodnessOfFit(const CBXRCalc &dataSet, CBXROutput &output, Chi2TestSettings &settings);

// The test section from row: only a note when the test cannot be made; nothing when the
// chi-square library gave no p (it has told the user of its own failures); else the figures and
// the conclusion, a difference when level >= p.
void WriteGoodnessOfFitResult(CBXROutput &output, int &row, double level,
                              const GoodnessOfFitStatistic &statistic);
// The same for a p already known.
void WriteGoodnessOfFitFigures(CBXROutput &output, int &row, double level,
                               const GoodnessOfFitStatistic &statistic, double p);
