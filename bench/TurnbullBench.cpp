// Times the double-bounded Turnbull engine on 16384 answers with 20 distinct bids and, when R is
// installed, survival::survfit(Surv(l, u, type = "interval2") ~ 1) on the same intervals.
// Usage: bench_turnbull [path of turnbull_survfit.R]

#include "estimation/TurnbullEngine.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Survey
{
    std::vector<double> bids; // with the leading 0
    std::vector<std::uint32_t> kinds;
    std::vector<double> lower;
    std::vector<double> upper;
};

Survey makeSurvey(int count)
{
    Survey s;
    s.bids.push_back(0.0);
    for (int i = 0; i < 20; ++i)
        s.bids.push_back(std::round(100.0 * std::pow(1.25, i)));
    std::mt19937_64 random(20240101);
    std::lognormal_distribution<double> wtp(6.5, 1.0);
    std::uniform_int_distribution<int> first(2, 19); // a higher and a lower second bid exist
    for (int i = 0; i < count; ++i) {
        const double w = wtp(random);
        const int f = first(random);
        const double b1 = s.bids[static_cast<size_t>(f)];
        if (w > b1) {
            const double b2 = s.bids[static_cast<size_t>(f) + 1];
            s.kinds.push_back(w > b2 ? TurnbullAcceptedBoth : TurnbullMixed);
            s.lower.push_back(w > b2 ? b2 : b1);
            s.upper.push_back(w > b2 ? 0.0 : b2);
        } else {
            const double b2 = s.bids[static_cast<size_t>(f) - 1];
            s.kinds.push_back(w <= b2 ? TurnbullRefusedBoth : TurnbullMixed);
            s.lower.push_back(b2);
            s.upper.push_back(w <= b2 ? 0.0 : b1);
        }
    }
    return s;
}

std::string csvNumber(double v)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

int main(int argc, char **argv)
{
    std::cout << std::setprecision(12);
    const Survey survey = makeSurvey(TurnbullEngine::RecordCapacity);
    auto engine = std::make_unique<TurnbullEngine>();
    TurnbullSettings settings;
    settings.iterationLimit = 100000;

    int code = 0;
    int used = 0;
    double logLikelihood = 0.0;
    double aic = 0.0;
    std::vector<double> seconds;
    for (int run = 0; run < 7; ++run) {
        const auto start = std::chrono::steady_clock::now();
        used = static_cast<int>(survey.kinds.size());
        code = engine->TurnbullDoubleBounded(settings, survey.bids, survey.kinds, survey.lower,
                                             survey.upper, used, logLikelihood, aic);
        for (int mode = 1; mode <= 3 && code == TurnbullOk; ++mode) {
            std::array<TurnbullConfidenceRow, 3> rows;
            TurnbullMedian median;
            double sd = 0.0;
            (void)engine->EstimateDoubleBoundedMean(rows, median, sd, mode);
        }
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    std::cout << "records " << survey.kinds.size() << ", bids " << survey.bids.size() - 1
              << ", code " << code << ", used " << used << ", updates " << engine->updateCount()
              << ", intervals " << engine->bidCount() << ", log-likelihood " << logLikelihood
              << "\n";
    std::cout << "engine_seconds " << seconds[seconds.size() / 2] << " (median of "
              << seconds.size() << " runs, engine and three means)\n";

    const std::string script = argc > 1 ? argv[1] : "bench/turnbull_survfit.R";
    if (std::system("command -v Rscript >/dev/null 2>&1") != 0) {
        std::cout << "Rscript not found: survfit not timed\n";
        return code == TurnbullOk ? 0 : 1;
    }
    const std::string csv = "/tmp/bxr_bench_turnbull_" + std::to_string(::getpid()) + ".csv";
    {
        std::ofstream out(csv);
        out << "l,u\n";
        for (size_t i = 0; i < survey.kinds.size(); ++i) {
            if (survey.kinds[i] == TurnbullAcceptedBoth)
                out << csvNumber(survey.lower[i]) << ",NA\n";
            else if (survey.kinds[i] == TurnbullRefusedBoth)
                out << "NA," << csvNumber(survey.lower[i]) << "\n";
            else
                out << csvNumber(survey.lower[i]) << "," << csvNumber(survey.upper[i]) << "\n";
        }
    }
    // Converge tightly before comparing the masses with survfit's.
    TurnbullSettings tight = settings;
    tight.convergenceThreshold = 1e-24;
    used = static_cast<int>(survey.kinds.size());
    const int tightCode = engine->TurnbullDoubleBounded(
        tight, survey.bids, survey.kinds, survey.lower, survey.upper, used, logLikelihood, aic);
    std::cout << "tight run (TnblEps 1e-24): code " << tightCode << ", updates "
              << engine->updateCount() << ", log-likelihood " << logLikelihood << "\n";
    std::string command = "Rscript " + script + " " + csv;
    for (int k = 1; k < engine->bidCount(); ++k)
        command += " " + csvNumber(engine->bid(k));
    std::FILE *pipe = ::popen(command.c_str(), "r");
    std::string output;
    if (pipe != nullptr) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        ::pclose(pipe);
    }
    std::remove(csv.c_str());
    std::cout << output;
    const size_t at = output.find("survfit_survival");
    if (at != std::string::npos) {
        std::istringstream values(output.substr(at + 16));
        double largest = 0.0;
        double s = 0.0;
        for (int k = 1; k < engine->bidCount() && values >> s; ++k)
            largest = std::max(largest, std::fabs(s - (1.0 - engine->cumulative(k))));
        std::cout << "largest |survfit survival - (1 - F)| at the bids: " << std::setprecision(3)
                  << largest << "\n";
    }
    return code == TurnbullOk ? 0 : 1;
}
