#include "dataset/DataSetTest.h"

#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/Cp932.h"
#include "platform/core/WaitCursor.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace {

class DataSetCheck : public ::testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 3, 5, 9, 7, 41};
};

// One line per object (texts in code page 932): "T col row font align astext|text" or "B row col
// columns style".
std::vector<std::string> dumpCells(const CBXROutput &output)
{
    std::vector<std::string> lines;
    for (int i = 0; i < output.GetObjectCount(); ++i) {
        const CBXROutputObj *o = output.GetAt(i);
        if (const auto *t = dynamic_cast<const CBXROutputText *>(o)) {
            lines.push_back("T " + std::to_string(t->GetCol()) + " " + std::to_string(t->GetRow())
                            + " " + std::to_string(t->GetFontSize()) + " "
                            + std::to_string(t->GetAlignment()) + " " + (t->IsAsText() ? "1" : "0")
                            + "|" + t->GetText());
        } else if (const auto *b = dynamic_cast<const CBXROutputBorder *>(o)) {
            lines.push_back(
                "B " + std::to_string(b->GetBorderRow()) + " " + std::to_string(b->GetFirstColumn())
                + " " + std::to_string(b->GetColumns()) + " " + std::to_string(b->GetStyle()));
        } else {
            lines.push_back("?");
        }
    }
    return lines;
}

std::vector<std::string> headerCells(const char *fileName, const char *when)
{
    return {
        "T 1 1 12 0 0|** データセット検査　結果レポート **",
        std::string("T 1 3 11 0 0|　　ファイル名：") + fileName,
        std::string("T 1 4 11 0 0|　　レポート作成日時：") + when,
        "B 6 1 4 0",
        "T 1 7 11 0 0|　　データセットウインドウの各画面で、下記の項目を修正してください。",
        "T 1 8 11 0 0|　　修正しなければ、分析ができません。",
        "B 10 1 4 0",
        "T 1 11 11 0 0|エラー項目",
    };
}

std::string reportBytes()
{
    return readFileBytes(fsPathOf(CDataSetTest::ReportFilePath()));
}

std::string utf8(const std::string &cp932)
{
    return cp932ToUtf8Lossy(cp932);
}

struct BusyLog : BusyIndicator
{
    std::vector<bool> changes;
    void setBusy(bool busy) override { changes.push_back(busy); }
};

