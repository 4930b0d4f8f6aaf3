// The maximum-likelihood fits on 16384 rows with 20 explanatory variables, timed against R's
// equivalent fits on the same data when Rscript is on the path:
//   logit          BxrLogit, binary rows             glm(binomial)
//   logistic D     BxrLogit, interval rows           survreg(interval2, dist = "logistic")
//   tobit          BxrTobit                          AER::tobit
//   Weibull 1, 2   BxrWeibull1, BxrWeibull2          survreg(interval2, dist = "weibull")
// Each fit's log-likelihood and iteration count are printed next to those the first landed
// libraries gave on the same data, and its time next to its floating-point floor: the
// multiply-adds of its Hessians (one at the start and one at every accepted point, n q (q + 1) / 2
// each for a Gram matrix of q columns) at the speed this machine forms such a lower-triangle
// weighted product, measured in the same run.
// Usage: bench_ml_fits [runs]
#include "libs/BxrLogit/BxrLogit.h"
#include "libs/BxrTobit/BxrTobit.h"
#include "libs/BxrWeibull1/BxrWeibull1.h"
#include "libs/BxrWeibull2/BxrWeibull2.h"
#include "libs/common/BlockGram.h"

#include <Eigen/Dense>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Stride = 20001;
constexpr int Rows = 16384;
constexpr int Variables = 20;

using Fit = void (*)(const char *, int, const char *, int, const double *, const double *,
                     const double *, double *);

// A fixed generator, so every run (and R) sees the same data.
struct Lcg
{
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    double uniform()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return (static_cast<double>(state >> 11) + 0.5) * (1.0 / 9007199254740992.0);
    }
    double normal()
    {
        return std::sqrt(-2.0 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
    }
};

struct Model
{
    const char *name;
    const char *rModel; // the R script's model name
    Fit fit;
    int gramColumns;            // columns of the Gram matrix X'WX of one Hessian
    int landedIterations;       // as the first landed libraries fitted this data
    double landedLogLikelihood; // the same
    std::vector<double> data;
    std::vector<double> initial;
    std::vector<double> options;
};

double &cell(std::vector<double> &m, int column, int row)
{
    return m[static_cast<std::size_t>(column) * Stride + row];
}

// Attribute values and their effect on the index for one row.
double attributes(Lcg &rng, std::vector<double> &m, int firstColumn, int row, double weight)
{
    double effect = 0.0;
    for (int j = 0; j < Variables; ++j) {
        const double x = rng.normal();
        cell(m, firstColumn + j, row) = x;
        effect += weight * ((j % 5) - 2) * x;
    }
    return effect;
}

std::vector<double> options(int parameters, double flag, double coding, double caller)
{
    std::vector<double> o(41, 0.0);
    o[0] = parameters;
    o[1] = 1.0;
    o[2] = 500;
    o[3] = flag;
    o[4] = 1.0;
    o[5] = 1e-7;
    o[6] = 1e-11;
    o[7] = coding;
    o[8] = caller;
    return o;
}

