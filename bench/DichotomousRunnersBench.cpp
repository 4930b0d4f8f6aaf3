// The logistic, Weibull and logit-model estimations end to end (collecting the records, filling
// the data matrix, the fit through the gateway and the sheet) on a double-bounded data set of
// 16384 records with 60 attributes, timed against R's fits of the same data when Rscript is on
// the path:
//   EstimateLogistic, model D, 23 attributes      survreg(interval2, dist = "logistic")
//   EstimateWeibull, double-bounded, 21 attributes survreg(interval2, dist = "weibull")
//   EstimateLogit, 25 terms, 10000 records         glm(binomial) on the 20000 stacked rows
// The last attribute is empty from record 10001 on, so the logit model (which takes it as a
// term) sees 10000 records. The profile and progress files go to a temporary folder.
// Usage: bench_dichotomous_runners [runs]
#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "estimation/Logistic.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/Logit.h"
#include "estimation/LogitSettings.h"
#include "estimation/Weibull.h"
#include "estimation/WeibullSettings.h"
#include "output/BXROutput.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace {

constexpr int Records = 16384;
constexpr int Attributes = 60;
constexpr int LogitRecords = 10000;
constexpr int FirstAttribute = 4; // after the bids and responses

// A fixed generator, so every run (and R) sees the same data.
struct Lcg
{
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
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

// The data set, and the same records as text for R (NA for an empty value).
void makeDataSet(CBXRCalc &calc, const std::string &csv)
{
    const std::vector<double> first{1000, 2000, 3000, 4000}, accepted{2000, 4000, 6000, 8000},
        refused{500, 1000, 1500, 2000};
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpDouble);
    static_cast<CWtpDouble &>(*calc.GetWtp()).SetBids(first, accepted, refused);
    calc.RebuildWtpAnswerAttributes();
    for (int a = 0; a < Attributes; ++a)
        calc.InsertAttribute(calc.GetAttributeCount(), "x" + std::to_string(a + 1), "",
                             CPersonalAttribute::Quantity, 0);
    calc.SetRecordCount(Records);
    std::ofstream out(csv);
    Lcg rng;
    for (int r = 0; r < Records; ++r) {
        std::string line;
        double shift = 0.0;
        std::vector<double> xs;
        for (int a = 0; a < Attributes; ++a) {
            xs.push_back(std::round(rng.normal() * 1000.0) / 1000.0);
            shift += 40.0 * ((a % 3) - 1) * xs.back();
        }
        const double u = rng.uniform();
        const double wtp = 2500.0 + shift + 900.0 * std::log(u / (1.0 - u));
        const auto k = static_cast<std::size_t>(rng.uniform() * 4.0) % 4;
        const double second = wtp > first[k] ? accepted[k] : refused[k];
        const double values[4] = {first[k], wtp > first[k] ? 1.0 : 2.0, second,
                                  wtp > second ? 1.0 : 2.0};
        for (int a = 0; a < 4; ++a) {
            calc.SetInputValue(a, r, values[a]);
            line += std::to_string(static_cast<int>(values[a])) + ",";
        }
        for (int a = 0; a < Attributes; ++a) {
            char buf[32];
            const bool empty = a == Attributes - 1 && r >= LogitRecords;
            if (!empty)
                calc.SetInputValue(FirstAttribute + a, r, xs[static_cast<std::size_t>(a)]);
            const auto res = std::to_chars(buf, buf + sizeof buf, xs[static_cast<std::size_t>(a)]);
            line += empty ? std::string("NA") : std::string(buf, res.ptr);
            line += a + 1 < Attributes ? "," : "\n";
        }
        out << line;
    }
}

