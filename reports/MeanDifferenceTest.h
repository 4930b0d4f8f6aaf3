#pragma once

struct CompareDatasetSettings;
struct ComparisonSamples;
class CBXROutput;

// The mean-difference test of one attribute in two data-set files ("平均値の差の検定"): the
// samples of both files (ComparisonSamples.h) go to the two-sample test library, whose tests by
// the normal distribution, by the t distribution with a pooled variance, by Welch and of the
// variance ratio make the sheet. UI thread. Texts are code page 932.

// The run of the dialog's OK: true when the sheet was written into the settings' output; false
// with nothing written when a file or attribute could not be read again or the library could not
// be called (the user has been told), so the dialog stays open.
[[nodiscard]] bool RunMeanDifferenceTest(CompareDatasetSettings &settings);

// The sheet from row 1 for the samples and the library's result cells 6 to 17 (results holds at
// least 18 cells). A degree of freedom that is not finite, and any figure that is not, leaves its
// cell empty.
void WriteMeanDifferenceSheet(CBXROutput &output, const CompareDatasetSettings &settings,
                              const ComparisonSamples &samples, const double *results);