std::vector<Model> makeModels()
{
    std::vector<Model> models;
    Lcg rng;
    const std::vector<double> blank(28 * Stride, 0.0);
    const double bids[4] = {1000, 2000, 3000, 4000};

    std::vector<double> logit = blank, dbl = blank, tobit = blank, weibull = blank;
    for (std::vector<double> *m : {&logit, &dbl, &tobit, &weibull})
        (*m)[0] = Rows;
    for (int r = 1; r <= Rows; ++r) {
        for (std::vector<double> *m : {&logit, &dbl, &tobit, &weibull})
            cell(*m, 1, r) = r;
        const double eta = 0.3 + attributes(rng, logit, 3, r, 0.15);
        cell(logit, 2, r) = rng.uniform() < 1.0 / (1.0 + std::exp(-eta)) ? 1.0 : 2.0;

        const double first = bids[r % 4];
        const double mu = 3000.0 + attributes(rng, dbl, 5, r, 150.0);
        const double u = rng.uniform();
        const double wtp = mu + 900.0 * std::log(u / (1.0 - u));
        const double second = wtp > first ? 2.0 * first : first / 2.0;
        const bool yes1 = wtp > first, yes2 = wtp > second;
        cell(dbl, 2, r) = yes1 && yes2 ? 1.0 : (!yes1 && !yes2 ? 2.0 : 3.0);
        cell(dbl, 3, r) = yes1 == yes2 ? second : std::min(first, second);
        cell(dbl, 4, r) = yes1 == yes2 ? 0.0 : std::max(first, second);

        const double ystar = -1.0 + attributes(rng, tobit, 3, r, 0.5) + 2.0 * rng.normal();
        cell(tobit, 2, r) = std::max(ystar, 0.0);

        const double m = std::log(3000.0) + attributes(rng, weibull, 7, r, 0.05);
        const double w = std::exp(m + 0.6 * std::log(-std::log(rng.uniform())));
        const bool a1 = w > first;
        const double s2 = a1 ? 2.0 * first : first / 2.0;
        const bool a2 = w > s2;
        const bool mixed = a1 != a2;
        cell(weibull, 2, r) = mixed ? std::min(first, s2) : s2;
        cell(weibull, 3, r) = mixed ? std::max(first, s2) : 0.0;
        cell(weibull, 4, r) = a1 && a2;
        cell(weibull, 5, r) = !a1 && !a2;
        cell(weibull, 6, r) = mixed;
    }
    std::vector<double> zeros(41, 0.0);
    std::vector<double> logitInit = zeros, dblInit = zeros, tobitInit = zeros, weibullInit = zeros;
    dblInit[0] = -0.001;
    dblInit[1] = 2.0;
    tobitInit[0] = 1.0;
    weibullInit[0] = 2.0;
    weibullInit[1] = 8.0;
    const int p = Variables + 1;
    // Tobit's Gram matrix leaves out sigma; the index models' holds every parameter.
    models.push_back({"logit", "logit", BxrLogit, p, 5, -9867.9994068411197, logit, logitInit,
                      options(p, 0, 0, 2)});
    models.push_back({"logistic D", "logistic", BxrLogit, p + 1, 5, -16411.495488493467, dbl,
                      dblInit, options(p + 1, 0, 1, 1)});
    models.push_back({"tobit", "tobit", BxrTobit, p, 6, -17023.997501382411, tobit, tobitInit,
                      options(p + 1, 1, 0, 0)});
    models.push_back({"Weibull 1", "weibull", BxrWeibull1, p + 1, 8, -18322.304197220768, weibull,
                      weibullInit, options(p + 1, 1, 0, 0)});
    models.push_back({"Weibull 2", "weibull", BxrWeibull2, p + 1, 6, -18322.304197220736, weibull,
                      weibullInit, options(p + 1, 1, 0, 0)});
    return models;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Multiply-adds per nanosecond of the lower triangle of X'WX for Rows x q, formed as the
// libraries form it (addBlockProducts on blocks of 256 rows, with X'd); the median over runs.
double productSpeed(int q, int runs)
{
    Lcg rng;
    Eigen::MatrixXd x(Rows, q);
    Eigen::VectorXd w(Rows), d(Rows);
    for (Eigen::Index j = 0; j < q; ++j)
        for (Eigen::Index i = 0; i < Rows; ++i)
            x(i, j) = rng.normal();
    for (Eigen::Index i = 0; i < Rows; ++i) {
        w(i) = -rng.uniform();
        d(i) = rng.normal();
    }
    constexpr Eigen::Index Block = 256;
    Eigen::MatrixXd weighted(Block, q), lower(q, q);
    Eigen::VectorXd wb(Block), db(Block), xd(q);
    std::vector<double> times;
    double check = 0.0;
    for (int r = 0; r < std::max(2 * runs, 11); ++r) {
        const auto start = std::chrono::steady_clock::now();
        lower.setZero();
        xd.setZero();
        for (Eigen::Index s = 0; s < Rows; s += Block) {
            wb = w.segment(s, Block);
            db = d.segment(s, Block);
            addBlockProducts(x.middleRows(s, Block), wb, db, weighted, lower, xd);
        }
        times.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count());
        check += lower(0, 0) + xd(0);
    }
    if (!std::isfinite(check))
        return 0.0;
    return static_cast<double>(Rows) * q * (q + 1) / 2.0 / medianOf(times);
}

