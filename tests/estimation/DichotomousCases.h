#pragma once

#include "estimation/LibraryGateway.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CBXRCalc;
struct LogisticEstimationParams;
struct LogitSettings;
struct WeibullEstimationParams;
struct WeibullSettings;

// The cases of tests/data/estimation/dichotomous (made by make_cases.R there): a data set of a
// dichotomous-choice survey and the settings of one logistic, Weibull or logit-model run.
struct DichotomousCase
{
    std::string name;
    std::string model; // "logistic", "weibull" or "logit"
    int flag = 1;      // 1 WTP estimation, 0 regression on attributes
    int format = 2;    // answer format: 2 single-bounded, 3 double-bounded
    std::string unit;  // code page 932
    std::vector<double> bids, accepted, refused;
    std::vector<std::pair<std::string, std::string>> attributes; // name, unit (code page 932)
    std::map<std::string, std::vector<std::string>> settings;
    std::vector<std::vector<double>> records; // NaN: empty

    double number(const std::string &key, double fallback = 0.0) const;
    std::vector<int> ints(const std::string &key) const;
    std::vector<double> numbers(const std::string &key) const;
};

// The folder of the cases.
std::string dichotomousCaseFolder();
// Reads <folder>/<name>.case; a read failure fails the test and gives an empty case.
DichotomousCase readDichotomousCase(const std::string &name);
// Every case name in the folder, sorted.
std::vector<std::string> dichotomousCaseNames();

// Fills the data set: the answer format with its bids and unit, the case's attributes
// (quantities) after the answer attributes, and the records.
void buildDataSet(const DichotomousCase &c, CBXRCalc &calc);

// The run's settings as the dialogs' OK handlers would pass them.
LogisticEstimationParams logisticParams(const DichotomousCase &c);
WeibullEstimationParams weibullParams(const DichotomousCase &c);
void fillWeibullSettings(const DichotomousCase &c, WeibullSettings &settings);
void fillLogitSettings(const DichotomousCase &c, LogitSettings &settings);

// A synthetic dichotomous-choice data set (fixed generator): `records` records of the format (2
// or 3) with bids 1000, 2000, 3000, 4000 (second bids twice and half the first), `attributes`
// quantity attributes "x1", "x2", ... of standard normal values that shift each respondent's
// WTP a little, and answers from a logistic WTP around 2500.
void buildSyntheticDataSet(CBXRCalc &calc, int format, int records, int attributes,
                           unsigned seed = 1);

// A library folder in which the fits are the program's own libraries and both mean libraries
// are FakeMeanLibrary.so, which answers the status in BXR_FAKE_MEAN_STATUS with a mean of
// +infinity for 1 and 2 (and finite figures for 0). Lives while the object does.
class FakeMeanLibraries
{
public:
    FakeMeanLibraries(const std::string &folder, int status);
    ~FakeMeanLibraries();
    FakeMeanLibraries(const FakeMeanLibraries &) = delete;
    FakeMeanLibraries &operator=(const FakeMeanLibraries &) = delete;

private:
    std::unique_ptr<ScopedLibraryFolder> m_scope;
};

// Compares a result sheet (resultSheetText, code page 932) with a golden sheet (UTF-8): lines
// must match byte for byte except that a golden number written ~<value>|<tolerance> matches a
// number within that relative tolerance. Returns an empty text when they match, else a
// description of the first differences (UTF-8).
std::string compareWithGolden(const std::string &sheet, const std::string &golden);
// The text of a file; empty (and a test failure) when it cannot be read.
std::string readTextFile(const std::string &path);
