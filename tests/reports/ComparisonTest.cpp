/*
 * Puts the comparisons of two data sets through their paces without windows. A scripted dialog
 * service stands in for the user and fills the settings record, a scripted message service names
 * the warning to come, and the figures are read back from the output by column and row. Tests of
 * the entry go through CompareDataSets with a kind from 0 to 3; others fill a settings record or
 * the samples themselves and call the computing or writing function directly. The ranking tests
 * need no document, dialog or library.
 */
#include "dataset/BXRCalc.h"
#include "estimation/LibraryGateway.h"
#include "output/BXROutput.h"
#include "reports/CompareDataSets.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/CompareLikelihoodSettings.h"
#include "reports/CompareWtpTurnbullSettings.h"
#include "reports/ComparisonSamples.h"
#include "reports/LikelihoodRatioTest.h"
#include "reports/MannWhitneyTest.h"
#include "reports/MeanDifferenceTest.h"
#include "reports/TurnbullMeanComparison.h"
#include "res/DialogIds.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The comparisons of two data sets: their entry's outcomes by kind, the mended failures, and the
// U test's ranking, which the golden sheets cannot show one by one.

namespace {

// Indexed by kind, in step with Templates. Kinds 0 and 1 open the same dialog template, so the
// title is what tells them apart here.
const char *const Titles[] = {
    "データセットの比較-平均値の差の検定",
    "データセットの比較-マン・ウィトニーのU検定",
    "データセットの比較-尤度比検定",
    "データセットの比較-二肢選択式(ターンブル法)の支払意思額平均値の比較",
};
const unsigned Templates[]
    = {IddCompareDataset, IddCompareDataset, IddCompareLikelihood, IddCompareWtpTurnbull};

// A cell of the output at (col, row), null when there is none.
const CBXROutputObj *cellAt(const CBXROutput &output, int col, int row)
{
    // Scans the whole list and keeps the last match, so where two objects share a position the
    // later one counts. Borders are passed over, as one at the same position would otherwise be
    // taken for the cell's content.
    const CBXROutputObj *found = nullptr;
    for (int i = 0; i < output.GetObjectCount(); ++i) {
        const CBXROutputObj *o = output.GetAt(i);
        if (dynamic_cast<const CBXROutputBorder *>(o) == nullptr && o->GetCol() == col
            && o->GetRow() == row)
            found = o;
    }
    return found;
}

double numberAt(const CBXROutput &output, int col, int row)
{
    // The cast gives null both for a missing cell and for one that holds no double, for example
    // text. Either way the test fails here, and the NaN returned also fails the caller's
    // comparison instead of ending the run on a null pointer.
    const auto *cell = dynamic_cast<const CBXROutputDouble *>(cellAt(output, col, row));
    EXPECT_NE(cell, nullptr) << "no number at " << col << ", " << row;
    return cell != nullptr ? cell->GetValue() : std::nan("");
}

std::string textAt(const CBXROutput &output, int col, int row)
{
    // Unlike numberAt this raises no failure of its own: a missing or non-text cell reads as an
    // empty string, and the caller's comparison with the expected text fails.
    const auto *cell = dynamic_cast<const CBXROutputText *>(cellAt(output, col, row));
    return cell != nullptr ? cell->GetText() : std::string();
}

// Gives each test its own document, a folder for the data set files it saves, and a second folder
// that stays empty. Pointing the library folder at the empty one makes loading a library fail on
// purpose.
class Comparison : public testing::Test
{
protected:
    Comparison()
    {
        m_folder = m_environment.root() / "files";
        std::filesystem::create_directories(m_folder);
        m_empty = m_environment.root() / "nolibs";
        std::filesystem::create_directories(m_empty);
    }

