#pragma once

#include <Eigen/Dense>

#include <functional>

// A log-likelihood with analytic first and second derivatives, in whatever parametrisation the
// optimiser is to work in.
class LogLikelihood
{
public:
    virtual ~LogLikelihood() = default;

    virtual int parameterCount() const = 0;

    // The log-likelihood at u into `value`; when gradient and hessian are given, also its
    // gradient and Hessian (resized by the callee). Returns false when any computed result is
    // not finite (for example a probability of 0 in a row). The value must not depend on
    // whether derivatives are asked for: the optimiser judges a step by either.
    virtual bool evaluate(const Eigen::VectorXd &u, double &value, Eigen::VectorXd *gradient,
                          Eigen::MatrixXd *hessian) const = 0;
};

struct NewtonSettings
{
    int iterationLimit = 500;
    // Convergence: the Newton decrement g' (-H)^-1 g, twice the predicted rise of the
    // log-likelihood and the squared step measured in standard errors, falls to this value.
    double rhoMin = 1e-7;
    // Smallest pivot accepted when inverting the information matrix scaled to a unit diagonal.
    double pivotLimit = 1e-11;
};

struct NewtonOutcome
{
    int status = 0;     // a FitStatus
    int iterations = 0; // Newton steps taken
    double logLikelihood = 0.0;
    Eigen::VectorXd estimate;
    Eigen::MatrixXd covariance; // inverse of the information matrix at the estimate
};

// Called with iteration 0 for the start and after every accepted step.
using NewtonObserver
    = std::function<void(int iteration, double logLikelihood, const Eigen::VectorXd &u)>;

// Newton-Raphson maximisation with step halving whenever a step lowers the log-likelihood.
// Where the log-likelihood is not concave the Hessian is given a ridge (Levenberg-Marquardt)
// so that the step points uphill. Statuses: 0 converged; 20 the start or an accepted point has a
// non-finite log-likelihood or derivatives; 21 iteration limit reached; 22 forty halvings found no
// rise; 23 the negative Hessian could not be inverted within the pivot limit; 24 a variance at the
// estimate is not positive (a saddle point or a minimum). estimate, covariance and logLikelihood
// are meaningful only with status 0.
NewtonOutcome maximiseLogLikelihood(const LogLikelihood &f, const Eigen::VectorXd &start,
                                    const NewtonSettings &settings, const NewtonObserver &observe);

// Inverse of the symmetric matrix a by Gauss-Jordan elimination with partial pivoting, applied
// to a scaled to a unit diagonal (so that the pivot limit does not depend on the units of the
// parameters). Returns false when a diagonal cell is 0 or not finite or a pivot's magnitude is
// below pivotLimit; `inverse` is then unspecified.
bool invertWithPivotLimit(const Eigen::MatrixXd &a, double pivotLimit, Eigen::MatrixXd &inverse);
