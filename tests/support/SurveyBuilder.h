#pragma once

#include <limits>
#include <string>
#include <vector>

class CBXRCalc;

// Builds small data sets in memory for the tests of the analysis dialogs: attributes of any kind
// with their items, one value per record, population statistics with their classes. Texts are
// code page 932.
struct TestItem
{
    const char *label;
    double code;
    double value = 0.0; // representative value (quantity choices)
    int exclude = 0;
};

// A missing value in a value list.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// Appends an attribute whose values are given per record (NoValue leaves a record empty); the
// data set takes as many records as the longest list so far. Returns the attribute's index.
int AddTestAttribute(CBXRCalc &calc, const std::string &name, int kind,
                     const std::vector<TestItem> &items, const std::vector<double> &values);
// Appends a population statistic with its classes (name, frequency); returns its index.
int AddTestPopulation(CBXRCalc &calc, const std::string &name,
                      const std::vector<std::pair<std::string, double>> &classes);

// Writes a data-set file (path in code page 932) with a quality-choice attribute 性別, a
// quantity-choice attribute 回数 and a quantity attribute 金額 holding the amounts, one record
// per amount; NoValue leaves a record's amount empty, which the data check finds. False when the
// file could not be written.
bool SaveComparisonSurvey(const std::string &path, const std::vector<double> &amounts);
