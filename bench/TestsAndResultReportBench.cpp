// The statistical reports on two data sets of 16384 records x 60 attributes: the mean-difference
// and U tests of two data-set files (both loads included, as the comparison reads its files
// again), the goodness-of-fit test with 20 classes, and the automatic result report (mode 1) per
// answer format, each output rendered into the output workbook by the output view's logic and
// its graphs painted offscreen. When Rscript is on the path it times t.test, wilcox.test and
// chisq.test on the same samples and counts. Run offscreen:
//   QT_QPA_PLATFORM=offscreen bench_tests_result_report [runs]
#include "bench/BenchServices.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "output/BXROutput.h"
#include "output/OutputGraphWindow.h"
#include "output/OutputViewCore.h"
#include "output/WorkbookControl.h"
#include "platform/core/DialogService.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtDrawingContext.h"
#include "reports/Chi2Test.h"
#include "reports/Chi2TestSettings.h"
#include "reports/CompareDataSets.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "reports/ResultReport.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Records = 16384;
constexpr int Attributes = 60;
constexpr int FitClasses = 20;

// A fixed stream of uniform and normal numbers (64-bit linear congruential, Box-Muller).
class Numbers
{
public:
    explicit Numbers(std::uint64_t seed)
        : m_state(seed)
    {}
    double uniform()
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift leaves 53 bits, so the quotient is exact and lies from 0 up to, but not
        // including, 1.
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }
    double normal()
    {
        // The limit keeps the logarithm finite for a draw of 0. Drawing u in its own statement
        // fixes the order of the two draws, which keeps the stream the same with each compiler.
        const double u = std::max(uniform(), 1e-300);
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * uniform());
    }

private:
    // One object serves all data sets in turn, so the values of each set depend on how many
    // numbers were drawn before it.
    std::uint64_t m_state;
};

// Takes the graphs as the graph window does and drops them.
class DroppingGraphWindow : public OutputGraphWindow
{
public:
    void SetGraphs(CBXROutput &output) override
    {
        // The output hands its bitmaps over to this local vector, which frees them at the end of
        // the call. The count adds up over calls and ClearGraphs does not reset it, so a new
        // window is needed for each run to be counted.
        std::vector<std::unique_ptr<CBXRBitmap>> taken;
        output.TransferBitmaps(taken);
        graphs += static_cast<int>(taken.size());
    }
    void ClearGraphs() override {}
    bool isShown() const override { return true; }
    void setShown(bool) override {}
    int graphs = 0;
};

// The WTP answer attributes of the format, then quantities x<k> up to 60 attributes, 16384
// records; a yearly payment over 10 years and a population, so that every report step runs.
void fillDataSet(CBXRCalc &calc, int type, Numbers &numbers, double shift)
{
    // The accepted and refused lists below match this one by index, with twice and half the bid:
    // 1000 leads to 2000 or to 500.
    const std::vector<double> bids{500, 1000, 2000, 4000, 8000};
    calc.NewDataSet();
    calc.SetWtpType(type);
    const std::vector<double> accepted{1000, 2000, 4000, 8000, 16000};
    const std::vector<double> refused{250, 500, 1000, 2000, 4000};
    // The unchecked casts are valid only because SetWtpType has already chosen the format. The
    // double-bounded format needs three bid lists, the other bid formats one and the free answer
    // none.
    if (type == CBXRCalc::WtpDouble)
        static_cast<CWtpDouble &>(*calc.GetWtp()).SetBids(bids, accepted, refused);
    else if (type != CBXRCalc::WtpFree)
        static_cast<CWtpCard &>(*calc.GetWtp()).SetBids(bids);
    if (type != CBXRCalc::WtpFree)
        calc.RebuildWtpAnswerAttributes();
    // The quantities start behind the answer attributes and are named after their index. So x1,
    // which the tests use, exists only in formats with no more than one answer attribute.
    const int answers = calc.GetAttributeCount();
    for (int a = answers; a < Attributes; ++a)
        calc.InsertAttribute(a, "x" + std::to_string(a), "円", CPersonalAttribute::Quantity, 0);
    calc.SetRecordCount(Records);
    calc.SetPaymentYearly(10);
    calc.SetPopulationSize(250000);
    for (int r = 0; r < Records; ++r) {
        // The WTP is lognormal with a median of 1500 + shift.
        const double wtp = std::exp(std::log(1500.0 + shift) + 0.8 * numbers.normal());
        const std::size_t b = static_cast<std::size_t>(numbers.uniform() * 5) % 5;
        const double bid = bids[b];
        // On the card the answer is the first bid not below the WTP, so 1700 gives 2000. The
        // search stops before the last bid, so the result can always be read: 9000 gives 8000.
        if (type == CBXRCalc::WtpFree)
            calc.SetInputValue(0, r, std::round(wtp));
        else if (type == CBXRCalc::WtpCard)
            calc.SetInputValue(0, r, *std::lower_bound(bids.begin(), bids.end() - 1, wtp));
        else {
            calc.SetInputValue(0, r, bid);
            calc.SetInputValue(1, r, wtp > bid ? 1.0 : 2.0);
        }
        if (type == CBXRCalc::WtpDouble) {
            // The second bid follows from the first answer: a WTP of 1800 accepts 1000 and then
            // refuses 2000, which is stored as 1000, 1, 2000, 2.
            const double second = wtp > bid ? accepted[b] : refused[b];
            calc.SetInputValue(2, r, second);
            calc.SetInputValue(3, r, wtp > second ? 1.0 : 2.0);
        }
        // The quantities have a mean of 50 + shift / 100, a standard deviation of 10 and one
        // decimal. A shift of 60 moves the mean to 50.6, the small difference the two-sample tests
        // have to find.
        for (int a = answers; a < Attributes; ++a)
            calc.SetInputValue(
                a, r, std::round((50.0 + shift / 100.0 + 10.0 * numbers.normal()) * 10.0) / 10.0);
    }
}

