// Least squares on 16384 rows and 24 explanatory variables with a constant, timed against R's
// lm.fit on the same data when Rscript is on the path. The results are compared with those the
// first landed library gave on the same data (the summary cells 1 to 17 and the coefficients).
//   bench_least_squares [runs]
#include "libs/BxrLeastSquares/BxrLeastSquares.h"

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

// Each data column takes 20001 cells, so column c, row r is data[c * Stride + r]. Row 0 is kept
// apart from the observations, which run from row 1 to Rows.
constexpr int Stride = 20001;
constexpr int Rows = 16384;
constexpr int Variables = 24;
constexpr int Parameters = Variables + 1;

// A fixed generator, so every run (and R) sees the same data.
struct Lcg
{
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    double uniform()
    {
        // The multiplication and addition wrap modulo 2^64, which unsigned arithmetic defines, so
        // the sequence is the same on every platform.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits fill a double's mantissa exactly; scaling by 2^-53 gives a value in [0,
        // 1), with 0 possible.
        return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
    }
    double normal()
    {
        // The floor keeps log(u) finite when the draw is 0. u is drawn before v; swapping them
        // would change the data and invalidate the landed figures.
        const double u = std::max(uniform(), 1e-300), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
};

// Results cells 1 to 17 and the 25 coefficients of the first landed library on this data.
const double LandedSummary[17] = {16384,
                                  0.99287515211474642,
                                  0.99286469937623878,
                                  0,
                                  2328506.9651967795,
                                  24,
                                  97021.123549865806,
                                  94987.084139848739,
                                  0,
                                  16709.309213192384,
                                  16359,
                                  1.0214138525088565,
                                  2345216.2744099721,
                                  16383,
                                  1.010650212738738,
                                  -23408.949817998284,
                                  46869.899635996568};
// The slopes come first and the constant last, matching the column order in main. They lie near
// the generating values 0.1, 0.2, ... 2.4 and 2.0.
const double LandedCoefficients[Parameters]
    = {0.090775046906840573, 0.20893943116416275, 0.29449357788396791, 0.40555550586711042,
       0.50581473999068338,  0.59405504152622701, 0.70195076734283202, 0.80922516318166582,
       0.91398563457424087,  0.99487223683144699, 1.1061981083081345,  1.2031848096888174,
       1.3060525842751081,   1.395792878143816,   1.4860693738173791,  1.5956173661602724,
       1.7194495562500438,   1.8040288052384132,  1.901254173849787,   1.99450075232613,
       2.0909660785773378,   2.205388142521818,   2.3000162867562661,  2.4084206234271441,
       1.9957834607296301};

double relativeDifference(double landed, double now)
{
    // A landed 0 has no relative scale, so the absolute difference stands in for it.
    return landed == 0.0 ? std::fabs(now) : std::fabs(now - landed) / std::fabs(landed);
}

// Sorts its own copy, so the caller's order survives. The list must not be empty; for an even
// count it takes the upper middle value, e.g. the 22nd smallest of 42.
double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Text that is not a number becomes 0 in atoi and is then raised to 1, so at least one run is
    // timed.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::vector<double> data(28 * Stride, 0.0), options = {Parameters, 1.0, 1.0, 0, 0, 0};
    Lcg rng;
    data[0] = Rows;
    for (int r = 1; r <= Rows; ++r) {
        data[Stride + r] = r;
        double y = 2.0;
        for (int j = 0; j < Variables; ++j) {
            // Variables with j % 3 of 1 or 2 lean on the first one by 0.3 or 0.6, so the columns
            // are correlated. For j = 0 the factor is 0 and the cell read is still zero.
            const double x = rng.normal() + 0.3 * (j % 3) * data[3 * Stride + r];
            data[(3 + j) * Stride + r] = x;
            y += 0.1 * (j + 1) * x;
        }
        // The constant is an explicit column of ones in column 27, the last of the 28.
        data[(3 + Variables) * Stride + r] = 1.0;
        data[2 * Stride + r] = y + rng.normal();
    }

