#pragma once

#include <cstdint>

class CBXROutput;
struct CompareLikelihoodSettings;

// The likelihood-ratio test ("尤度比検定") of the coefficients of one model fitted to two data
// sets against the same model fitted to both merged: LR = -2 (L(m) - (L(1) + L(2))) with
// |k(1) + k(2) - k(m)| degrees of freedom, p the chi-square library's upper tail, called without
// the library's lock. No record is read. UI thread. Texts are code page 932.

struct LikelihoodRatioFigures
{
    std::int64_t variables[3] = {0, 0, 0};     // k(1), k(2), k(m)
    double logLikelihood[3] = {0.0, 0.0, 0.0}; // L(1), L(2), L(m)
    double statistic = 0.0;                    // LR
    std::int64_t degreesOfFreedom = 0;         // in 64 bits: k(1) + k(2) passes int
};
// The counts as leading integers, the log-likelihoods by TextToNumber.
LikelihoodRatioFigures ComputeLikelihoodRatio(const CompareLikelihoodSettings &settings);

// The run of the dialog's OK; the dialog closes after it in every case. Nothing is written when
// the library cannot be loaded or lacks its function (the gateway's messages), and, after the
// warning "ｐ値を計算できませんでした。", when the degrees of freedom leave the int range or the
// library returns a non-zero status.
void RunLikelihoodRatioTest(const CompareLikelihoodSettings &settings);

// The sheet from row 1 into output.
void WriteLikelihoodRatioSheet(CBXROutput &output, const LikelihoodRatioFigures &figures,
                               double level, double p);
