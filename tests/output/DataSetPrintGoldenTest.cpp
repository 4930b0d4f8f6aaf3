// The whole printout of the fixture data sets (one per answer format and one without), compared
// line by line with listings written from the printing rules by
// tests/data/output/print/make_listings.py.

#include "output/DataSetPrintJob.h"

#include "dataset/BXRCalc.h"
#include "tests/output/PrintTestSupport.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(DataSetPrintGolden, FixtureDataSetsPrintAsTheRulesLayThemOut)
{
    IsolatedProfile profile;
    FixedClock clock(2025, 6, 30);
    ScriptedMessageService messages; // no box may come
    for (const char *name : {"free", "card", "single", "double", "none"}) {
        SCOPED_TRACE(name);
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(std::string(BXR_TEST_DATA_DIR) + "/dataset/" + name + ".bxr"), 0);
        auto printer = std::make_shared<RecordingPrintSurface>(600, 600, Size{4800, 6600});
        DataSetPrintJob job(calc);
        job.SetPrinter(printer);
        for (int s = 0; s < 4; ++s)
            job.SetSection(static_cast<DataSetPrintJob::Section>(s), true);
        job.Run();

        const std::vector<ListedLine> lines
            = listedLines(*printer, job.GetTopMargin(), job.GetLineHeight());
        const std::vector<std::string> printed = splitLines(listingText(lines));
        const std::vector<std::string> golden = splitLines(
            readFile(std::string(BXR_TEST_DATA_DIR) + "/output/print/" + name + ".txt"));
        ASSERT_FALSE(golden.empty());
        for (std::size_t i = 0; i < std::max(printed.size(), golden.size()); ++i) {
            const std::string p = i < printed.size() ? printed[i] : "(nothing)";
            const std::string g = i < golden.size() ? golden[i] : "(nothing)";
            ASSERT_EQ(p, g) << "listing line " << i + 1;
        }
        // Every page begun was ended, in one document.
        const std::string events = eventKinds(*printer);
        EXPECT_EQ(events.substr(0, 8), "StartDoc");
        EXPECT_EQ(events.substr(events.size() - 6), "EndDoc");
        if (std::string(name) == "none") {
            // The WTP section of a data set without a format starts no page.
            EXPECT_EQ(printer->pagesPrinted(), 3);
            for (const ListedLine &l : lines)
                EXPECT_NE(l.text, "none.bxr  支払意思額");
        }
    }
}