    std::vector<double> results(201), times;
    const auto timeOurs = [&] {
        for (int i = 0; i < runs; ++i) {
            // Clearing happens before the clock starts, so it is not timed, and no run can show an
            // earlier run's results.
            std::fill(results.begin(), results.end(), 0.0);
            const auto start = std::chrono::steady_clock::now();
            BxrLeastSquares(data.data(), options.data(), results.data());
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    };
    timeOurs();
    if (results[0] != 0.0) {
        std::fprintf(stderr, "least squares failed with status %g\n", results[0]);
        return 1;
    }
    double worst = 0.0;
    for (int i = 0; i < 17; ++i)
        worst = std::max(worst, relativeDifference(LandedSummary[i], results[1 + i]));
    // Coefficients follow the status in cell 0 and the 17 summary cells, so they start at cell 18.
    for (int j = 0; j < Parameters; ++j)
        worst = std::max(worst, relativeDifference(LandedCoefficients[j], results[18 + j]));
    // Kept now because the second batch overwrites results.
    const double r2 = results[2];

    // R's runs lie between two batches of ours, so that a machine whose load changes meanwhile
    // favours neither.
    double rFit = 0.0, rFull = 0.0;
    const bool haveR = std::system("command -v Rscript > /dev/null 2>&1") == 0;
    if (haveR) {
        const std::string file = "/tmp/bxr-bench-ls-" + std::to_string(::getpid()) + ".bin";
        {
            // The inner block closes the stream, so the file is fully written before Rscript opens
            // it.
            std::ofstream out(file, std::ios::binary);
            const double dims[2] = {Rows, Parameters};
            out.write(reinterpret_cast<const char *>(dims), sizeof dims);
            // Starting at row 1 skips the header cell. The file holds two dimensions, y, then 25
            // columns, all as raw doubles.
            out.write(reinterpret_cast<const char *>(&data[2 * Stride + 1]), Rows * sizeof(double));
            for (int j = 0; j < Parameters; ++j)
                out.write(reinterpret_cast<const char *>(&data[(3 + j) * Stride + 1]),
                          Rows * sizeof(double));
        }
        const std::string command = std::string("Rscript ") + BXR_BENCH_DIR
                                    + "/least_squares_lm_fit.R " + file + " "
                                    + std::to_string(runs);
        if (FILE *pipe = ::popen(command.c_str(), "r")) {
            char line[256] = {};
            if (std::fgets(line, sizeof line, pipe)) {
                const char *end = line + std::strlen(line);
                const auto first = std::from_chars(line, end, rFit);
                // Steps over exactly one separator character between the two times. If parsing
                // fails, the times stay 0, which is reported below as a failure.
                if (first.ec == std::errc() && first.ptr < end)
                    std::from_chars(first.ptr + 1, end, rFull);
            }
            ::pclose(pipe);
        }
        std::remove(file.c_str());
        // Appends to the same list, so the median then covers 2 * runs times.
        timeOurs();
    }

    double total = 0.0;
    for (double t : times)
        total += t;
    const double ours = medianOf(times);
    std::printf("BxrLeastSquares %d x %d + constant: median %.3f ms, mean %.3f ms over %zu runs"
                " (R^2 %.10f)\n",
                Rows, Variables, ours, total / static_cast<double>(times.size()), times.size(), r2);
    std::printf("largest relative difference from the landed library's cells %.1e\n", worst);
    if (!(worst <= 1e-12))
        return 1;
    // A missing R is not an error: the check against the landed cells has already passed here.
    if (!haveR) {
        std::printf("Rscript not found: no comparison\n");
        return 0;
    }
    if (!(rFit > 0.0)) {
        std::printf("R timing failed\n");
        return 1;
    }
    // A ratio above 1 means the library is faster: 30 ms against 10 ms prints 3.00.
    std::printf("R lm.fit: mean %.3f ms; lm.fit / ours %.2f\n", rFit, rFit / ours);
    std::printf("R summary(lm(...)): mean %.3f ms; summary(lm) / ours %.2f\n", rFull, rFull / ours);
    return 0;
}
