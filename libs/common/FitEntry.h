#pragma once

#include "libs/common/MaximumLikelihoodFit.h"

#include <Eigen/Dense>

#include <functional>
#include <memory>

class DataMatrix;

// The arguments of a maximum-likelihood library's exported function, as the program passes
// them: the progress-file path (UTF-8 bytes and their length), the name block (1200 bytes),
// the data matrix (560028 cells), initial values (41), options (41) and results (201).
struct FitCall
{
    const char *progressPath;
    int progressPathLength;
    const char *nameBlock;
    int nameBlockLength;
    const double *dataMatrix;
    const double *initialValues;
    const double *options;
    double *results;
};

// Builds the model of one fit and its working start values from the options, the data matrix
// and the initial values; returns 0, or the status that ends the fit (25 for a request that
// does not fit the data matrix).
using FitBuilder = std::function<int(const FitOptions &options, const DataMatrix &data,
                                     const double *initialValues, std::unique_ptr<FitModel> &model,
                                     Eigen::VectorXd &start)>;

// Fills further result cells after a successful fit, from the model and its working estimate.
using FitFinisher = std::function<void(const FitModel &model, const Eigen::VectorXd &estimate,
                                       double logLikelihood, double *results)>;

// The sequence every fit follows: read the options (status 25 when they are malformed), create
// the progress file (10), build the model, maximise, write the results, close the progress
// file. results cell 0 receives the status in every case; nothing is thrown (a failure such as
// exhausted memory gives 22). The input arrays are only read.
void performFit(const FitCall &call, const char *title, int firstEstimateCell,
                const FitBuilder &build, const FitFinisher &finish = nullptr);
