/*
 * Replays recorded runs of the report runners and compares the text of the resulting sheets. The
 * one test first builds each data set a run names and saves it to a temporary folder, then sends
 * the runs by report name to one of three helpers. A helper scripts the dialog from the run's
 * fields, calls the runner, and leaves its figures in the output passed in. The script must be in
 * place before the runner is called, and the files must be saved before a comparison reads them.
 */
#include "tests/reports/ReportFixture.h"

#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/Cp932.h"
#include "reports/Chi2Test.h"
#include "reports/Chi2TestSettings.h"
#include "reports/CompareDataSets.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/CompareLikelihoodSettings.h"
#include "reports/CompareWtpTurnbullSettings.h"
#include "reports/ComparisonSamples.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "reports/MeanDifferenceTest.h"
#include "reports/PopCentralValueSettings.h"
#include "reports/PopRevise.h"
#include "reports/PopReviseSettings.h"
#include "reports/PopTotal.h"
#include "reports/TimeSeries.h"
#include "reports/TimeSeriesDialogSettings.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ResultSheet.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Every run of figure_fixtures.txt against its golden sheet; make_figure_goldens.py wrote both
// from the sheets' rules and R's numbers (figure_reference.R). Each run goes through its runner
// and a scripted dialog filled as a person would fill it; the comparisons read their data sets
// from files saved for the run.