// The log-likelihood cell of a sheet: the number after the label "最終的な対数尤度", in a plain
// cell or a table.
double sheetLogLikelihood(const CBXROutput &output)
{
    const std::string label = "最終的な対数尤度";
    for (int i = 0; i < output.GetObjectCount(); ++i) {
        const CBXROutputObj *o = output.GetAt(i);
        if (const auto *t = dynamic_cast<const CBXROutputTable *>(o)) {
            for (int row = 0; row < t->GetRowCount(); ++row) {
                const auto *l = dynamic_cast<const CBXROutputText *>(t->GetCell(0, row));
                const auto *v = dynamic_cast<const CBXROutputDouble *>(t->GetCell(2, row));
                if (l && v && l->GetText() == label)
                    return v->GetValue();
            }
        } else if (const auto *l = dynamic_cast<const CBXROutputText *>(o);
                   l && l->GetText() == label) {
            for (int j = 0; j < output.GetObjectCount(); ++j) {
                const auto *v = dynamic_cast<const CBXROutputDouble *>(output.GetAt(j));
                if (v && v->GetRow() == l->GetRow() && v->GetCol() == 4)
                    return v->GetValue();
            }
        }
    }
    return NAN;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Run
{
    const char *name;
    const char *rModel;
    std::function<bool(CBXROutput &)> estimate;
};

// R's median time of one fit in milliseconds and its log-likelihood; 0 when R failed.
double timeR(const std::string &csv, const char *model, int runs, double &logLikelihood)
{
    const std::string command = std::string("Rscript ") + BXR_BENCH_DIR
                                + "/dichotomous_runners_r.R " + model + " " + csv + " "
                                + std::to_string(runs);
    double ms = 0.0;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, pipe)) {
            const char *end = line + std::strlen(line);
            const auto first = std::from_chars(line, end, ms);
            if (first.ec == std::errc() && first.ptr < end)
                std::from_chars(first.ptr + 1, end, logLikelihood);
        }
        ::pclose(pipe);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const auto folder = std::filesystem::temp_directory_path()
                        / ("bxr-bench-dichotomous-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "home");
    ::setenv("HOME", (folder / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    const std::string csv = (folder / "records.csv").string();

    CBXRCalc calc;
    makeDataSet(calc, csv);

    LogisticEstimationParams logistic;
    logistic.constantInitialValue = 2.0;
    logistic.bidInitialValue = -0.001;
    logistic.bidScale = 1.0;
    logistic.iterationLimit = 500;
    logistic.lowerCut = logistic.upperCut = -1.0;
    logistic.simpsonIntervals = -1;
    logistic.constantFlag = 1;
    for (int a = 0; a < 23; ++a) {
        logistic.explanatoryAttributes.push_back(FirstAttribute + a);
        logistic.explanatoryInitialValues.push_back(0.0);
        logistic.standardizeFlags.push_back(0);
    }
    CBXROutput unused;
    WeibullSettings weibull(&calc, &unused);
    weibull.sigmaInitialValue = 1.0;
    for (int a = 0; a < 21; ++a) {
        weibull.chosenAttributes.push_back(FirstAttribute + a);
        weibull.entryFlags.push_back(0);
        weibull.attributeInitialValues[FirstAttribute + a] = 0.0;
    }
    // Term A the bid, x24 to x34 and x60; term B x36 to x47.
    LogitSettings logit(&calc, &unused);
    logit.termA.push_back(0);
    logit.attributeInitialValues[0] = -0.001;
    for (int a = 23; a < 34; ++a)
        logit.termA.push_back(FirstAttribute + a);
    logit.termA.push_back(FirstAttribute + Attributes - 1);
    for (int a = 35; a < 47; ++a)
        logit.termB.push_back(FirstAttribute + a);
    logit.termAFlags.assign(logit.termA.size(), 0);
    logit.termBFlags.assign(logit.termB.size(), 0);

    const Run models[] = {
        {"logistic D", "logistic",
         [&](CBXROutput &o) { return EstimateLogistic(0, calc, o, logistic, nullptr); }},
        {"Weibull D", "weibull",
         [&](CBXROutput &o) { return EstimateWeibull(nullptr, &weibull, calc, o, 0, nullptr); }},
        {"logit", "logit", [&](CBXROutput &o) { return EstimateLogit(calc, logit, o); }},
    };
    const bool haveR = std::system("command -v Rscript > /dev/null 2>&1") == 0;
    std::printf("%d double-bounded records, %d attributes, median of %d runs\n", Records,
                Attributes, runs);
    int failures = 0;
    for (const Run &m : models) {
        std::vector<double> times;
        double ours = NAN;
        bool ok = true;
        for (int i = 0; i < runs && ok; ++i) {
            CBXROutput output;
            const auto start = std::chrono::steady_clock::now();
            ok = m.estimate(output);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            ours = sheetLogLikelihood(output);
        }
        if (!ok) {
            std::printf("%-11s failed\n", m.name);
            ++failures;
            continue;
        }
        const double ms = medianOf(times);
        std::printf("%-11s ours %8.2f ms (log-likelihood %.6f)", m.name, ms, ours);
        double rLl = 0.0;
        const double r = haveR ? timeR(csv, m.rModel, runs, rLl) : 0.0;
        if (r > 0.0)
            std::printf("  R %8.2f ms (log-likelihood %.6f)  R / ours %.2f\n", r, rLl, r / ms);
        else
            std::printf("  R %s\n", haveR ? "failed" : "not installed");
    }
    std::filesystem::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
