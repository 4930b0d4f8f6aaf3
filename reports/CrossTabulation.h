#pragma once

class CBXRCalc;
class CBXROutput;
class CDivision;
class CDivisionCross;
class CPersonalAttribute;
struct CrossTable;
struct DoCrossTabulationSettings;

// The cross-table report ("基本統計-クロス表・カイ二乗独立性検定"): the records counted into the
// classes of two attributes at once (rows attribute 1, columns attribute 2, each with its own
// division), the table with row and column ratios, the classes' contents and, when asked,
// Pearson's chi-square test of independence at the chosen level, its upper-tail p from the
// chi-square library. Always shows its dialog; a data set without records gets the information
// box and no title, Cancel leaves only the title. UI thread. Texts are code page 932.
void CalcCrossTabulation(CBXRCalc &dataSet, CBXROutput &output);

// Whether the record's value of the attribute is usable (ReadUsableValue).
bool HasUsableValue(const CPersonalAttribute &attribute, int record);
// The number of the attribute's stored values that are not usable.
int CountUnusableValues(const CPersonalAttribute &attribute);

// The sections; each writes from row and leaves row at the first row of the next section. The
// settings hold two valid attribute indexes and, for the table writers, their divisions.
void WriteCrossStatus(const CBXRCalc &dataSet, CBXROutput &output,
                      const DoCrossTabulationSettings &settings, int &row);
void WriteCrossTable(const CBXRCalc &dataSet, CBXROutput &output,
                     const DoCrossTabulationSettings &settings, int &row,
                     const CDivisionCross &cross, const CrossTable &table);
void WriteCrossCorrespondence(const CBXRCalc &dataSet, CBXROutput &output,
                              const DoCrossTabulationSettings &settings, int &row,
                              const CDivisionCross &cross);
// The test section: only a note when some total is 0 (totalsNonZero 0); else the heading, and
// the statistic, degrees of freedom, p and conclusion when the chi-square library gave p (it
// has told the user of its own failures).
void WriteIndependenceTest(CBXROutput &output, int &row, int totalsNonZero, double level,
                           const CrossTable &table);
// The part of the test section after its heading, for a p already known: related when level >=
// p.
void WriteIndependenceResult(CBXROutput &output, int &row, double level, double statistic,
                             int degreesOfFreedom, double p, bool lowExpected);