namespace {

const std::string DataFolder = std::string(BXR_TEST_DATA_DIR) + "/reports/";

// The text has to be read to its end: an empty text or "1.5x" fails the test. The helper still
// returns, with 0.0 or the part it read, so the run goes on. from_chars does not depend on the
// locale.
double number(const std::string &text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

int integer(const std::string &text)
{
    return static_cast<int>(number(text));
}

std::vector<std::string> split(const std::string &text, char separator)
{
    // Empty pieces are kept, so fields keep their positions: "a||b" gives three pieces and an
    // empty text gives one. As a result, numbers("") reports a failure instead of returning an
    // empty list.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<double> numbers(const std::string &list)
{
    std::vector<double> out;
    for (const std::string &item : split(list, ','))
        out.push_back(number(item));
    return out;
}

// "codes:1/2,3" or "ranges:lower,upper,lower kind,upper kind/..." into the survey classes and
// "0/1,2" into the population classes.
void fillDivision(Chi2TestSettings &s, const ReportRun &run)
{
    // "codes:1/2,3" gives two classes, one with code 1 and one with codes 2 and 3. Without a
    // colon, npos + 1 wraps to 0 and the whole text is read as codes.
    const std::string spec = run.get("classes");
    const std::size_t colon = spec.find(':');
    const bool ranges = spec.substr(0, colon) == "ranges";
    const std::vector<std::string> classes = split(spec.substr(colon + 1), '/');
    const std::vector<std::string> populations = split(run.get("population"), '/');
    // Both lists are read by the same i below, so they need equal lengths. A failed ASSERT leaves
    // this helper alone, and the caller carries on.
    ASSERT_EQ(classes.size(), populations.size());
    // The attribute comes first because setting it replaces the survey classes; the count follows
    // so that there are slots to fill.
    s.division.SetAttribute(s.attribute);
    s.classCount = static_cast<int>(classes.size());
    s.division.SetClassCount(s.classCount);
    for (int i = 0; i < s.classCount; ++i) {
        const std::vector<double> p = numbers(classes[static_cast<std::size_t>(i)]);
        if (ranges) {
            s.division.SetClassAt(i, std::make_unique<CDivisionValue>(p.at(0), p.at(1),
                                                                      static_cast<int>(p.at(2)),
                                                                      static_cast<int>(p.at(3))));
        } else {
            auto codes = std::make_unique<CDivisionCode>();
            for (const double code : p)
                codes->AddCode(code);
            s.division.SetClassAt(i, std::move(codes));
        }
        auto indexes = std::make_unique<CDivisionCode>();
        for (const double index : numbers(populations[static_cast<std::size_t>(i)]))
            indexes->AddCode(index);
        s.division.SetPopulationClassAt(i, std::move(indexes));
    }
}

const CPopulation *statisticNamed(const CBXRCalc &dataSet, const std::string &name)
{
    for (int i = 0; i < dataSet.GetPopulationCount(); ++i) {
        // Names are compared as the stored bytes and converted from CP932 just for the failure
        // message. The first match wins; an unknown name fails the test and gives null.
        if (dataSet.GetPopulation(i)->GetName() == name)
            return dataSet.GetPopulation(i);
    }
    ADD_FAILURE() << "no statistic " << cp932ToUtf8Lossy(name);
    return nullptr;
}

// {value, deviation} of "v,s", or null for "none".
const double *estimateOf(const ReportRun &run, double (&pair)[2])
{
    // The result points into the caller's pair, which has to outlive the calculation that reads
    // it. Null tells the runner that no estimate is handed over.
    const std::string text = run.get("estimate");
    if (text.empty() || text == "none")
        return nullptr;
    const std::vector<double> p = numbers(text);
    pair[0] = p.at(0);
    pair[1] = p.at(1);
    return pair;
}

// The value and deviation the run types; without them the edits keep what they started with.
void typeValues(const ReportRun &run, double &value, double &deviation)
{
    if (!run.get("value").empty())
        value = number(run.get("value"));
    if (!run.get("sd").empty())
        deviation = number(run.get("sd"));
}

void fillComparedFiles(CompareDatasetSettings &s, const ReportRun &run, const TempFolder &files)
{
    s.path1 = files.file(run.dataSet + ".bxr");
    s.path2 = files.file(run.get("second") + ".bxr");
    s.fileText1 = s.path1;
    s.fileText2 = s.path2;
    s.attributeName1 = run.get("attr1");
    s.attributeName2 = run.get("attr2");
    s.significanceIndex = integer(run.get("level"));
}

void runGoodnessOfFit(const ReportRun &run, CBXRCalc &dataSet, CBXROutput &output)
{
    // This report skips dialog and calculation: statistic, degrees of freedom and p-value come
    // from the run, so what is compared is the writing of the figures.
    if (run.report == "fitresult") {
        GoodnessOfFitStatistic statistic;
        statistic.possible = true;
        statistic.statistic = number(run.get("statistic"));
        statistic.degreesOfFreedom = integer(run.get("df"));
        statistic.lowExpected = run.get("low") == "1";
        // The run gives the level as an index, 1 meaning 0.05, so it has to lie between 0 and 2.
        const double levels[] = {0.01, 0.05, 0.1};
        int row = 1;
        WriteGoodnessOfFitFigures(output, row, levels[integer(run.get("level"))], statistic,
                                  number(run.get("p")));
        return;
    }
    ScriptedDialogService dialogs;
    // The script is queued now and filled in when the runner opens its dialog. It captures by
    // reference, so the runner must be called while this function's arguments are alive.
    dialogs.pressOk(IddChi2Test, [&](DialogRecord &record) {
        auto *s = recordAs<Chi2TestSettings>(record);
        ASSERT_NE(s, nullptr);
        s->attribute = dataSet.GetAttribute(dataSet.FindAttributeIndex(run.get("attribute")));
        s->population = statisticNamed(dataSet, run.get("statistic"));
        s->significanceIndex = integer(run.get("level"));
        fillDivision(*s, run);
    });
    CalcChi2Test(dataSet, output);
}

void runPopulationFigure(const ReportRun &run, CBXRCalc &dataSet, CBXROutput &output)
{
    ScriptedDialogService dialogs;
    // An empty mode counts as 0. In mode 1 the total and time series reports get no scripted
    // dialog and are left with the estimate passed in.
    const int mode = integer(run.get("mode").empty() ? "0" : run.get("mode"));
    double pair[2] = {0.0, 0.0};
    const double *estimate = estimateOf(run, pair);
    if (run.report == "revise") {
        dialogs.pressOk(IddPopRevise, [&](DialogRecord &record) {
            auto *s = recordAs<PopReviseSettings>(record);
            ASSERT_NE(s, nullptr);
            s->memo = run.get("memo");
            s->confidenceIndex = integer(run.get("level"));
            // A bar separates rows and a colon their fields: "10:500:-" gives frequency 10, value
            // 500 and deviation 0, the dash standing for no deviation.
            for (const std::string &row : split(run.get("rows"), '|')) {
                const std::vector<std::string> f = split(row, ':');
                s->frequencies.push_back(number(f.at(0)));
                s->wtpValues.push_back(number(f.at(1)));
                s->standardDeviations.push_back(f.at(2) == "-" ? 0.0 : number(f.at(2)));
            }
            s->classCount = static_cast<int>(s->frequencies.size());
        });
        CalcPopRevise(dataSet, output);
    } else if (run.report == "total") {
        if (mode != 1)
            dialogs.pressOk(IddPopCentralValue, [&](DialogRecord &record) {
                auto *s = recordAs<PopCentralValueSettings>(record);
                ASSERT_NE(s, nullptr);
                s->populationSize = integer(run.get("size"));
                typeValues(run, s->wtpValue, s->standardDeviation);
                s->confidenceIndex = integer(run.get("level"));
            });
        CalcPopTotal(dataSet, output, mode, estimate);
    } else {
        if (mode != 1)
            dialogs.pressOk(IddTimeSeries, [&](DialogRecord &record) {
                auto *s = recordAs<TimeSeriesDialogSettings>(record);
                ASSERT_NE(s, nullptr);
                s->timingIndex = integer(run.get("timing"));
                s->discountRatePercent = number(run.get("rate"));
                typeValues(run, s->wtpValue, s->standardDeviation);
                s->confidenceIndex = integer(run.get("level"));
            });
        RunTimeSeries(dataSet, output, mode, estimate);
    }
}

void runComparison(const ReportRun &run, CBXRCalc &dataSet, CBXROutput &output,
                   const TempFolder &files)
{
    ScriptedDialogService dialogs;
    CBXROutput check;
    if (run.report == "meansheet") {
        // The settings are built directly, without a dialog, so that the sheet can be written from
        // the run's own results. The samples still come from the two saved files.
        CompareDatasetSettings s(&dataSet, &output, &check,
                                 CompareDatasetSettings::Test::MeanDifference);
        fillComparedFiles(s, run, files);
        ComparisonSamples samples;
        ASSERT_TRUE(PrepareComparisonSamples(s, samples));
        // Six zeros come first and the run's numbers follow, so a total of 18 requires 12 from the
        // run. The size is checked because the pointer passed on carries no length.
        std::vector<double> results(6, 0.0);
        for (const double e : numbers(run.get("results")))
            results.push_back(e);
        ASSERT_EQ(results.size(), 18u);
        WriteMeanDifferenceSheet(output, s, samples, results.data());
        return;
    }
    // kind selects the comparison: 0 for mean, 1 for utest, 2 for likelihood and 3 for what
    // remains. It has to fit the dialog scripted in the same branch.
    int kind = 0;
    if (run.report == "mean" || run.report == "utest") {
        kind = run.report == "mean" ? 0 : 1;
        dialogs.pressOk(IddCompareDataset, [&](DialogRecord &record) {
            auto *s = recordAs<CompareDatasetSettings>(record);
            ASSERT_NE(s, nullptr);
            fillComparedFiles(*s, run, files);
        });
    } else if (run.report == "likelihood") {
        kind = 2;
        dialogs.pressOk(IddCompareLikelihood, [&](DialogRecord &record) {
            auto *s = recordAs<CompareLikelihoodSettings>(record);
            ASSERT_NE(s, nullptr);
            s->variables1 = run.get("k1");
            s->variables2 = run.get("k2");
            s->variablesMerged = run.get("km");
            s->logLikelihood1 = run.get("l1");
            s->logLikelihood2 = run.get("l2");
            s->logLikelihoodMerged = run.get("lm");
            s->significanceIndex = integer(run.get("level"));
        });
    } else {
        kind = 3;
        dialogs.pressOk(IddCompareWtpTurnbull, [&](DialogRecord &record) {
            auto *s = recordAs<CompareWtpTurnbullSettings>(record);
            ASSERT_NE(s, nullptr);
            s->mean1 = run.get("m1");
            s->mean2 = run.get("m2");
            s->deviation1 = run.get("s1");
            s->deviation2 = run.get("s2");
            s->kind1 = run.get("kind1");
            s->kind2 = run.get("kind2");
            s->significanceIndex = integer(run.get("level"));
        });
    }
    EXPECT_TRUE(CompareDataSets(dataSet, output, &check, kind));
    EXPECT_EQ(dialogs.refusals(), 0);
}

TEST(FigureGoldens, EveryRunGivesItsGoldenSheet)
{
    GatewayTestEnvironment environment;
    // The clock has to live as long as the loop; a fixed time keeps text that depends on it equal
    // from run to run.
    FixedClock clock{2024, 2, 1, 9, 30, 15};
    const ReportFixture fixture(DataFolder + "figure_fixtures.txt");
    const auto goldens = readGoldenSections(DataFolder + "figure_goldens.txt");
    ASSERT_FALSE(fixture.runs().empty());
    // The compared data sets as files, as the comparisons read them.
    TempFolder files;
    ASSERT_FALSE(files.path().empty());
    // Each data set built once: a data set writes the profile when it is made, which costs.
    std::map<std::string, std::unique_ptr<CBXRCalc>> built;
    for (const ReportRun &run : fixture.runs()) {
        for (const std::string &name : {run.dataSet, run.get("second")}) {
            // A run with one data set leaves "second" empty, and a name met before is already
            // built and saved.
            if (name.empty() || built.count(name) != 0)
                continue;
            built[name] = fixture.build(name);
            ASSERT_EQ(built[name]->Save(files.file(name + ".bxr")), 0) << name;
        }
    }
    // A report in neither set is treated as a comparison, so a new report for the first two
    // helpers must be entered here.
    const std::set<std::string> fits = {"goodness", "fitresult"};
    const std::set<std::string> figures = {"revise", "total", "timeseries"};
    for (const ReportRun &run : fixture.runs()) {
        SCOPED_TRACE(run.golden);
        const auto golden = goldens.find(run.golden);
        ASSERT_NE(golden, goldens.end());
        // Runs naming the same data set share one object, so a change made by a runner would carry
        // into later runs. The output is new for each run.
        CBXRCalc *dataSet = built.at(run.dataSet).get();
        CBXROutput output;
        {
            ScriptedMessageService messages;
            if (fits.count(run.report))
                runGoodnessOfFit(run, *dataSet, output);
            else if (figures.count(run.report))
                runPopulationFigure(run, *dataSet, output);
            else
                runComparison(run, *dataSet, output, files);
        }
        // An empty difference means equal sheets. EXPECT lets the remaining runs go on after a
        // mismatch.
        const std::string difference = compareSheets(golden->second, resultSheetText(output));
        EXPECT_TRUE(difference.empty()) << difference;
    }
}

} // namespace
