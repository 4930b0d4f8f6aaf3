// The estimation runners on 16384 records x 60 attributes: least squares on 24 variables, the
// tobit model on 24 variables, the double-bounded Turnbull estimate and the free-answer
// statistics, each timed as the whole run (dialog answered at once, sheet written) and as its
// computation alone (the library function, the engine, the statistics), so the difference is
// the runner's own time. When Rscript is on the path it times summary(lm), AER::tobit and
// survfit on the same data.
//   bench_runners [runs]
#include "common/NumberText.h"
#include "bench/BenchServices.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "estimation/LeastSquares.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/Ols2Settings.h"
#include "estimation/Tobit.h"
#include "estimation/TobitSettings.h"
#include "estimation/Turnbull.h"
#include "estimation/TurnbullBidTable.h"
#include "estimation/TurnbullEngine.h"
#include "estimation/TurnbullOptions.h"
#include "estimation/WtpFreeCard.h"
#include "estimation/WtpStatistics.h"
#include "libs/BxrLeastSquares/BxrLeastSquares.h"
#include "libs/BxrTobit/BxrTobit.h"
#include "output/BXROutput.h"
#include "output/LibraryNameBlock.h"
#include "platform/core/DialogService.h"
#include "platform/core/MessageService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Records = 16384;
constexpr int Attributes = 60;
constexpr int Variables = 24;

// One fixed start value gives the same numbers on each start of the program. The state moves on
// with each draw, so the data of a set also depend on what was filled before it.
struct Lcg
{
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    double uniform()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The upper 53 bits are divided by 2 to the 53rd, which a double holds exactly. The result
        // is at least 0 and below 1.
        return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
    }
    double normal()
    {
        // The lower limit keeps the logarithm finite when uniform() returns 0. The declarators are
        // evaluated from left to right, so u takes the first draw and v the second, and each
        // normal number uses up two.
        const double u = std::max(uniform(), 1e-300), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
};

// Free answer: the WTP answer (censored at 0 for the tobit) and 59 quantities.
void fillFree(CBXRCalc &calc, Lcg &rng)
{
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpFree);
    // Index 0 is left to the WTP answer, so the quantity named x<a> sits at index a. The dialogs
    // and the CSV columns count on this.
    for (int a = 1; a < Attributes; ++a)
        calc.InsertAttribute(a, "x" + std::to_string(a), "", 2, 0);
    calc.SetRecordCount(Records);
    for (int r = 0; r < Records; ++r) {
        double y = 500.0;
        for (int a = 1; a < Attributes; ++a) {
            // The values have a standard deviation of 10 and one decimal: a draw of 0.1234 becomes
            // 12.34, then 12, then 1.2.
            const double x = std::round(rng.normal() * 100.0) / 10.0;
            calc.SetInputValue(a, r, x);
            // Only the first 24 quantities act on the answer. Their coefficients repeat as -8, 0,
            // 8, 16, -16 for a = 1 to 5, and the rest is there to fill the records.
            if (a <= Variables)
                y += (a % 5 - 2) * 8.0 * x;
        }
        // The variables give y a standard deviation of about 543 and the noise adds 400, together
        // about 674 around a mean of 500. So roughly 23 percent of the answers end at the limit 0,
        // which gives the tobit model censored records to work on.
        calc.SetInputValue(0, r, std::max(0.0, std::round(y + 400.0 * rng.normal())));
    }
}

void fillDouble(CBXRCalc &calc, Lcg &rng)
{
    // The three lists run in parallel: a first bid of 1000 is followed by 2000 after a yes and by
    // 500 after a no.
    const std::vector<double> first{500, 1000, 2000, 4000}, accepted{1000, 2000, 4000, 8000},
        refused{250, 500, 1000, 2000};
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpDouble);
    static_cast<CWtpDouble &>(*calc.GetWtp()).SetBids(first, accepted, refused);
    // The answer attributes are rebuilt once the format and its bids are set. The quantities then
    // start at the resulting count, while the records below write the answers to the fixed indexes
    // 0 to 3.
    calc.RebuildWtpAnswerAttributes();
    for (int a = calc.GetAttributeCount(); a < Attributes; ++a)
        calc.InsertAttribute(a, "x" + std::to_string(a), "", 2, 0);
    calc.SetRecordCount(Records);
    for (int r = 0; r < Records; ++r) {
        // The WTP is lognormal with a median of 1500. A respondent with 1800 who is asked 1000
        // says yes, is then asked 2000 and says no, so the record starts 1000, 1, 2000, 2.
        const double wtp = std::exp(std::log(1500.0) + rng.normal());
        const int i = static_cast<int>(rng.uniform() * 4) % 4;
        const bool yes1 = wtp > first[i];
        const double b2 = yes1 ? accepted[i] : refused[i];
        calc.SetInputValue(0, r, first[i]);
        calc.SetInputValue(1, r, yes1 ? 1.0 : 2.0);
        calc.SetInputValue(2, r, b2);
        calc.SetInputValue(3, r, wtp > b2 ? 1.0 : 2.0);
        for (int a = 4; a < Attributes; ++a)
            calc.SetInputValue(a, r, std::round(rng.normal() * 10.0));
    }
}

