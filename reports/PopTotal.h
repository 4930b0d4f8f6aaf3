#pragma once

#include <cstdint>

class CBXRCalc;
class CBXROutput;

// The population totals ("母集団集計値の算出"): a representative WTP value per member times the
// population size, with the total's standard deviation and approximate interval when a standard
// deviation of the value is given. No record is read, so an empty data set is accepted. UI
// thread. Texts are code page 932.

// The inputs of one run.
struct PopTotalInputs
{
    int confidenceIndex = 1;         // 0, 1, 2 for 90, 95, 99 percent
    std::int64_t populationSize = 0; // N
    double wtpValue = 0.0;           // v
    double standardDeviation = 0.0;  // s; 0: none given
};

// The runner. mode 1 (result report without dialogs) takes the data set's population size, 95 %
// and the estimate ({WTP value, standard deviation or -1}, or null: v = 0, and -1 or no estimate
// gives s = 0) without a dialog; any other mode shows the dialog (template 1234) with the mode
// and the estimate, and Cancel leaves only the title. The estimate is only read.
void CalcPopTotal(CBXRCalc &dataSet, CBXROutput &output, int mode, const double *estimate);

// The sheet from row 1; the unit after the size is "人" for population unit 0, "世帯" for 1,
// nothing otherwise.
void WritePopTotal(const CBXRCalc &dataSet, CBXROutput &output, const PopTotalInputs &inputs);
