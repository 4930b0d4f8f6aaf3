/*
 * Builds the data set of each run, executes its report and compares the sheet with the golden
 * section of the same name, then tests the comparison on small sheets. Environment and clock live
 * through all runs, while the data set, output and message service are new for each, so no run
 * sees what another left behind.
 */
#include "tests/reports/ReportFixture.h"

#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ResultSheet.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <string>

// Every run of report_fixtures.txt against its golden sheet, which make_report_goldens.py wrote
// from the reports' layouts and R's numbers (reference.R).

namespace {

const std::string DataFolder = std::string(BXR_TEST_DATA_DIR) + "/reports/";

TEST(ReportGoldens, EveryRunGivesItsGoldenSheet)
{
    GatewayTestEnvironment environment;
    FixedClock clock{2024, 2, 1, 9, 30, 15};
    const ReportFixture fixture(DataFolder + "report_fixtures.txt");
    const auto goldens = readGoldenSections(DataFolder + "report_goldens.txt");
    // With no runs the loop below would pass without having compared anything.
    ASSERT_FALSE(fixture.runs().empty());
    for (const ReportRun &run : fixture.runs()) {
        SCOPED_TRACE(run.golden);
        const auto golden = goldens.find(run.golden);
        // Must be fatal, as golden is dereferenced below.
        ASSERT_NE(golden, goldens.end());
        auto dataSet = fixture.build(run.dataSet);
        CBXROutput output;
        {
            // The message service ends with this block, before the sheets are compared.
            ScriptedMessageService messages;
            fixture.execute(run, *dataSet, output);
        }
        const std::string difference = compareSheets(golden->second, resultSheetText(output));
        EXPECT_TRUE(difference.empty()) << difference;
    }
}

// The comparison itself: numbers to 9 significant digits, everything else exactly.
TEST(ReportGoldens, ComparisonToleratesOnlyTheLastDigits)
{
    // The number has no shown part, so only its value and formats count.
    const std::string sheet = "sheet 1 \"Sheet1\" 65536x256\n"
                              "  R3C2 2.33 format=\"0.00\" top=1/#000000\n"
                              "  R4C2 \"名前\"\n";
    EXPECT_EQ(compareSheets(sheet, sheet), "");
    EXPECT_EQ(compareSheets(sheet, "sheet 1 \"Sheet1\" 65536x256\n"
                                   "  R3C2 2.3300000000000001 format=\"0.00\" top=1/#000000\n"
                                   "  R4C2 \"名前\"\n"),
              "");
    // The gap of 0.0001 is far above the tolerance of about 2.33e-9.
    EXPECT_NE(compareSheets(sheet, "sheet 1 \"Sheet1\" 65536x256\n"
                                   "  R3C2 2.3301 format=\"0.00\" top=1/#000000\n"
                                   "  R4C2 \"名前\"\n"),
              "");
    EXPECT_NE(compareSheets(sheet, "sheet 1 \"Sheet1\" 65536x256\n"
                                   "  R3C2 2.33 format=\"0.000\" top=1/#000000\n"
                                   "  R4C2 \"名前\"\n"),
              "");
    // The third line is missing, so the cell R4C2 meets an empty piece.
    EXPECT_NE(compareSheets(sheet, "sheet 1 \"Sheet1\" 65536x256\n"
                                   "  R3C2 2.33 format=\"0.00\" top=1/#000000\n"),
              "");
}

} // namespace