std::vector<int> explanatory()
{
    // Both regression dialogs and the collected matrix take their variables from here, so the
    // whole run and the library alone fit the same model.
    std::vector<int> v;
    for (int a = 1; a <= Variables; ++a)
        v.push_back(a);
    return v;
}

void writeCsv(const CBXRCalc &calc, const std::string &path)
{
    std::ofstream out(path);
    out << "y";
    for (int a = 1; a <= Variables; ++a)
        out << ",x" << a;
    out << "\n";
    // 17 significant digits let R read back exactly the same doubles.
    out.precision(17);
    for (int r = 0; r < Records; ++r) {
        for (int a = 0; a <= Variables; ++a) {
            double v = 0.0;
            (void)calc.GetValidValue(a, r, v);
            out << (a ? "," : "") << v;
        }
        out << "\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Text that is not a number counts as 0 and is raised to 1 run. Without an argument there are
    // 5.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Lcg rng;
    CBXRCalc freeCalc, doubleCalc;
    // Both sets draw from the same generator, so swapping the two calls would change the data of
    // both.
    fillFree(freeCalc, rng);
    fillDouble(doubleCalc, rng);
    AnsweringDialogs dialogs;
    CountingMessages messages;
    installDialogService(&dialogs);
    installMessageService(&messages);

    dialogs.fill = [](DialogRecord &r) {
        // The cast to a reference throws if the run opens a dialog with another record type, so a
        // wrong dialog cannot be answered unnoticed.
        auto &s = dynamic_cast<Ols2Settings &>(r);
        s.explained = 0;
        s.explanatory = explanatory();
        s.explanatoryFlags.assign(Variables, 0);
    };
    // Each run gets an output of its own, so sheets do not pile up from one run to the next.
    const double olsRun = timeMs(runs, [&] {
        CBXROutput output;
        CalcOls(freeCalc, output);
    });
    std::vector<std::vector<double>> values;
    // The explained attribute comes first: values[0] is y and values[1] to values[24] are the
    // variables. The matrices and the free-answer statistics below depend on this order.
    std::vector<int> attributes{0};
    for (int a : explanatory())
        attributes.push_back(a);
    const double collect
        = timeMs(runs, [&] { freeCalc.CollectValidRecords(attributes, values, false); });
    const double decimals = timeMs(runs, [&] {
        for (const auto &column : values)
            (void)MaxDecimals(column.data(), static_cast<int>(column.size()));
    });
    LibraryDataMatrix matrix;
    (void)FillRegressionMatrix(matrix, values[0], {values.begin() + 1, values.end()}, true);
    const double olsOptions[6] = {Variables + 1, 1.0, 1.0, 0, 0, 0};
    // Both library calls write to this one buffer, so whatever is needed from the least-squares
    // fit has to be read before the tobit runs.
    std::vector<double> results(201);
    const double olsLibrary = timeMs(runs, [&] {
        std::fill(results.begin(), results.end(), 0.0);
        BxrLeastSquares(matrix.data(), olsOptions, results.data());
    });

    dialogs.fill = [](DialogRecord &r) {
        auto &s = dynamic_cast<TobitSettings &>(r);
        s.explained = 0;
        s.explanatory = explanatory();
        s.explanatoryFlags.assign(Variables, 0);
    };
    const double tobitRun = timeMs(runs, [&] {
        CBXROutput output;
        RunTobit(freeCalc, output);
    });
    LibraryDataMatrix tobitMatrix;
    (void)FillRegressionMatrix(tobitMatrix, values[0], {values.begin() + 1, values.end()}, false);
    std::vector<double> initial(41, 0.0), options(41, 0.0);
    // The start values come from the least-squares results and must be copied before BxrTobit
    // overwrites them. Entries 18 to 41 go to places 2 to 25 and entry 42 goes to place 1, so with
    // place 0 there are 26 values, the number given in options[0].
    initial[0] = std::sqrt(results[10] / results[11]);
    initial[1] = results[18 + Variables];
    for (int j = 0; j < Variables; ++j)
        initial[2 + j] = results[18 + j];
    options[0] = Variables + 2;
    options[1] = 1.0;
    options[2] = 500;
    options[3] = 1.0;
    options[4] = 1.0;
    options[5] = freeCalc.GetRhoMin();
    options[6] = freeCalc.GetDinvLim();
    const std::string names = MakeLibraryNameBuffer({});
    // The process number in the name keeps two benches running at once from writing to the same
    // file.
    const std::string progress = "/tmp/bxr-bench-tobit-" + std::to_string(::getpid()) + ".txt";
    const double tobitLibrary = timeMs(runs, [&] {
        BxrTobit(progress.c_str(), static_cast<int>(progress.size()), names.data(), 1200,
                 tobitMatrix.data(), initial.data(), options.data(), results.data());
    });
    std::remove(progress.c_str());
    // The buffer holds the last run, so its status is the one tested. A failed fit ends the
    // program before a table is printed.
    if (results[0] != 0.0) {
        std::fprintf(stderr, "the tobit fit failed with status %g\n", results[0]);
        return 1;
    }
    const double tobitIterations = results[1];

    dialogs.fill = {};
    const TurnbullOptions all{1, 1, 1, 1};
    const double turnbullRun = timeMs(runs, [&] {
        CBXROutput output;
        (void)EstimateTurnbull(doubleCalc, output, all, nullptr);
    });
    // Collecting the records and building the answers happens outside the timer, so that work
    // counts as the runner's own time in the table.
    std::vector<std::vector<double>> columns;
    doubleCalc.CollectValidRecords({0, 1, 2, 3}, columns, false);
    std::vector<std::uint32_t> kinds;
    std::vector<double> lower, upper;
    BuildTurnbullAnswers(doubleCalc, columns, kinds, lower, upper);
    const std::vector<double> bids = BuildTurnbullBidList(doubleCalc);
    TurnbullEngine engine;
    const double turnbullEngine = timeMs(runs, [&] {
        int count = static_cast<int>(kinds.size());
        double ll = 0.0, aic = 0.0;
        std::array<TurnbullConfidenceRow, 3> rows;
        TurnbullMedian med;
        double sd = 0.0;
        // The three means need a finished estimate. If the engine returns another status, the time
        // covers the estimate alone.
        if (engine.TurnbullDoubleBounded(TurnbullSettings{}, bids, kinds, lower, upper, count, ll,
                                         aic)
            == TurnbullOk)
            for (int mode = 1; mode <= 3; ++mode)
                (void)engine.EstimateDoubleBoundedMean(rows, med, sd, mode);
    });

    const double freeRun = timeMs(runs, [&] {
        CBXROutput output;
        (void)EstimateWtpFreeCard(freeCalc, output, 1, 1, 1, nullptr);
    });
    // The core is the statistics of the WTP column at trims of 0, 5 and 10, computed on values
    // collected earlier.
    const double freeStatistics = timeMs(runs, [&] {
        WtpStatistics s;
        for (int trim : {0, 5, 10})
            (void)computeWtpStatistics(values[0], trim, 1.95996, s);
    });
    // The services are locals of main, so they are taken out before they go. A message box means
    // that a run did not go through as planned, and then no times are printed.
    installDialogService(nullptr);
    installMessageService(nullptr);
    if (messages.boxes != 0) {
        std::fprintf(stderr, "a run showed %d boxes\n", messages.boxes);
        return 1;
    }

    std::printf("%d records x %d attributes, median of %d runs (ms): whole run / computation"
                " alone / runner's own\n",
                Records, Attributes, runs);
    // The last column is the difference of two separate medians, not a measured time: 12.5 and 9.0
    // give 3.5. For a very short runner it can come out slightly negative.
    const auto line = [](const char *name, double run, double core) {
        std::printf("  %-36s %9.2f %9.2f %9.2f\n", name, run, core, run - core);
    };
    line("least squares, 24 variables", olsRun, olsLibrary);
    line("tobit, 24 variables", tobitRun, tobitLibrary);
    std::printf("  (collecting the 25 columns of the fit: %.2f ms; each of the two regressions"
                " collects twice)\n",
                collect);
    std::printf("  (the decimals of those columns for the statistics block: %.2f ms)\n", decimals);
    std::printf("  (the tobit fit from the least-squares start took %g iterations)\n",
                tobitIterations);
    line("Turnbull double-bounded, 3 means", turnbullRun, turnbullEngine);
    line("free answer, 3 columns", freeRun, freeStatistics);

    if (std::system("command -v Rscript > /dev/null 2>&1") != 0) {
        std::printf("Rscript not found: no comparison\n");
        return 0;
    }
    const std::string folder = "/tmp/bxr-bench-runners-" + std::to_string(::getpid());
    std::system(("mkdir -p " + folder).c_str());
    // Both regressions use the same 25 columns, so the two files have the same content.
    writeCsv(freeCalc, folder + "/ols.csv");
    writeCsv(freeCalc, folder + "/tobit.csv");
    {
        std::ofstream out(folder + "/intervals.csv");
        out << "l,u\n";
        // NA marks the open side of an interval. When both bids were refused, the one finite bound
        // is read from lower although it goes to the u column.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == TurnbullAcceptedBoth)
                out << lower[i] << ",NA\n";
            else if (kinds[i] == TurnbullRefusedBoth)
                out << "NA," << lower[i] << "\n";
            else
                out << lower[i] << "," << upper[i] << "\n";
        }
    }
    const std::string command = std::string("Rscript ") + BXR_BENCH_DIR + "/runners_r.R " + folder
                                + " " + std::to_string(runs);
    // R's lines are printed through this program's own stdout, so they stay behind the table.
    // pclose waits for R to end, and only then may the folder be removed.
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char text[256];
        while (std::fgets(text, sizeof text, pipe))
            std::printf("  R %s", text);
        ::pclose(pipe);
    }
    std::system(("rm -rf " + folder).c_str());
    return 0;
}
