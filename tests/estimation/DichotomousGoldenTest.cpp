// The result sheets of the logistic, Weibull and logit-model estimations on the fixture data
// sets of tests/data/estimation/dichotomous, against golden sheets written by make_goldens.py
// from the sheets' rules and R's fits of the same data (make_cases.R).
#include "dataset/BXRCalc.h"
#include "estimation/Logistic.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/Logit.h"
#include "estimation/LogitSettings.h"
#include "estimation/Weibull.h"
#include "estimation/WeibullEstimationParams.h"
#include "estimation/WeibullSettings.h"
#include "output/BXRBitmap.h"
#include "output/BXROutput.h"
#include "tests/estimation/DichotomousCases.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ResultSheet.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Runs the case's estimation into output; true when it reported success.
bool runCase(const DichotomousCase &c, const CBXRCalc &calc, CBXROutput &output, double *out)
{
    if (c.model == "logistic")
        return EstimateLogistic(c.flag, calc, output, logisticParams(c), out);
    if (c.model == "weibull") {
        if (c.flag == 1) {
            const WeibullEstimationParams params = weibullParams(c);
            return EstimateWeibull(&params, nullptr, calc, output, 1, out);
        }
        WeibullSettings settings(const_cast<CBXRCalc *>(&calc), &output);
        fillWeibullSettings(c, settings);
        return EstimateWeibull(nullptr, &settings, calc, output, 0, nullptr);
    }
    LogitSettings settings(const_cast<CBXRCalc *>(&calc), &output);
    fillLogitSettings(c, settings);
    return EstimateLogit(calc, settings, output);
}

// The first number of a key in the case's R reference file.
double referenceNumber(const std::string &name, const std::string &key)
{
    std::istringstream in(readTextFile(dichotomousCaseFolder() + "/" + name + ".ref"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string k;
        double v = 0.0;
        if (fields >> k >> v && k == key)
            return v;
    }
    ADD_FAILURE() << "no " << key << " in " << name;
    return 0.0;
}

const char *graphTitle(const DichotomousCase &c)
{
    if (c.model == "logistic")
        return "支払意思額の受諾率曲線(ロジスティック回帰)";
    return "支払意思額の受諾率曲線(ワイブル回帰)";
}

} // namespace

TEST(DichotomousGolden, SheetsFollowTheRulesWithRsNumbers)
{
    const std::vector<std::string> names = dichotomousCaseNames();
    ASSERT_EQ(names.size(), 15u);
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        GatewayTestEnvironment env;
        RecordingDrawingContextFactory bitmaps;
        ScriptedMessageService messages; // no box may come
        const DichotomousCase c = readDichotomousCase(name);
        CBXRCalc calc;
        buildDataSet(c, calc);
        CBXROutput output;
        double out[2] = {0.0, -1.0};
        ASSERT_TRUE(runCase(c, calc, output, out));
        EXPECT_EQ(compareWithGolden(resultSheetText(output),
                                    readTextFile(dichotomousCaseFolder() + "/" + name + ".golden")),
                  "");
        const bool wtp = c.model != "logit" && c.flag == 1;
        ASSERT_EQ(output.GetBitmapCount(), wtp ? 1 : 0);
        if (wtp) {
            EXPECT_EQ(output.GetBitmapAt(0)->GetName(), graphTitle(c));
            // The mean travels on; the spread is never written.
            EXPECT_NEAR(out[0] / referenceNumber(name, "mean"), 1.0, 1e-6);
            EXPECT_EQ(out[1], -1.0);
        }
    }
}