// R's time in ms for one fit of the model's data (the median over runs), or 0 on failure.
double timeR(const Model &model, int runs, double &rLogLikelihood)
{
    const std::string file = "/tmp/bxr-bench-ml-" + std::to_string(::getpid()) + ".bin";
    {
        std::ofstream out(file, std::ios::binary);
        const double dims[2] = {Rows, 27};
        out.write(reinterpret_cast<const char *>(dims), sizeof dims);
        for (int c = 1; c <= 27; ++c)
            out.write(reinterpret_cast<const char *>(&model.data[c * Stride + 1]),
                      Rows * sizeof(double));
    }
    const std::string command = std::string("Rscript ") + BXR_BENCH_DIR + "/ml_fits_r.R "
                                + model.rModel + " " + file + " " + std::to_string(runs);
    double ms = 0.0;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, pipe)) {
            const char *end = line + std::strlen(line);
            const auto first = std::from_chars(line, end, ms);
            if (first.ec == std::errc() && first.ptr < end)
                std::from_chars(first.ptr + 1, end, rLogLikelihood);
        }
        ::pclose(pipe);
    }
    std::remove(file.c_str());
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool haveR = std::system("command -v Rscript > /dev/null 2>&1") == 0;
    const std::string progress = "/tmp/bxr-bench-ml-" + std::to_string(::getpid()) + ".txt";
    const std::string names(1200, ' ');
    std::printf("%d rows, %d explanatory variables; ours the median of %d runs before and %d after"
                " R's median of %d\n",
                Rows, Variables, runs, runs, runs);
    int failures = 0;
    for (const Model &m : makeModels()) {
        std::vector<double> results(201), times;
        const auto timeOurs = [&] {
            for (int i = 0; i < runs; ++i) {
                std::fill(results.begin(), results.end(), 0.0);
                const auto start = std::chrono::steady_clock::now();
                m.fit(progress.data(), static_cast<int>(progress.size()), names.data(), 1200,
                      m.data.data(), m.initial.data(), m.options.data(), results.data());
                times.push_back(std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
            }
        };
        // Our runs bracket R's, so that a machine whose load changes meanwhile favours neither.
        timeOurs();
        double rLl = 0.0;
        const double r = haveR && results[0] == 0.0 ? timeR(m, runs, rLl) : 0.0;
        timeOurs();
        if (results[0] != 0.0) {
            std::printf("%-11s failed with status %g\n", m.name, results[0]);
            ++failures;
            continue;
        }
        const double ours = medianOf(times);
        const int iterations = static_cast<int>(results[1]);
        const double ll = results[3];
        const double speed = productSpeed(m.gramColumns, runs);
        const double hessians = iterations + 1;
        const double floorMs
            = hessians * Rows * m.gramColumns * (m.gramColumns + 1) / 2.0 / speed / 1e6;
        std::printf("%-11s ours %8.2f ms, floor %5.2f ms (%g Hessians at %.2f multiply-adds/ns)\n",
                    m.name, ours, floorMs, hessians, speed);
        std::printf("            %d iterations (landed %d), log-likelihood %.10f (landed %.10f,"
                    " relative difference %.1e)\n            ",
                    iterations, m.landedIterations, ll, m.landedLogLikelihood,
                    std::fabs(ll - m.landedLogLikelihood) / std::fabs(m.landedLogLikelihood));
        if (iterations != m.landedIterations
            || !(std::fabs(ll - m.landedLogLikelihood) <= 1e-12 * std::fabs(m.landedLogLikelihood)))
            ++failures;
        if (r > 0.0)
            std::printf("R %.2f ms (log-likelihood %.10f), R / ours %.2f\n", r, rLl, r / ours);
        else
            std::printf("R %s\n", haveR ? "failed" : "not installed");
    }
    std::remove(progress.c_str());
    return failures == 0 ? 0 : 1;
}