TEST_F(DataSetCheck, CleanDataSetPassesWithHeaderOnly)
{
    CBXRCalc calc;
    buildCleanDataSet(calc);
    CBXROutput output;
    CDataSetTest test(&calc, &output, 1);
    BusyLog busy;
    BusyIndicator *previous = installBusyIndicator(&busy);
    EXPECT_EQ(test.Run(), 0);
    installBusyIndicator(previous);
    EXPECT_EQ(busy.changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(output.GetTitle(), "データセット検査　結果レポート");
    EXPECT_EQ(dumpCells(output), headerCells("調査データ.bxr", "2024.03.05 09:07"));
    EXPECT_EQ(output.GetInputErrorCount(), 0);
    EXPECT_EQ(reportBytes(), readFileBytes(fixturePath("dataset/check/report_clean.txt")));
}

TEST_F(DataSetCheck, FindingsInEverySectionGiveTheGoldenReport)
{
    m_clock.set({2023, 12, 31, 23, 59, 59, 999, 0});
    CBXRCalc calc;
    buildFaultyDataSet(calc);
    CBXROutput output;
    CDataSetTest test(&calc, &output, 1);
    EXPECT_EQ(test.Run(), 1);

    // The sheet holds the report lines from row 12 on, one per row, as the file does.
    std::vector<std::string> expected = headerCells("合併データセット1.bxr", "2023.12.31 23:59");
    const std::string golden = readFileBytes(fixturePath("dataset/check/report_findings.txt"));
    ASSERT_FALSE(golden.empty());
    const std::string marker = "エラー項目\n";
    std::string findings = golden.substr(golden.find(marker) + marker.size());
    int row = 12;
    for (std::size_t start = 0; start < findings.size();) {
        const std::size_t end = findings.find('\n', start);
        expected.push_back("T 1 " + std::to_string(row++) + " 11 0 0|"
                           + findings.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(dumpCells(output), expected);
    EXPECT_EQ(reportBytes(), golden);

    struct Error
    {
        int attribute;
        int record;
        const char *message;
    };
    const Error errors[] = {
        {1, 2, "未入力の項目です。"},
        {0, 2, "登録されていないコードです。"},
        {1, 2, "データが入力されていません。"},
        {4, 1, "小数点以下の桁数が設定された有効桁数を超えています。"},
        {4, 2, "最小値よりも小さい数量です。"},
    };
    ASSERT_EQ(output.GetInputErrorCount(), static_cast<int>(std::size(errors)));
    for (int i = 0; i < output.GetInputErrorCount(); ++i) {
        SCOPED_TRACE(i);
        const CBXRInputError *e = output.GetInputErrorAt(i);
        EXPECT_EQ(e->GetAttribute(), errors[i].attribute);
        EXPECT_EQ(e->GetRecord(), errors[i].record);
        EXPECT_EQ(e->GetMessage(), errors[i].message);
    }
}

TEST_F(DataSetCheck, DataSetWithoutRecordsReportsOnlyTheMissingData)
{
    CBXRCalc calc;
    calc.NewDataSet();
    CBXROutput output;
    CDataSetTest test(&calc, &output, 1);
    EXPECT_EQ(test.Run(), 1);
    EXPECT_EQ(reportBytes(), readFileBytes(fixturePath("dataset/check/report_empty.txt")));
    EXPECT_EQ(output.GetInputErrorCount(), 0);
}

TEST_F(DataSetCheck, ReportFileIsReplacedAndItsFailureChangesNothing)
{
    CBXRCalc calc;
    buildCleanDataSet(calc);
    {
        CBXROutput output;
        CDataSetTest(&calc, &output, 1).Run();
    }
    // A second run without findings replaces the longer report of a faulty data set.
    CBXRCalc faulty;
    buildFaultyDataSet(faulty);
    {
        CBXROutput output;
        CDataSetTest(&faulty, &output, 1).Run();
    }
    {
        CBXROutput output;
        EXPECT_EQ(CDataSetTest(&calc, &output, 1).Run(), 0);
    }
    EXPECT_EQ(reportBytes(), readFileBytes(fixturePath("dataset/check/report_clean.txt")));

    // Without the flag nothing is written.
    std::filesystem::remove(fsPathOf(CDataSetTest::ReportFilePath()));
    {
        CBXROutput output;
        EXPECT_EQ(CDataSetTest(&faulty, &output, 0).Run(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(fsPathOf(CDataSetTest::ReportFilePath())));

    // A file where the report folder belongs: the check goes on, with the same result and cells.
    const std::filesystem::path folder = fsPathOf(CDataSetTest::ReportFilePath()).parent_path();
    std::filesystem::remove_all(folder);
    {
        std::ofstream(folder) << "x";
    }
    CBXROutput withFile;
    CBXROutput without;
    EXPECT_EQ(CDataSetTest(&faulty, &withFile, 1).Run(), 1);
    EXPECT_EQ(CDataSetTest(&faulty, &without, 0).Run(), 1);
    EXPECT_EQ(dumpCells(withFile), dumpCells(without));
    EXPECT_EQ(withFile.GetInputErrorCount(), 5);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder));
}

TEST_F(DataSetCheck, SingleFindings)
{
    // Each case changes a clean data set in one way; the lines after "エラー項目" are compared.
    struct Case
    {
        const char *name;
        void (*change)(CBXRCalc &);
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"three unnamed statistics give three lines",
         [](CBXRCalc &c) {
             for (int i = 0; i < 3; ++i)
                 c.GetPopulation(c.AddPopulation("", "", "", ""))->AddClass("x", 1);
         },
         {"*「母集団に関する統計」", "　　・名前がない統計があります。",
          "　　・名前がない統計があります。", "　　・名前がない統計があります。"}},
        {"a statistic without classes sums to 0",
         [](CBXRCalc &c) { c.AddPopulation("空", "", "", ""); },
         {"*「母集団に関する統計」", "　　・度数の合計が 0 となる統計があります。"}},
        {"a class without frequency",
         [](CBXRCalc &c) { c.GetPopulation(0)->GetClasses().emplace_back(); },
         {"*「母集団に関する統計」", "　　・階級名または度数が入力されていない欄があります。"}},
        {"free answer examines no bids",
         [](CBXRCalc &c) { c.GetAttribute(0)->InsertItem(1); },
         {"*「回答及び個人属性に関する設定」",
          "　　・属性名またはコードが入力されていない欄があります。"}},
        {"single-bounded bid without amount",
         [](CBXRCalc &c) {
             c.SetWtpType(CBXRCalc::WtpSingle);
             c.GetWtpAnswerAttribute(1)->AddItem("100", 100, 0, 100);
             c.GetWtpAnswerAttribute(1)->InsertItem(1);
             c.GetWtpAnswerAttribute(1)->SetItemLabelAt(1, "?");
             c.GetWtpAnswerAttribute(1)->SetItemValueAt(1, 0);
         },
         {"*「支払意思額に関する設定」", "　　・提示額が入力されていない欄があります。",
          "*「回答及び個人属性に関する設定」",
          "　　・属性名、コード、または代表値が入力されていない欄があります。", "*「データ入力」",
          "　　・データが入力されていません。"}},
        {"equal codes with equal values are fine",
         [](CBXRCalc &c) {
             c.InsertAttribute(3, "段階", "", CPersonalAttribute::QuantityChoices, 0);
             c.GetAttribute(3)->AddItem("a", 1, 0, 5);
             c.GetAttribute(3)->AddItem("b", 1, 0, 5);
             for (int r = 0; r < c.GetRecordCount(); ++r)
                 c.SetInputValue(3, r, 1);
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        buildCleanDataSet(calc);
        c.change(calc);
        CBXROutput output;
        const int found = CDataSetTest(&calc, &output, 0).Run();
        EXPECT_EQ(found, c.lines.empty() ? 0 : 1);
        std::vector<std::string> lines;
        for (const std::string &cell : dumpCells(output))
            if (cell.rfind("T 1 ", 0) == 0 && std::stoi(cell.substr(4)) >= 12)
                lines.push_back(cell.substr(cell.find('|') + 1));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(DataSetCheck, CheckValue)
{
    CPersonalAttribute quantity("数量", 0, "", CPersonalAttribute::Quantity, 0, 0);
    quantity.AddItem("数量", 3, 0, 0);
    quantity.AddItem("不明", 99, 0, 0);
    quantity.SetMin(10);
    quantity.SetMax(20);
    CPersonalAttribute choices("選択", 0, "", CPersonalAttribute::QualityChoices, 0, -1);
    choices.AddItem("a", 1, 0, 0);
    choices.AddItem("b", 2.5, 0, 0);
    // A kind outside the three (a file may hold one) has no rule for values matching no code.
    CPersonalAttribute other("他", 0, "", 3, 0, 0);
    other.AddItem("x", 1, 0, 0);
    other.SetMax(5);

    const char *ok = "";
    struct Case
    {
        const CPersonalAttribute *attribute;
        bool set;
        double value;
        const char *message; // "" when the value passes
    };
    const Case cases[] = {
        {&quantity, false, 10, "データが入力されていません。"},
        {&quantity, true, 10, ok},
        {&quantity, true, 20, ok},
        {&quantity, true, 9.5, "最小値よりも小さい数量です。"},
        {&quantity, true, 12.5, "小数点以下の桁数が設定された有効桁数を超えています。"},
        {&quantity, true, 20.5, "最大値を超える数量です。"},
        {&quantity, true, 99, ok}, // a later item's code passes outside the limits
        {&quantity, true, 3, "最小値よりも小さい数量です。"}, // the placeholder's code does not
        {&choices, true, 2.5, ok},
        {&choices, true, 1, ok},
        {&choices, true, 3, "登録されていないコードです。"},
        {&choices, false, 1, "データが入力されていません。"},
        {&other, true, 1, ok},
        {&other, true, 7.25, ok},
        {&other, false, 1, "データが入力されていません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(utf8(c.attribute->GetName()) + " " + std::to_string(c.value));
        std::string message = "untouched";
        const bool passed = CDataSetTest::CheckValue(*c.attribute, c.set, c.value, message);
        EXPECT_EQ(passed, *c.message == '\0');
        EXPECT_EQ(message, passed ? std::string("untouched") : std::string(c.message));
    }
}

} // namespace