    // A data set file of one quantity attribute 金額 with the values.
    std::string saveValues(const std::string &name, const std::vector<double> &values)
    {
        // Builds the file through the real Save, so that the comparison reads it back as it would
        // a user's file. The attribute and the record count come first because the values are
        // stored by attribute and record index.
        CBXRCalc calc;
        calc.Reset();
        calc.InsertAttribute(0, "金額", "円", CPersonalAttribute::Quantity, 0);
        calc.SetRecordCount(static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            calc.SetInputValue(0, static_cast<int>(i), values[i]);
        const std::string path = (m_folder / name).string();
        EXPECT_EQ(calc.Save(path), 0);
        return path;
    }

    ScriptedDialogService::Fill chooseFiles(const std::string &first, const std::string &second,
                                            const std::string &attribute = "金額")
    {
        // Captures by copy because the dialog service runs this later, when the dialog is shown.
        // By then a temporary argument, such as the default attribute name, no longer exists.
        return [=](DialogRecord &record) {
            // A record of another type stops the fill here, before its fields are written. The
            // assertion leaves the lambda only, so the test itself goes on.
            auto *s = recordAs<CompareDatasetSettings>(record);
            ASSERT_NE(s, nullptr);
            s->path1 = s->fileText1 = first;
            s->path2 = s->fileText2 = second;
            s->attributeName1 = s->attributeName2 = attribute;
        };
    }

    GatewayTestEnvironment m_environment;
    std::filesystem::path m_folder;
    std::filesystem::path m_empty;
    CBXRCalc m_document;
};

TEST_F(Comparison, AKindOutsideTheFourDoesNothing)
{
    // One service watches both kinds, -1 and 4, the nearest values on either side of 0 to 3. The
    // empty list at the end therefore shows that neither opened a dialog.
    ScriptedDialogService dialogs;
    for (const int kind : {-1, 4}) {
        CBXROutput output;
        EXPECT_TRUE(CompareDataSets(m_document, output, nullptr, kind));
        EXPECT_EQ(output.GetTitle(), "");
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Comparison, CancelLeavesTheTitleAlone)
{
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        ScriptedDialogService dialogs;
        dialogs.pressCancel(Templates[kind]);
        CBXROutput output;
        CBXROutput check;
        // Cancel is no failure: the entry returns true. The title is there although nothing was
        // computed, so it does not depend on how the dialog ends.
        EXPECT_TRUE(CompareDataSets(m_document, output, &check, kind));
        EXPECT_EQ(output.GetTitle(), Titles[kind]);
        EXPECT_EQ(output.GetObjectCount(), 0);
    }
}

// The dialog ends itself when a chosen file fails its data check; only then is the flag read.
TEST_F(Comparison, AFileThatFailedItsCheckIsWarnedOf)
{
    // Only the two kinds that choose files are run, as the other two work on typed figures and
    // have no file to check.
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        ScriptedDialogService dialogs;
        dialogs.endWithOk(IddCompareDataset, [](DialogRecord &record) {
            recordAs<CompareDatasetSettings>(record)->inputErrorFlag = 1;
        });
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK,
                        "データセットの入力内容に不備があります\n"
                        "本体で該当するデータセットを開いてデータセットの検査を実行し、\n"
                        "データの修正を行ってください。");
        CBXROutput output;
        CBXROutput check;
        // This is the one outcome in these tests for which the entry returns false; a cancel, a
        // missing library and an unreadable file all return true.
        EXPECT_FALSE(CompareDataSets(m_document, output, &check, kind));
        EXPECT_EQ(output.GetObjectCount(), 0);
    }
}

