/*
 * Checks the present value factor, the payment and timing texts, the starting values and checks of
 * the dialog records, the integer parser and the weighted population figures. Most tests share a
 * fixture that gives each of them a fresh calculation object: a test first writes payment fields,
 * population size or question type into it, then calls a function or builds a settings record that
 * reads it. That order matters, because the records take their starting values when they are
 * constructed. The tests of the parser and of the weighted figures pass plain values and need no
 * fixture.
 */
#include "dataset/BXRCalc.h"
#include "reports/AutoExecuteSettings.h"
#include "reports/Chi2TestSettings.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/CompareLikelihoodSettings.h"
#include "reports/CompareWtpTurnbullSettings.h"
#include "reports/PopCentralValueSettings.h"
#include "reports/PopRevise.h"
#include "reports/TimeSeries.h"
#include "reports/TimeSeriesDialogSettings.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// The rules of the population figures, the time series and the dialogs' records that the golden
// sheets do not pin down one by one.

namespace {

class FigureRules : public testing::Test
{
protected:
    // A data set with the payment method set as a file would hold it.
    void pay(int method, int years, int months)
    {
        // The fields go in unchecked, so the tests can pass negative counts, unknown method codes
        // and years near the int limit.
        m_calc.SetPaymentFields(method, years, months, "");
    }
    // Reads the payment fields from m_calc, so pay() has to run first. Fresh settings on each call
    // keep one case's timing or rate from reaching the next.
    double factor(int timingCode, double rate)
    {
        TimeSeriesSettings settings;
        settings.timingCode = timingCode;
        settings.discountRate = rate;
        return PresentValueFactor(m_calc, settings);
    }