// A population statistic of 20 classes and the matching 20 ranges of x<first quantity>.
void fitOf(CBXRCalc &calc, Chi2TestSettings &s)
{
    const int attribute = calc.FindAttributeIndex("x1");
    // This function is called for each timed run and once more for R. The test keeps a second call
    // from adding another population.
    if (calc.GetPopulationCount() == 0) {
        // The class sizes follow a bell curve centred between the tenth and the eleventh class:
        // about 60 for k = 0 and about 992 for k = 9.
        calc.AddPopulation("構成", "人", "統計", "");
        for (int k = 0; k < FitClasses; ++k)
            calc.GetPopulation(0)->AddClass("階級" + std::to_string(k + 1),
                                            1000.0 * std::exp(-0.5 * std::pow((k - 9.5) / 4.0, 2)));
    }
    // The settings only point to the attribute and the population inside calc, so calc has to
    // outlive them.
    s.attribute = calc.GetAttribute(attribute);
    s.population = calc.GetPopulation(0);
    s.division.SetAttribute(s.attribute);
    s.classCount = FitClasses;
    s.division.SetClassCount(FitClasses);
    for (int k = 0; k < FitClasses; ++k) {
        // The classes are 3 wide and run from 20 to 80, three standard deviations to each side of
        // the mean of x1. The first covers 20 to 23 and the last 77 to 80, and only the two outer
        // ends take None.
        const double lower = 20.0 + 3.0 * k;
        s.division.SetClassAt(k, std::make_unique<CDivisionValue>(
                                     lower, lower + 3.0, k == 0 ? CDivisionValue::None : 0,
                                     k == FitClasses - 1 ? CDivisionValue::None : 1));
        // Class k of the attribute is compared with class k of the population, one to one.
        auto index = std::make_unique<CDivisionCode>(k);
        s.division.SetPopulationClassAt(k, std::move(index));
    }
}

// The name has to belong to an attribute of the data set, since the index found is passed straight
// on.
std::vector<double> valuesOf(const CBXRCalc &calc, const std::string &name)
{
    std::vector<double> out;
    calc.CollectValues(calc.FindAttributeIndex(name), out, false);
    return out;
}

void writeColumn(const std::string &path, const std::vector<double> &values)
{
    std::ofstream out(path);
    out.precision(17);
    for (const double v : values)
        out << v << "\n";
}

} // namespace