// Without its library a test of two files keeps its dialog open for another try; the tests on
// typed figures close theirs, with nothing written.
TEST_F(Comparison, AMissingLibraryIsToldAndNothingIsWritten)
{
    const std::string a = saveValues("a.bxr", {1, 2, 3, 4});
    const std::string b = saveValues("b.bxr", {2, 3, 4, 5, 6});
    const ScopedLibraryFolder noLibraries(m_empty.string());
    // Indexed by kind. The U test and the Turnbull comparison both need the normal distribution,
    // so the same name stands at 1 and 3.
    const char *const missing[]
        = {"BxrTwoSampleTest.so をロードできません。", "BxrNormal.so をロードできません。",
           "BxrChiSquare.so をロードできません。", "BxrNormal.so をロードできません。"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        ScriptedDialogService dialogs;
        if (kind < 2) {
            // The OK is refused because the test could not run, which leaves the dialog open, so
            // the script needs a Cancel to end it. That is the one refusal counted below for kinds
            // 0 and 1.
            dialogs.pressOk(IddCompareDataset, chooseFiles(a, b)).pressCancel(IddCompareDataset);
        } else if (kind == 2) {
            // Figures that would give a result if the library were there: 3 + 3 - 3 = 3 degrees of
            // freedom, and a merged log likelihood of -230 below the sum -220, so the statistic is
            // positive. The warning can then come only from the library.
            dialogs.pressOk(IddCompareLikelihood, [](DialogRecord &record) {
                auto *s = recordAs<CompareLikelihoodSettings>(record);
                s->variables1 = s->variables2 = s->variablesMerged = "3";
                s->logLikelihood1 = "-100";
                s->logLikelihood2 = "-120";
                s->logLikelihoodMerged = "-230";
            });
        } else {
            // Also sound figures: the difference is 200 and s = hypot(30, 40) = 50, so z would be
            // 4.
            dialogs.pressOk(IddCompareWtpTurnbull, [](DialogRecord &record) {
                auto *s = recordAs<CompareWtpTurnbullSettings>(record);
                s->mean1 = "1200";
                s->deviation1 = "30";
                s->mean2 = "1000";
                s->deviation2 = "40";
            });
        }
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK, missing[kind]);
        CBXROutput output;
        CBXROutput check;
        EXPECT_TRUE(CompareDataSets(m_document, output, &check, kind));
        EXPECT_EQ(output.GetObjectCount(), 0);
        EXPECT_EQ(dialogs.refusals(), kind < 2 ? 1 : 0);
    }
}

// A file that changed or went after the dialog checked it, or lost the chosen attribute: the
// test warns and fails, so the dialog stays open.
TEST_F(Comparison, AFileThatNoLongerReadsIsWarnedOfAndKeepsTheDialogOpen)
{
    const std::string a = saveValues("a.bxr", {1, 2, 3, 4});
    const std::string b = saveValues("b.bxr", {2, 3, 4, 5, 6});
    // A path in the existing folder that is never saved to, so opening it fails as it would for a
    // file deleted after the check.
    const std::string gone = (m_folder / "gone.bxr").string();
    struct Case
    {
        const char *name;
        std::string second;
        std::string attribute;
        std::string warning;
    };
    // In the first case a.bxr reads well and the second file fails. In the second case neither
    // file has 年齢, and the one warning names a.bxr, the first of the two.
    const Case cases[] = {
        {"file gone", gone, "金額", "gone.bxr\nデータセットファイルを開けません。"},
        {"attribute gone", b, "年齢", "a.bxr 内に属性 年齢 が存在しません。"},
    };
    for (const Case &c : cases) {
        for (const int kind : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (kind == 0 ? " mean" : " U"));
            ScriptedDialogService dialogs;
            dialogs.pressOk(IddCompareDataset, chooseFiles(a, c.second, c.attribute))
                .pressCancel(IddCompareDataset);
            ScriptedMessageService messages;
            messages.expect(MessageKind::Warning, IDOK, c.warning);
            CBXROutput output;
            CBXROutput check;
            EXPECT_TRUE(CompareDataSets(m_document, output, &check, kind));
            EXPECT_EQ(dialogs.refusals(), 1);
            EXPECT_EQ(output.GetObjectCount(), 0);
        }
    }
}

TEST_F(Comparison, MissingEntriesKeepTheDialogsOpen)
{
    const std::string a = saveValues("a.bxr", {1, 2, 3});
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        ScriptedDialogService dialogs;
        // The file kinds get a first path and an empty second one, which shows that one entry is
        // not enough. The other kinds press OK on a record nobody has filled.
        if (kind < 2)
            dialogs.pressOk(Templates[kind], chooseFiles(a, "")).pressCancel(Templates[kind]);
        else
            dialogs.pressOk(Templates[kind]).pressCancel(Templates[kind]);
        ScriptedMessageService messages;
        messages.expect(MessageKind::Plain, IDOK, "すべての項目を入力してください。");
        CBXROutput output;
        CBXROutput check;
        EXPECT_TRUE(CompareDataSets(m_document, output, &check, kind));
        EXPECT_EQ(dialogs.refusals(), 1);
        EXPECT_EQ(output.GetObjectCount(), 0);
    }
}