    // Declared before m_calc, so the profile is set up before the calculation object is
    // constructed and outlives its destruction.
    IsolatedProfile m_profile;
    CBXRCalc m_calc;
};

// The published figures, to 1e-14 relative (the last digits follow pow).
TEST_F(FigureRules, PresentValueFactorGivesThePublishedFigures)
{
    struct Case
    {
        const char *name;
        // Method is 0 for a lump sum, 1 for yearly, 2 for monthly and 3 for other; timing is 1 for
        // start, 2 for middle, 3 for end and 0 for none. The rate is a fraction, so 0.04 is four
        // percent.
        int method, years, months, timing;
        double rate, expected;
    };
    // Three yearly payments at the start give 1 + 1/1.04 + 1/1.04^2 = 2.88609. Payment at the end
    // divides that by 1.04 (2.77509), in the middle by the square root of 1.04 (2.83005). Monthly
    // payments discount by the twelfth root of 1.04 per step. At rate 0 the factor is the number
    // of payments, 2 x 12 + 5 = 29.
    const Case cases[] = {
        {"yearly, 3 years, start", 1, 3, 0, 1, 0.04, 2.8860946745562126},
        {"yearly, 3 years, end", 1, 3, 0, 3, 0.04, 2.7750910332271275},
        {"yearly, 3 years, middle", 1, 3, 0, 2, 0.04, 2.8300486660842976},
        {"monthly, 1 year, start", 2, 1, 0, 1, 0.04, 11.786963563782896},
        {"monthly, 1 year, end", 2, 1, 0, 3, 0.04, 11.748502025321356},
        {"no timing counts as the end", 1, 3, 0, 0, 0.04, 2.7750910332271275},
        {"rate 0, yearly", 1, 7, 0, 2, 0.0, 7.0},
        {"rate 0, monthly", 2, 2, 5, 1, 0.0, 29.0},
        {"no years", 1, 0, 0, 1, 0.04, 0.0},
        {"a negative count from a file", 2, -3, 0, 1, 0.04, 0.0},
        {"a negative count at rate 0", 2, -3, 0, 1, 0.0, 0.0},
        {"lump sum", 0, 3, 0, 1, 0.04, 0.0},
        {"other method", 3, 3, 0, 1, 0.04, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pay(c.method, c.years, c.months);
        // The tolerance scales with the expected value, so a case expecting 0.0 has no tolerance
        // and must give exactly zero.
        EXPECT_NEAR(factor(c.timing, c.rate), c.expected, 1e-14 * std::fabs(c.expected));
    }
}

// 12 x years passes int for years from a damaged file: the count is 64 bits wide and the sum
// stops where its terms no longer change it, so the factor is the series' limit at once; with
// rate 0 it is the count itself.
TEST_F(FigureRules, PresentValueFactorCountsPaymentsInSixtyFourBits)
{
    // 12 x 2147483647 + 11 is 25769803775 payments, far beyond int but still exact in a double.
    const int years = std::numeric_limits<int>::max();
    pay(2, years, 11);
    // The growth per month; the limit q / (q - 1) is about 306.5.
    const double q = std::pow(1.04, 1.0 / 12.0);
    // Payment at the start: sum over i >= 1 of q^-(i - 1) = q / (q - 1).
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NEAR(factor(1, 0.04), q / (q - 1.0), 1e-12 * q / (q - 1.0));
    // Adding up all of the nearly 26 billion terms would overrun this bound, so it fails if the
    // sum loses its early stop.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // The 12.0 makes the expected product a double; in int it would overflow.
    EXPECT_EQ(factor(1, 0.0), 12.0 * years + 11.0);
    pay(1, years, 0);
    EXPECT_EQ(factor(3, 0.0), static_cast<double>(years));
}

TEST_F(FigureRules, TimeSeriesTextsFollowThePaymentAndTiming)
{
    struct Case
    {
        int method, years, months;
        const char *methodText;
        const char *periodText;
    };
    // Only the yearly and monthly methods have a period text: methods 0, 3 and 7 expect an empty
    // one even where years and months are set. The unknown code 7 has no method text either.
    const Case cases[] = {
        {0, 0, 0, "一括払い", ""}, {1, 3, 0, "年払い", "3年"}, {2, 2, 6, "月払い", "2年6カ月"},
        {3, 1, 1, "その他", ""},   {7, 1, 1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        pay(c.method, c.years, c.months);
        EXPECT_EQ(GetPaymentMethodText(m_calc), c.methodText);
        EXPECT_EQ(GetPaymentPeriodText(m_calc), c.periodText);
    }
    const char *const timings[] = {"期首", "期中", "期末"};
    // List indexes count from 0 and timing codes from 1. An index outside the list gives code 0,
    // which the factor treats as payment at the end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetPaymentTiming(i), i + 1);
        EXPECT_EQ(GetPaymentTimingText(i), timings[i]);
    }
    EXPECT_EQ(GetPaymentTiming(3), 0);
    EXPECT_EQ(GetPaymentTiming(-1), 0);
    EXPECT_EQ(GetPaymentTimingText(3), "");
}

// The dialogs start from the estimate the result report hands on (mode 2), never from the menu
// (mode 0); a deviation of -1 means none and leaves its edit empty (0).
TEST_F(FigureRules, EstimateDialogsStartFromTheEstimateOutsideTheMenu)
{
    m_calc.SetPopulationSize(52000);
    // The first element is the estimated value, the second its deviation.
    const double estimate[2] = {120.5, -1.0};
    const double withDeviation[2] = {120.5, 8.25};

    // The population size comes from the calculation object in menu mode too; only the estimate is
    // ignored.
    const PopCentralValueSettings fromMenu(&m_calc, 0, estimate);
    EXPECT_EQ(fromMenu.populationSize, 52000);
    EXPECT_EQ(fromMenu.wtpValue, 0.0);
    EXPECT_FALSE(fromMenu.ShowsEstimateValue());
    const PopCentralValueSettings fromReport(&m_calc, 2, estimate);
    EXPECT_EQ(fromReport.wtpValue, 120.5);
    EXPECT_EQ(fromReport.standardDeviation, 0.0);
    EXPECT_TRUE(fromReport.ShowsEstimateValue());
    EXPECT_FALSE(fromReport.ShowsEstimateDeviation());
    EXPECT_EQ(PopCentralValueSettings(&m_calc, 2, withDeviation).standardDeviation, 8.25);
    // A report without an estimate passes null, which has to behave like having nothing to show.
    EXPECT_FALSE(PopCentralValueSettings(&m_calc, 2, nullptr).ShowsEstimateValue());

    const TimeSeriesDialogSettings series(&m_calc, 2, withDeviation);
    EXPECT_EQ(series.GetWtpValue(), 120.5);
    EXPECT_EQ(series.GetWtpSd(), 8.25);
    // This is not the scale PresentValueFactor takes: there four percent is 0.04.
    EXPECT_EQ(series.GetDiscountRate(), 4.0);
    EXPECT_EQ(series.timingIndex, 0);
    EXPECT_EQ(series.confidenceIndex, 1);
    EXPECT_EQ(TimeSeriesDialogSettings(&m_calc, 2, estimate).GetWtpSd(), 0.0);
    EXPECT_EQ(TimeSeriesDialogSettings(&m_calc, 0, withDeviation).GetWtpValue(), 0.0);
}

TEST_F(FigureRules, RecordsTurnListIndexesIntoLevels)
{
    Chi2TestSettings fit(&m_calc);
    CompareDatasetSettings files(&m_calc, nullptr, nullptr,
                                 CompareDatasetSettings::Test::MannWhitney);
    CompareLikelihoodSettings likelihood(&m_calc, nullptr);
    CompareWtpTurnbullSettings means(&m_calc, nullptr);
    const double expected[] = {0.01, 0.05, 0.1};
    for (int i = 0; i < 3; ++i) {
        // One index goes to all four records, so the same list position must mean the same level
        // in each dialog.
        fit.significanceIndex = files.significanceIndex = likelihood.significanceIndex
            = means.significanceIndex = i;
        EXPECT_EQ(fit.GetSignificanceLevel(), expected[i]);
        EXPECT_EQ(files.GetSignificanceLevel(), expected[i]);
        EXPECT_EQ(likelihood.GetSignificanceLevel(), expected[i]);
        EXPECT_EQ(means.GetSignificanceLevel(), expected[i]);
    }
    // Another index: -1 for the goodness-of-fit dialog, 0 for the comparison dialogs.
    fit.significanceIndex = files.significanceIndex = likelihood.significanceIndex
        = means.significanceIndex = 3;
    EXPECT_EQ(fit.GetSignificanceLevel(), -1.0);
    EXPECT_EQ(files.GetSignificanceLevel(), 0.0);
    EXPECT_EQ(likelihood.GetSignificanceLevel(), 0.0);
    EXPECT_EQ(means.GetSignificanceLevel(), 0.0);

    EXPECT_EQ(files.Caption(), "マン・ウィトニーのU検定");
    EXPECT_EQ(CompareDatasetSettings(&m_calc, nullptr, nullptr,
                                     CompareDatasetSettings::Test::MeanDifference)
                  .Caption(),
              "平均値の差の検定");
    EXPECT_EQ(means.kind1, "下限");
    EXPECT_EQ(means.kind2, "下限");
}

TEST_F(FigureRules, ResultReportDialogHasNoMethodForFreeAnswerAndCard)
{
    struct Case
    {
        int type;
        int method;
    };
    // Types 0 and 1 have no method to choose, which the record marks with -1 and a disabled
    // choice; types 2 and 3 start at method 0.
    const Case cases[] = {{0, -1}, {1, -1}, {2, 0}, {3, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // The type must be set before the record is built, since wtpMethod is filled in by the
        // constructor.
        m_calc.SetWtpType(c.type);
        const AutoExecuteSettings settings(&m_calc);
        EXPECT_EQ(settings.wtpMethod, c.method);
        EXPECT_EQ(settings.IsMethodEnabled(), c.method == 0);
        EXPECT_EQ(settings.creationMethod, 0);
        EXPECT_EQ(settings.skipBasicStatistics, 0);
    }
}

// The likelihood dialog's OK checks in their order, on the numbers the edits hold.
TEST_F(FigureRules, LikelihoodEntriesAreCheckedInOrder)
{
    struct Case
    {
        const char *k1, *k2, *km, *l1, *l2, *lm;
        const char *message;
    };
    // With 2 and 3 variables the merged model is accepted at 2 + 3 - 1 = 4 and refused at 5. The
    // merged log-likelihood may equal the sum -10 + -20 = -30 or lie below it, but -29.5 is above
    // and refused. The fifth row has both an empty field and that bad likelihood, and expects the
    // message about the empty field, so completeness is checked first.
    const Case cases[] = {
        {"2", "3", "4", "-10", "-20", "-31", ""},
        {"2", "3", "5", "-10", "-20", "-31", "変数の数に間違いがあります。"},
        {"2", "3", "4", "-10", "-20", "-30", ""},
        {"2", "3", "4", "-10", "-20", "-29.5", "対数尤度に間違いがあります。"},
        {"", "3", "4", "-10", "-20", "-29.5", "すべての項目を入力してください。"},
        {"2", "3", "4", "-10", "-20", "", "すべての項目を入力してください。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        CompareLikelihoodSettings s(&m_calc, nullptr);
        s.variables1 = c.k1;
        s.variables2 = c.k2;
        s.variablesMerged = c.km;
        s.logLikelihood1 = c.l1;
        s.logLikelihood2 = c.l2;
        s.logLikelihoodMerged = c.lm;
        EXPECT_EQ(s.CheckEntries(), c.message);
    }
}

TEST(LeadingInteger, ReadsTheLeadingDigitsAndSaturates)
{
    struct Case
    {
        const char *text;
        std::int64_t value;
    };
    // Leading blanks and one sign are accepted, reading stops at the first character that is not a
    // digit, and text without leading digits gives 0. The smallest 64-bit value is read exactly,
    // while longer numbers are held at the nearest limit instead of wrapping.
    const Case cases[] = {
        {"2147483647", 2147483647},
        {"  42abc", 42},
        {"+7", 7},
        {"-12", -12},
        {"x1", 0},
        {"", 0},
        {"3.9", 3},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"-99999999999999999999", std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingInteger(c.text), c.value);
    }
}

// Values typed by the user: whole numbers give at most two decimals, values of three decimals
// four; the figures are the weighted ones.
TEST(PopRevise, FiguresWeightEachClassByItsFrequency)
{
    // The arguments are the frequencies, the class values and the class deviations. The corrected
    // value is 465000 / 350, about 1328.57. Only the first class has a deviation, so the result is
    // 100 x 30 / 350, about 8.57.
    const PopReviseFigures f = ComputePopRevise({100, 200, 50}, {1200, 1500, 900}, {30, 0, 0});
    EXPECT_EQ(f.frequencyTotal, 350.0);
    EXPECT_DOUBLE_EQ(f.corrected, (120000.0 + 300000.0 + 45000.0) / 350.0);
    EXPECT_DOUBLE_EQ(f.deviation, 3000.0 / 350.0);
    EXPECT_EQ(ComputePopRevise({1, 2}, {10, 20}, {0, 0}).deviation, 0.0);
}

} // namespace
