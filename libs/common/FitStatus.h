#pragma once

// Status codes of the maximum-likelihood fits, as the program reads them from results cell 0.
enum FitStatus : int {
    FitOk = 0,
    FitProgressFileFailed = 10, // the progress file could not be created or written
    FitNumericProblem = 20,     // log-likelihood or its derivatives not finite at an accepted point
    FitIterationLimit = 21,     // not converged within the iteration limit
    FitBreakdown = 22,          // no step raised the log-likelihood, or the computation broke down
    FitInverseFailed = 23,      // a pivot of the information matrix fell below the pivot limit
    FitNegativeVariance = 24,   // a variance of the estimates is not positive
    FitTooFewRows = 25,         // fewer usable rows than parameters, or a request that does not fit
};