// k(1) + k(2) reaches 2^32 - 2 at the edits' limit; a df that int cannot hold, and a status
// other than 0, are told in one message and write nothing.
TEST_F(Comparison, LikelihoodRatioWithoutAPValueWritesNothing)
{
    struct Case
    {
        const char *name;
        // Kept as text because the settings record holds what was typed in the edits; the
        // conversion to numbers is part of what is tested.
        const char *k1, *k2, *km, *l1, *l2, *lm;
    };
    // The degrees of freedom are k1 + k2 - km. The first case gives 2147483647 + 2147483647 - 1 =
    // 4294967293, about twice the largest int. The last gives a plain 3 + 3 - 2 = 4, but its
    // merged log likelihood -210 lies above the sum -220, which makes the statistic negative.
    const Case cases[] = {
        {"degrees of freedom beyond int", "2147483647", "2147483647", "1", "-100", "-120", "-230"},
        // 2^32 + 5: cast to int it would be a plausible 5 and give a p value.
        {"degrees of freedom 2^32 + 5", "4294967301", "0", "0", "-100", "-120", "-230"},
        {"the library refuses a negative statistic", "3", "3", "2", "-100", "-120", "-210"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXROutput output;
        CompareLikelihoodSettings s(&m_document, &output);
        s.variables1 = c.k1;
        s.variables2 = c.k2;
        s.variablesMerged = c.km;
        s.logLikelihood1 = c.l1;
        s.logLikelihood2 = c.l2;
        s.logLikelihoodMerged = c.lm;
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK, "ｐ値を計算できませんでした。");
        RunLikelihoodRatioTest(s);
        EXPECT_EQ(output.GetObjectCount(), 0);
    }
    // Only the computation is called here, and nothing is written, so the record does without an
    // output.
    CompareLikelihoodSettings s(&m_document, nullptr);
    s.variables1 = s.variables2 = "2147483647";
    s.variablesMerged = "1";
    // The full value has to survive in the result, wider than int, or the range check after it
    // would have nothing to catch.
    EXPECT_EQ(ComputeLikelihoodRatio(s).degreesOfFreedom, 4294967293LL);
}

// s = hypot(s(1), s(2)): the squares of large typed deviations would overflow; a d or z that
// is not finite leaves its cell empty.
TEST_F(Comparison, TurnbullMeansKeepLargeFiguresFinite)
{
    CBXROutput output;
    CompareWtpTurnbullSettings s(&m_document, &output);
    // The difference is 2e200 and s = hypot(1e200, 1e200), about 1.41e200, so z is about 1.41.
    // Squaring 1e200 first would give 1e400, past the largest double of about 1.8e308, and s would
    // be infinite.
    s.mean1 = "3e200";
    s.mean2 = "1e200";
    s.deviation1 = s.deviation2 = "1e200";
    ScriptedMessageService messages;
    RunTurnbullMeanComparison(s);
    EXPECT_NEAR(numberAt(output, 4, 14), std::sqrt(2.0) * 1e200, 1e187);
    EXPECT_NEAR(numberAt(output, 4, 15), std::sqrt(2.0), 1e-12);

    CBXROutput huge;
    // The same record writes to a second output, so cells of the first sheet cannot be mistaken
    // for the new ones. The deviations stay at 1e200.
    s.output = &huge;
    s.mean1 = "1e308";
    s.mean2 = "-1e308";
    RunTurnbullMeanComparison(s);
    // 1e308 - (-1e308) overflows to infinity, and z with it, so rows 13 and 15 stay empty. s is
    // still finite and is written, and row 16 still gets a number, 0, since nothing lies beyond an
    // infinite z.
    EXPECT_EQ(cellAt(huge, 4, 13), nullptr);
    EXPECT_EQ(cellAt(huge, 4, 15), nullptr);
    EXPECT_NE(cellAt(huge, 4, 14), nullptr);
    EXPECT_EQ(numberAt(huge, 4, 16), 0.0);
}

