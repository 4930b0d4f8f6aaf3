// Least squares on 16384 rows and 24 explanatory variables with a constant, timed against R's
// lm.fit on the same data when Rscript is on the path.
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
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
    }
    double normal()
    {
        const double u = std::max(uniform(), 1e-300), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
};

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::vector<double> data(28 * Stride, 0.0), options = {Parameters, 1.0, 1.0, 0, 0, 0};
    Lcg rng;
    data[0] = Rows;
    for (int r = 1; r <= Rows; ++r) {
        data[Stride + r] = r;
        double y = 2.0;
        for (int j = 0; j < Variables; ++j) {
            const double x = rng.normal() + 0.3 * (j % 3) * data[3 * Stride + r];
            data[(3 + j) * Stride + r] = x;
            y += 0.1 * (j + 1) * x;
        }
        data[(3 + Variables) * Stride + r] = 1.0;
        data[2 * Stride + r] = y + rng.normal();
    }

    std::vector<double> results(201), times;
    for (int i = 0; i < runs; ++i) {
        std::fill(results.begin(), results.end(), 0.0);
        const auto start = std::chrono::steady_clock::now();
        BxrLeastSquares(data.data(), options.data(), results.data());
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (results[0] != 0.0) {
        std::fprintf(stderr, "least squares failed with status %g\n", results[0]);
        return 1;
    }
    double total = 0.0;
    for (double t : times)
        total += t;
    const double ours = total / runs;
    std::printf("BxrLeastSquares %d x %d + constant: mean %.3f ms, median %.3f ms over %d runs"
                " (R^2 %.6f)\n",
                Rows, Variables, ours, medianOf(times), runs, results[2]);

    if (std::system("command -v Rscript > /dev/null 2>&1") != 0) {
        std::printf("Rscript not found: no comparison\n");
        return 0;
    }
    const std::string file = "/tmp/bxr-bench-ls-" + std::to_string(::getpid()) + ".bin";
    {
        std::ofstream out(file, std::ios::binary);
        const double dims[2] = {Rows, Parameters};
        out.write(reinterpret_cast<const char *>(dims), sizeof dims);
        out.write(reinterpret_cast<const char *>(&data[2 * Stride + 1]), Rows * sizeof(double));
        for (int j = 0; j < Parameters; ++j)
            out.write(reinterpret_cast<const char *>(&data[(3 + j) * Stride + 1]),
                      Rows * sizeof(double));
    }
    const std::string command = std::string("Rscript ") + BXR_BENCH_DIR + "/least_squares_lm_fit.R "
                                + file + " " + std::to_string(runs);
    double rFit = 0.0, rFull = 0.0;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, pipe)) {
            const char *end = line + std::strlen(line);
            const auto first = std::from_chars(line, end, rFit);
            if (first.ec == std::errc() && first.ptr < end)
                std::from_chars(first.ptr + 1, end, rFull);
        }
        ::pclose(pipe);
    }
    std::remove(file.c_str());
    if (!(rFit > 0.0)) {
        std::printf("R timing failed\n");
        return 1;
    }
    std::printf("R lm.fit: mean %.3f ms; ratio ours / lm.fit %.2f\n", rFit, ours / rFit);
    std::printf("R summary(lm(...)): mean %.3f ms; ratio ours / summary(lm) %.2f\n", rFull,
                ours / rFull);
    return 0;
}
