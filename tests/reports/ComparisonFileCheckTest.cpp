#include "common/AppServices.h"
#include "output/BXROutput.h"
#include "reports/CompareDatasetSettings.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/SurveyBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The comparison dialog's check of a chosen file, as one outcome per text, on files written
// into a temporary folder: which texts are checked at all, what a missing, empty, unreadable or
// faulty file gives, and the browse request with its remembered folder.

namespace {

using Outcome = CompareDatasetSettings::FileOutcome;

class ComparisonFileCheck : public testing::Test
{
protected:
    ComparisonFileCheck()
    {
        m_folder = m_profile.root().string() + "/files";
        std::filesystem::create_directories(m_folder + "/x.bxr2");
        save("a.bxr", {1, 2, 3});
        save("x.bxr2/a.bxr", {4, 5});
        save("A.BXR", {1, 2});
        save("none.bxr", {});
        // A respondent without an amount: the data check finds it.
        save("faulty.bxr", {1, NoValue, 3});
        std::ofstream(m_folder + "/broken.bxr", std::ios::binary) << "not a data set";
    }

    void save(const std::string &name, const std::vector<double> &amounts)
    {
        ASSERT_TRUE(SaveComparisonSurvey(m_folder + "/" + name, amounts)) << name;
    }

    std::string path(const std::string &name) const { return m_folder + "/" + name; }

    IsolatedProfile m_profile;
    std::string m_folder;
    CBXROutput m_result;
    CBXROutput m_findings;
};

} // namespace

TEST_F(ComparisonFileCheck, OutcomeByText)
{
    const std::vector<std::string> offered = {"回数", "金額"};
    struct Case
    {
        const char *name;
        std::string text;
        int dataCheck;
        Outcome outcome;
        bool checked; // the attribute name cleared
        bool pathTaken;
        bool findings; // the data check ran and wrote into the check output
    };
    const Case cases[] = {
        {"a file with records", path("a.bxr"), 1, Outcome::Accepted, true, true, true},
        {"through a folder x.bxr2", path("x.bxr2/a.bxr"), 1, Outcome::Accepted, true, true, true},
        {"the folder itself", path("x.bxr2/"), 1, Outcome::Missing, true, false, false},
        {"half typed", path("x.bxr"), 1, Outcome::Missing, true, false, false},
        {"capitals are never checked", path("A.BXR"), 1, Outcome::NotChecked, false, false, false},
        {"no .bxr", path("a.bx"), 1, Outcome::NotChecked, false, false, false},
        {"missing", path("gone.bxr"), 1, Outcome::Missing, true, false, false},
        {"no records, though the data check would find that", path("none.bxr"), 1,
         Outcome::NoRecords, true, true, false},
        {"unreadable", path("broken.bxr"), 1, Outcome::NoRecords, true, true, false},
        {"input errors", path("faulty.bxr"), 1, Outcome::InputErrors, true, true, true},
        {"input errors, no data check", path("faulty.bxr"), 0, Outcome::Accepted, true, true,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteAppProfileInt("Application", "DataCheck", c.dataCheck));
        CBXROutput findings;
        CompareDatasetSettings s(nullptr, &m_result, &findings,
                                 CompareDatasetSettings::Test::MeanDifference);
        s.path1 = "earlier.bxr";
        s.attributeName1 = "金額";
        s.attributeName2 = "回数";
        const CompareDatasetSettings::FileCheck check = s.CheckFile(0, c.text);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(s.attributeName1, c.checked ? "" : "金額");
        EXPECT_EQ(s.attributeName2, "回数");
        EXPECT_EQ(s.path1, c.pathTaken ? c.text : "earlier.bxr");
        EXPECT_EQ(s.HasInputError(), c.outcome == Outcome::InputErrors);
        EXPECT_EQ(findings.GetObjectCount() > 0, c.findings);
        EXPECT_EQ(check.attributeNames,
                  c.outcome == Outcome::Accepted ? offered : std::vector<std::string>());
    }
}

TEST_F(ComparisonFileCheck, SecondSetTakesItsOwnFields)
{
    CompareDatasetSettings s(nullptr, &m_result, &m_findings,
                             CompareDatasetSettings::Test::MannWhitney);
    s.attributeName1 = "金額";
    s.attributeName2 = "金額";
    EXPECT_EQ(s.CheckFile(1, path("a.bxr")).outcome, Outcome::Accepted);
    EXPECT_EQ(s.path2, path("a.bxr"));
    EXPECT_EQ(s.path1, "");
    EXPECT_EQ(s.attributeName1, "金額");
    EXPECT_EQ(s.attributeName2, "");
}

TEST_F(ComparisonFileCheck, BrowseStartsInTheRememberedFolder)
{
    const std::string program = GetProgramFolder();
    FileDialogRequest request = CompareDatasetSettings::BrowseRequest();
    EXPECT_EQ(request.mode, FileDialogRequest::Open);
    EXPECT_EQ(request.title, "データセットファイルを開く");
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, "BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)");
    EXPECT_EQ(request.filters[0].pattern, "*.bxr");
    EXPECT_EQ(request.filters[1].description, "全てのﾌｧｲﾙ(*.*)");
    EXPECT_EQ(request.filters[1].pattern, "*.*");
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(request.initialFolder, program);

    CompareDatasetSettings::RememberFolder(path("x.bxr2/a.bxr"));
    EXPECT_EQ(GetAppProfileString("Application", "FilePath", ""), m_folder + "/x.bxr2");
    EXPECT_EQ(CompareDatasetSettings::BrowseRequest().initialFolder, m_folder + "/x.bxr2");
    ASSERT_TRUE(WriteAppProfileString("Application", "FilePath", (m_folder + "/").c_str()));
    EXPECT_EQ(CompareDatasetSettings::BrowseRequest().initialFolder, m_folder);
    // A remembered folder that is gone, or a file, opens the program's folder.
    ASSERT_TRUE(WriteAppProfileString("Application", "FilePath", path("a.bxr").c_str()));
    EXPECT_EQ(CompareDatasetSettings::BrowseRequest().initialFolder, program);
    ASSERT_TRUE(WriteAppProfileString("Application", "FilePath", path("gone").c_str()));
    EXPECT_EQ(CompareDatasetSettings::BrowseRequest().initialFolder, program);
}