// An empty sample has no variance: z and p stay empty, no library is asked (there is none
// here), and no difference is recognised.
TEST_F(Comparison, AnEmptySampleLeavesZAndPEmpty)
{
    const std::string a = saveValues("a.bxr", {std::nan(""), HUGE_VAL});
    const std::string b = saveValues("b.bxr", {2, 3, 4, 5, 6});
    const ScopedLibraryFolder noLibraries(m_empty.string());
    ScriptedDialogService dialogs;
    // No Cancel follows in the script: this OK has to close the dialog, because an empty sample
    // still counts as a completed test.
    dialogs.pressOk(IddCompareDataset, chooseFiles(a, b));
    ScriptedMessageService messages;
    CBXROutput output;
    CBXROutput check;
    EXPECT_TRUE(CompareDataSets(m_document, output, &check, 1));
    // n(1): the stored values are not finite.
    const auto *n1 = dynamic_cast<const CBXROutputInt *>(cellAt(output, 3, 13));
    ASSERT_NE(n1, nullptr);
    EXPECT_EQ(n1->GetValue(), 0);
    EXPECT_EQ(cellAt(output, 4, 20), nullptr);
    EXPECT_EQ(cellAt(output, 4, 21), nullptr);
    EXPECT_EQ(textAt(output, 2, 23),
              "２つのデータセットの属性の分布型は有意水準5％で差があるとは認められません。");
}

// Degrees of freedom the library could not give leave their cells empty.
TEST_F(Comparison, MeanSheetWritesOnlyFiniteDegreesOfFreedom)
{
    CBXROutput output;
    CompareDatasetSettings s(&m_document, &output, nullptr,
                             CompareDatasetSettings::Test::MeanDifference);
    ComparisonSamples samples;
    samples.values[0] = {1, 2, 3};
    samples.values[1] = {4, 5, 6};
    // Filled by hand in place of the library's answer, so the writer can be given values that are
    // not finite: one NaN and one infinity, since a check for NaN alone would let the other
    // through.
    double results[18] = {};
    results[9] = std::nan("");
    results[12] = HUGE_VAL;
    results[15] = 2;
    results[16] = 2;
    results[17] = 0.5;
    WriteMeanDifferenceSheet(output, s, samples, results);
    // With the small-sample note and without the Welch note: df rows 35 and 45.
    EXPECT_EQ(textAt(output, 2, 35), "自由度");
    // The label beside it was checked first. Without that, an empty cell could just as well mean
    // that the row numbers had shifted.
    EXPECT_EQ(cellAt(output, 3, 35), nullptr);
    EXPECT_EQ(textAt(output, 2, 45), "自由度");
    EXPECT_EQ(cellAt(output, 3, 45), nullptr);
    // The counterpart: with finite results the cell is written, so the writer does not simply
    // leave out such cells.
    EXPECT_NE(cellAt(output, 4, 55), nullptr);
}

