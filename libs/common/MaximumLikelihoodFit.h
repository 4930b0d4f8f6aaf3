#pragma once

#include "libs/common/NewtonRaphson.h"

#include <Eigen/Dense>

#include <string>
#include <vector>

class ProgressFile;

// The option cells shared by the maximum-likelihood fits (41 cells; 7 and 8 only for logit).
struct FitOptions
{
    int parameterCount = 0; // cell 0
    double scale = 1.0;     // cell 1: divisor of the explained variable or of the bid columns
    int iterationLimit = 0; // cell 2
    double flag = 0.0;      // cell 3: tobit and Weibull 1.0 sigma unsquared, 0.0 squared
    bool constant = true;   // cell 4
    double rhoMin = 1e-7;   // cell 5
    double dinvLim = 1e-11; // cell 6
    double coding = 0.0;    // cell 7
    double caller = 0.0;    // cell 8
};

inline constexpr int MaxFitParameters = 40;
inline constexpr int FitResultCells = 201;

// Reads the option cells. Returns false when the parameter count is not a whole number from 1
// to 40, the iteration limit is not a whole number, the scale is not positive and finite, the
// constant flag is neither 0.0 nor 1.0, or RhoMin or DinvLim is not finite.
bool readFitOptions(const double *options, FitOptions &out);

// The first `count` names of a name block (30 bytes each, code page 932, blank padded) with the
// trailing blanks removed. Names beyond the block's length are empty.
std::vector<std::string> readNameBlock(const char *block, int length, int count);

// A fit as the optimiser sees it, and how its working parameters map to the reported ones.
class FitModel : public LogLikelihood
{
public:
    // Rows that enter the likelihood (rows coded as unusable do not count).
    virtual int usedRows() const = 0;

    // The reported parameters (in result order and in the units of the data the program passed)
    // at working parameters u; with jacobian, also d theta / d u.
    virtual void report(const Eigen::VectorXd &u, Eigen::VectorXd &theta,
                        Eigen::MatrixXd *jacobian) const = 0;

    // Added to the working log-likelihood to give it in the units of the data (a density of a
    // scaled variable differs by the log of the scale).
    virtual double logLikelihoodOffset() const { return 0.0; }
};

// Writes the head of a progress file: the title, the number of rows used, and the column
// heading with the parameter names.
void writeProgressHead(ProgressFile &file, const char *title, int rows,
                       const std::vector<std::string> &names);

// Maximises the model from `start` (working parameters), writes one progress row per
// iteration, and on success fills results: cell 1 the iterations, 2 the rows used, 3 the
// log-likelihood, 4 AIC, then from firstEstimateCell the P estimates, their asymptotic t values
// and two-sided normal p values. Returns the status; on a non-zero status the result cells
// are left as they were. Status 25 when the model has fewer used rows than parameters.
// With `estimate`, the working parameters at the maximum are stored there on success.
int runFit(const FitModel &model, const Eigen::VectorXd &start, const FitOptions &options,
           ProgressFile &progress, int firstEstimateCell, double *results,
           Eigen::VectorXd *estimate = nullptr);

// Writes the closing status line and closes the file; returns 10 when the file could not be
// written completely and `status` was 0, `status` otherwise.
int finishProgress(ProgressFile &file, int status);
