#pragma once

class CBXRCalc;
class OutputSink;

// The result report ("結果レポートの作成"): a fixed sequence of analyses, each into a new output
// shown through the sink (an output without cells leaves no sheet) and deleted before the next
// starts: basic data, means, frequency distribution, the WTP estimation of the data set's answer
// format, population totals and time series. The estimate a successful WTP estimation gives,
// {value, standard deviation or -1}, goes on to the last two. No data-set check runs first. UI
// thread.

// The command: a data set without records gets the information box "入力データが１件も存在しま
// せん。" and nothing else; then the dialog (template 144), and after OK, under the wait cursor,
// RunAutoExecute with mode 2 for manual creation and 1 otherwise.
void CreateResultReport(OutputSink &sink, CBXRCalc &dataSet);

// The steps, with the mode every analysis gets (1 preset settings without dialogs, 2 each with
// its dialog). wtpMethod chooses the estimator of dichotomous-choice data: 0 Turnbull, 1 Weibull
// regression, 2 logistic regression, anything else none; free-answer and payment-card data always
// use their own estimator, data without an answer format none. skipBasicStatistics leaves out the
// first three steps. The time series is left out for lump-sum and other payment, and for yearly
// or monthly payment when the data set has no payment period. A step that shows nothing does not
// stop the later ones.
void RunAutoExecute(CBXRCalc &dataSet, OutputSink &sink, int mode, int wtpMethod,
                    int skipBasicStatistics);