// Worked examples of ranks, rank sums and U.
TEST(MannWhitney, RanksAndUOfWorkedExamples)
{
    struct Case
    {
        const char *name;
        std::vector<double> first, second;
        // u counts the pairs in which the second sample's value is smaller, a tie as one half;
        // uMin is the smaller of u and n(1) n(2) - u. r1 and r2 are the rank sums, and z is taken
        // from uMin, so it is never above 0.
        double u, uMin, r1, r2, z;
    };
    // Take the tie across the samples: 1, 2, 2, 3 get the ranks 1, 2.5, 2.5, 4, so r1 = 3.5 and r2
    // = 6.5. Then u = 3.5 - 2 * 3 / 2 = 0.5, the mean is 2 * 2 / 2 = 2 and the variance 2 * 2 * 5
    // / 12, with no correction for ties. In the last case u = 6 and uMin = 0, and z comes from the
    // 0.
    const Case cases[] = {
        {"no ties", {1, 2, 3}, {4, 5}, 0.0, 0.0, 6.0, 9.0, -3.0 / std::sqrt(3.0)},
        {"a tie across the samples",
         {1, 2},
         {2, 3},
         0.5,
         0.5,
         3.5,
         6.5,
         (0.5 - 2.0) / std::sqrt(20.0 / 12.0)},
        {"identical samples", {4, 7, 9}, {4, 7, 9}, 4.5, 4.5, 10.5, 10.5, 0.0},
        {"a run at the end", {1, 5, 5}, {2, 5}, 3.0, 3.0, 1.0 + 4.0 + 4.0, 2.0 + 4.0, 0.0},
        {"the larger U of the second",
         {6, 7},
         {1, 2, 3},
         6.0,
         0.0,
         9.0,
         6.0,
         -3.0 / std::sqrt(3.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MannWhitneyFigures f = ComputeMannWhitney(c.first, c.second);
        // Ranks are whole or half numbers, which a double holds exactly, so u and the sums are
        // compared without tolerance. Only z, which goes through a square root, gets one.
        EXPECT_EQ(f.u, c.u);
        EXPECT_EQ(f.uMin, c.uMin);
        EXPECT_EQ(f.rankSum[0], c.r1);
        EXPECT_EQ(f.rankSum[1], c.r2);
        ASSERT_TRUE(f.hasZ);
        EXPECT_NEAR(f.z, c.z, 1e-15);
    }
    EXPECT_FALSE(ComputeMannWhitney({}, {1, 2}).hasZ);
}

// The table built by one sort is the table the insertions give, entry for entry, and U from the
// ranks is the count of pairs, on data full of ties.
TEST(MannWhitney, SortedTableAndRankUMatchInsertionsAndPairCount)
{
    std::mt19937 random(7);
    // Halved below, this gives 21 possible values from 0 to 10, so ties are frequent. Halves are
    // exact in a double, so equal values really compare equal.
    std::uniform_int_distribution<int> value(0, 20);
    for (int trial = 0; trial < 20; ++trial) {
        // The sizes run from 5 against 3 to 24 against 41 and are both 7 at trial 2, so each
        // sample is at times the larger.
        std::vector<double> first(static_cast<std::size_t>(5 + trial));
        std::vector<double> second(static_cast<std::size_t>(3 + 2 * trial));
        for (double &x : first)
            x = value(random) / 2.0;
        for (double &x : second)
            x = value(random) / 2.0;

        std::vector<RankingSum> inserted;
        // The second sample goes in before the first. With equal values the order of insertion can
        // decide which group stands first, and the sorted table has to settle ties the same way to
        // match entry for entry.
        for (const double w : second)
            InsertRankingSum(2, w, inserted);
        for (const double v : first)
            InsertRankingSum(1, v, inserted);
        const std::vector<RankingSum> sorted = MakeRankingTable(first, second);
        ASSERT_EQ(sorted.size(), inserted.size());
        for (std::size_t k = 0; k < sorted.size(); ++k) {
            EXPECT_EQ(sorted[k].group, inserted[k].group) << trial << " at " << k;
            EXPECT_EQ(sorted[k].value, inserted[k].value) << trial << " at " << k;
        }

        // U by its definition, pair by pair: slow, but independent of the ranks it is checked
        // against.
        double pairs = 0.0;
        for (const double v : first)
            for (const double w : second)
                pairs += w < v ? 1.0 : (w == v ? 0.5 : 0.0);
        EXPECT_EQ(ComputeMannWhitney(first, second).u, pairs) << trial;
    }
}

// n(1) n(2) (n(1) + n(2) + 1) is beyond 32 bits at 16384 records a side.
TEST(MannWhitney, VarianceOfFullDataSetsIsExact)
{
    const int n = 16384;
    std::vector<double> first(n);
    std::vector<double> second(n);
    for (int i = 0; i < n; ++i) {
        // The samples do not overlap: the first holds 0 to 16383, the second 16384 to 32767. The
        // first therefore has the ranks 1 to n, whose sum is n (n + 1) / 2 = 134225920, and u is
        // 0.
        first[static_cast<std::size_t>(i)] = i;
        second[static_cast<std::size_t>(i)] = n + i;
    }
    const MannWhitneyFigures f = ComputeMannWhitney(first, second);
    // Converted before multiplying, so the expected figures do not overflow either: nn (2n + 1) is
    // about 8.8e12. The expected z is about -156.8.
    const double nn = static_cast<double>(n) * n;
    EXPECT_EQ(f.u, 0.0);
    EXPECT_EQ(f.rankSum[0], nn / 2.0 + n / 2.0);
    EXPECT_NEAR(f.z, -(nn / 2.0) / std::sqrt(nn * (2.0 * n + 1.0) / 12.0), 1e-12);
}

} // namespace
