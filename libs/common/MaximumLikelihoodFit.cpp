#include "libs/common/MaximumLikelihoodFit.h"

#include "libs/common/FitStatus.h"
#include "libs/common/ProgressFile.h"

#include <cmath>

namespace {

constexpr int NameBytes = 30;

bool wholeNumber(double v, double lowest, double highest)
{
    return v >= lowest && v <= highest && std::floor(v) == v;
}

std::string progressRow(int iteration, double logLikelihood, const Eigen::VectorXd &theta)
{
    std::string row = std::to_string(iteration);
    row += '\t';
    row += ProgressFile::number(logLikelihood);
    for (Eigen::Index i = 0; i < theta.size(); ++i) {
        row += '\t';
        row += ProgressFile::number(theta(i));
    }
    return row;
}

} // namespace

bool readFitOptions(const double *options, FitOptions &out)
{
    if (!options)
        return false;
    if (!wholeNumber(options[0], 1, MaxFitParameters) || 8 + 3 * options[0] > FitResultCells)
        return false;
    if (!wholeNumber(options[2], -2147483647.0, 2147483647.0))
        return false;
    if (!(options[1] > 0.0) || !std::isfinite(options[1]))
        return false;
    if (options[4] != 0.0 && options[4] != 1.0)
        return false;
    if (!std::isfinite(options[5]) || !std::isfinite(options[6]))
        return false;
    out.parameterCount = static_cast<int>(options[0]);
    out.scale = options[1];
    out.iterationLimit = static_cast<int>(options[2]);
    out.flag = options[3];
    out.constant = options[4] == 1.0;
    out.rhoMin = options[5];
    out.dinvLim = options[6];
    out.coding = options[7];
    out.caller = options[8];
    return true;
}

std::vector<std::string> readNameBlock(const char *block, int length, int count)
{
    std::vector<std::string> names(static_cast<std::size_t>(count));
    if (!block || length <= 0)
        return names;
    for (int i = 0; i < count; ++i) {
        const int begin = i * NameBytes;
        if (begin >= length)
            break;
        const int end = std::min(begin + NameBytes, length);
        // A trail byte of code page 932 is never a blank, so trimming blanks keeps characters
        // whole.
        int last = end;
        while (last > begin && (block[last - 1] == ' ' || block[last - 1] == '\0'))
            --last;
        names[static_cast<std::size_t>(i)].assign(block + begin, block + last);
    }
    return names;
}

void writeProgressHead(ProgressFile &file, const char *title, int rows,
                       const std::vector<std::string> &names)
{
    file.writeLine(title);
    file.writeLine(std::string("標本サイズ\t") + std::to_string(rows));
    file.writeLine(std::string("パラメータ数\t") + std::to_string(names.size()));
    std::string heading = "反復回数\t対数尤度";
    for (const std::string &name : names) {
        heading += '\t';
        heading += name;
    }
    file.writeLine(heading);
}

int runFit(const FitModel &model, const Eigen::VectorXd &start, const FitOptions &options,
           ProgressFile &progress, int firstEstimateCell, double *results,
           Eigen::VectorXd *estimate)
{
    const int p = model.parameterCount();
    if (model.usedRows() < p)
        return FitTooFewRows;

    const double offset = model.logLikelihoodOffset();
    NewtonSettings settings;
    settings.iterationLimit = options.iterationLimit;
    settings.rhoMin = options.rhoMin;
    settings.pivotLimit = options.dinvLim;
    Eigen::VectorXd theta;
    const NewtonOutcome outcome = maximiseLogLikelihood(
        model, start, settings, [&](int iteration, double ll, const Eigen::VectorXd &u) {
            model.report(u, theta, nullptr);
            progress.writeLine(progressRow(iteration, ll + offset, theta));
        });
    if (outcome.status != FitOk)
        return outcome.status;

    Eigen::MatrixXd jacobian;
    model.report(outcome.estimate, theta, &jacobian);
    const Eigen::MatrixXd covariance = jacobian * outcome.covariance * jacobian.transpose();
    if (!theta.allFinite())
        return FitBreakdown;
    Eigen::VectorXd se(p);
    for (int i = 0; i < p; ++i) {
        const double v = covariance(i, i);
        if (!(v > 0.0) || !std::isfinite(v))
            return FitNegativeVariance;
        se(i) = std::sqrt(v);
    }

    const double ll = outcome.logLikelihood + offset;
    results[1] = outcome.iterations;
    results[2] = model.usedRows();
    results[3] = ll;
    results[4] = -2.0 * ll + 2.0 * p;
    for (int i = 0; i < p; ++i) {
        const double t = theta(i) / se(i);
        results[firstEstimateCell + i] = theta(i);
        results[firstEstimateCell + p + i] = t;
        results[firstEstimateCell + 2 * p + i] = std::erfc(std::fabs(t) / std::sqrt(2.0));
    }
    if (estimate)
        *estimate = outcome.estimate;
    return FitOk;
}

int finishProgress(ProgressFile &file, int status)
{
    file.writeLine(std::string("終了状態\t") + std::to_string(status));
    const bool written = file.close();
    return status == FitOk && !written ? FitProgressFileFailed : status;
}
