#pragma once

#include "reports/ExcludeCondition.h"

#include <vector>

class CBXRCalc;
class CBXROutput;

// The means report ("基本統計-平均値・標準偏差等"): per chosen attribute the counted records and,
// for quantity attributes, minimum, maximum, mean and both standard deviations of the counted
// values, after the attribute's exclusion condition. Runs on the UI thread; messages and the
// dialog go through the installed services.
//
// Mode 0 shows the dialog with nothing chosen, mode 2 with every attribute of kind 1 or 2 chosen;
// mode 1 reports every attribute of kind 1 or 2 without a dialog or exclusions. A data set
// without records gets the information box and no title; Cancel leaves only the title.
void CalcAverage(CBXRCalc &dataSet, CBXROutput &output, int mode);

// Appends the attribute's counted values in record order and returns their number: usable
// values (ReadUsableValue) the condition (null: none) does not exclude, tested as stored (the
// code of a choice), and appended as the representative value of the code for a quantity-choice
// attribute (kind 1), the value itself otherwise.
int CollectUsedValues(const CBXRCalc &dataSet, int attribute, const ExcludeCondition *condition,
                      std::vector<double> &values);

// The sheet of the report for the chosen attributes, in their order; an index outside the
// attributes is skipped. conditions holds one condition per attribute (missing ones exclude
// nothing).
void WriteAverageSheet(const CBXRCalc &dataSet, CBXROutput &output, const std::vector<int> &chosen,
                       const std::vector<ExcludeCondition> &conditions);
