#pragma once

class CBXRCalc;
class CBXROutput;

// The comparisons of two data sets ("2つのデータセットの比較"), by kind: 0 the mean-difference
// test and 1 the Mann-Whitney U test of one attribute in two data-set files, 2 the
// likelihood-ratio test and 3 the comparison of two Turnbull WTP means from typed figures. The
// document's data set is not compared (an empty one is accepted). Each test runs from its
// dialog's OK: kinds 0 and 1 keep the dialog open while the test fails, kinds 2 and 3 close it
// once the test ran. UI thread.

// Titles output by the kind and runs the kind's dialog, which writes the sheet into output.
// checkOutput (kinds 0 and 1; may be null otherwise) receives the findings of the data checks
// the dialog runs on the chosen files. Returns false only when the dialog ended itself because a
// chosen file failed its check: the user is then warned to check and mend that data set. True in
// every other case, Cancel and a kind outside 0 to 3 (nothing done) included.
bool CompareDataSets(CBXRCalc &dataSet, CBXROutput &output, CBXROutput *checkOutput, int kind);