int main(int argc, char **argv)
{
    // The profile and the progress files of the runs stay in a folder of the run's own.
    const std::string folder = "/tmp/bxr_reports_bench_" + std::to_string(::getpid());
    std::system(("mkdir -p " + folder).c_str());
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    // This entry points the documents folder at the run's folder. The stream is a temporary that
    // closes at the end of the statement, so the file is complete before the application object is
    // created.
    std::ofstream(folder + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << folder << "\"\n";
    QGuiApplication application(argc, argv);
    installFontSubstitutions();
    QtDrawingContextFactory drawing;
    // The factory has to be in place before the first report, since the graphs are painted through
    // it. It is a local of main and so outlives all the runs.
    installDrawingContextFactory(&drawing);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    AnsweringDialogs dialogs;
    CountingMessages messages;
    installDialogService(&dialogs);
    installMessageService(&messages);

    Numbers numbers(0x2545F4914F6CDD1Dull);
    CBXRCalc first;
    CBXRCalc second;
    // The sets differ in the shift and, as both draw from one stream, also in their random
    // numbers, so they are two independent samples.
    fillDataSet(first, CBXRCalc::WtpFree, numbers, 0.0);
    fillDataSet(second, CBXRCalc::WtpFree, numbers, 60.0);
    const std::string path1 = folder + "/first.bxr";
    const std::string path2 = folder + "/second.bxr";
    // Save returns 0 on success. Both comparisons and the load timing read these files, so there
    // is nothing to measure without them.
    if (first.Save(path1) != 0 || second.Save(path2) != 0) {
        std::fprintf(stderr, "the data sets could not be saved in %s\n", folder.c_str());
        return 1;
    }

    std::printf("%d records x %d attributes, median of %d runs (ms)\n", Records, Attributes, runs);
    dialogs.fill = [&](DialogRecord &record) {
        auto &s = dynamic_cast<CompareDatasetSettings &>(record);
        s.path1 = s.fileText1 = path1;
        s.path2 = s.fileText2 = path2;
        s.attributeName1 = s.attributeName2 = "x1";
    };
    const char *const comparisons[] = {"mean-difference test", "Mann-Whitney U test"};
    // The kind passed to CompareDataSets is also the index of the label: 0 for the mean
    // difference, 1 for the U test.
    for (int kind = 0; kind < 2; ++kind) {
        const double ms = timeMs(runs, [&] {
            CBXROutput output;
            CBXROutput check;
            CompareDataSets(first, output, &check, kind);
        });
        std::printf("  %-44s %9.1f\n", comparisons[kind], ms);
    }

    // Each run loads into two new data sets. The result is the share to take off the two
    // comparison times above to get the tests themselves.
    const double loads = timeMs(runs, [&] {
        CBXRCalc a;
        CBXRCalc b;
        (void)a.Load(path1);
        (void)b.Load(path2);
    });
    std::printf("  %-44s %9.1f\n", "of which the two loads", loads);

    // The fitting is set up inside the timed run, as the answer to the dialog. Only the first run
    // also has to add the population.
    dialogs.fill
        = [&](DialogRecord &record) { fitOf(first, dynamic_cast<Chi2TestSettings &>(record)); };
    const double fit = timeMs(runs, [&] {
        CBXROutput output;
        CalcChi2Test(first, output);
    });
    std::printf("  %-44s %9.1f\n", "goodness of fit, 20 classes", fit);

    dialogs.fill = nullptr;
    // The method goes to RunAutoExecute as it is. The formats without a choice of model carry -1,
    // the others 0 to 2 in the order Turnbull, Weibull, logistic.
    struct Report
    {
        const char *name;
        int type;
        int method;
    };
    const Report reports[] = {{"result report, free answer", CBXRCalc::WtpFree, -1},
                              {"result report, payment card", CBXRCalc::WtpCard, -1},
                              {"result report, single-bounded, Turnbull", CBXRCalc::WtpSingle, 0},
                              {"result report, single-bounded, Weibull", CBXRCalc::WtpSingle, 1},
                              {"result report, single-bounded, logistic", CBXRCalc::WtpSingle, 2},
                              {"result report, double-bounded, Turnbull", CBXRCalc::WtpDouble, 0},
                              {"result report, double-bounded, Weibull", CBXRCalc::WtpDouble, 1},
                              {"result report, double-bounded, logistic", CBXRCalc::WtpDouble, 2}};
    for (const Report &report : reports) {
        // The data set is filled once per report, outside the timer. The stream runs on, so two
        // reports of the same format still work on different records.
        CBXRCalc calc;
        fillDataSet(calc, report.type, numbers, 0.0);
        int sheets = 0;
        int graphs = 0;
        const double ms = timeMs(runs, [&] {
            // The workbook, view and window are new in each run, so the sheet and graph counts
            // printed below are those of the last run and not a sum.
            WorkbookControl book;
            OutputViewCore view(book);
            DroppingGraphWindow window;
            view.setGraphWindow(&window);
            RunAutoExecute(calc, view, 1, report.method, 0);
            sheets = view.GetListItemCount();
            graphs = window.graphs;
        });
        std::printf("  %-44s %9.1f  (%d sheets, %d graphs)\n", report.name, ms, sheets, graphs);
    }
    // Boxes are only reported here: the comparison with R still follows and the exit status stays
    // 0.
    if (messages.boxes != 0)
        std::fprintf(stderr, "the runs showed %d boxes\n", messages.boxes);

    if (std::system("command -v Rscript > /dev/null 2>&1") != 0) {
        std::printf("Rscript not found: no comparison\n");
    } else {
        writeColumn(folder + "/x.txt", valuesOf(first, "x1"));
        writeColumn(folder + "/y.txt", valuesOf(second, "x1"));
        CBXROutput output;
        // The population is already there from the timed runs, so this call only sets the same 20
        // classes again.
        Chi2TestSettings settings(&first);
        fitOf(first, settings);
        // R gets the counts from CountGoodnessOfFit and not the raw values, so its time covers the
        // test without the sorting into classes.
        const GoodnessOfFitCounts counts = CountGoodnessOfFit(
            first, *settings.attribute, *settings.population, settings.division);
        std::vector<double> observed(counts.observed.begin(), counts.observed.end());
        writeColumn(folder + "/observed.txt", observed);
        writeColumn(folder + "/expected.txt", counts.expectedFrom);
        const std::string command = std::string("Rscript ") + BXR_BENCH_DIR
                                    + "/tests_result_report_r.R " + folder + " "
                                    + std::to_string(runs);
        if (FILE *pipe = ::popen(command.c_str(), "r")) {
            char text[256];
            while (std::fgets(text, sizeof text, pipe))
                std::printf("  R %s", text);
            ::pclose(pipe);
        }
    }
    // This comes last because the R script reads its samples from the folder, and pclose has
    // waited for it to end.
    std::system(("rm -rf " + folder).c_str());
    return 0;
}
