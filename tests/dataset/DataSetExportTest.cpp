#include "dataset/DataSetExport.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "output/WorkbookControl.h"
#include "platform/core/Cp932.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char *CannotOpen = "ﾌｧｲﾙを開けません。";

// The data set that tests/data/dataset/export/make_export_csv.py describes.
void buildExportDataSet(CBXRCalc &calc)
{
    calc.NewDataSet();
    CPersonalAttribute &answer = *calc.GetAttribute(0);
    answer.SetUnit("円");
    answer.SetMax(100000);
    answer.SetDecimals(0);
    calc.InsertAttribute(1, "職業 \"自営\", 他", "", CPersonalAttribute::QualityChoices, 0);
    calc.GetAttribute(1)->AddItem("会社員", 1, 0, 0);
    calc.GetAttribute(1)->AddItem("自営業", 2, 0, 0);
    calc.InsertAttribute(2, "所得", "万円", CPersonalAttribute::QuantityChoices, 0);
    calc.GetAttribute(2)->AddItem("低", 1, 0, 150);
    calc.GetAttribute(2)->AddItem("高", 2, 0, 0.125);
    calc.GetAttribute(2)->AddItem("低(再)", 1, 0, 999);
    insertCountAttribute(calc, 3, "人数", "人");
    calc.GetAttribute(3)->AddItem("不明", 99, 0, 0);

    const int p = calc.AddPopulation("性別人口", "人", "国勢調査", "メモ\"1\"");
    calc.GetPopulation(p)->AddClass("男性", 480);
    calc.GetPopulation(p)->AddClass("女性", 520.5);
    const int q = calc.AddPopulation("空", "", "", "");
    calc.GetPopulation(q)->GetClasses().emplace_back();
    calc.GetPopulation(q)->GetClasses().back().SetName("未定");

    setRecords(calc, {{1500, 1, 1, 2}, {0.1, 2, 2, 0}, {1234567.891, 1, 1, 99}});
    calc.GetAttribute(3)->ClearInputValue(1);
}

std::string golden(const char *name)
{
    const std::string bytes
        = readFileBytes(fsPathOf(fixturePath((std::string("dataset/export/") + name).c_str())));
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

class DataSetExportTest : public ::testing::Test
{
protected:
    DataSetExportTest() { buildExportDataSet(m_calc); }

    std::string path(const char *name) const { return cp932PathIn(m_profile.root(), name); }
    std::string file(const char *name) const { return readFileBytes(fsPathOf(path(name))); }
    bool exists(const char *name) const { return std::filesystem::exists(fsPathOf(path(name))); }

    // The export dialog is closed with OK on the choice.
    void choose(int choice)
    {
        m_dialogs.pressOk(DataSetExportSettings::TemplateId, [choice](DialogRecord &record) {
            DataSetExportSettings *settings = recordAs<DataSetExportSettings>(record);
            ASSERT_NE(settings, nullptr);
            EXPECT_EQ(settings->choice, 0);
            settings->choice = choice;
        });
    }

    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 3, 5, 9, 7};
    CBXRCalc m_calc;
    ScriptedMessageService m_messages;
    ScriptedFileDialogService m_files;
    ScriptedDialogService m_dialogs;
    CDataSetExport m_export;
};

TEST_F(DataSetExportTest, BothPartsAsTextAskForTheSettingsFileAndNoShowsTheDialogAgain)
{
    const std::string settingsQuestion
        = std::string(
              "データと属性の両方を出力するため、属性データは以下のファイルに出力されます。\n"
              "既にファイルが存在する場合は上書きされますがよろしいですか？\n\n")
          + path("b_2.csv");
    m_files.choose(path("a.csv")).choose(path("b.csv"));
    m_messages.expect(MessageKind::YesNoDefaultNo, IDNO)
        .expect(MessageKind::YesNoDefaultNo, IDYES, settingsQuestion);
    choose(DataSetExportSettings::DataAndSettings);
    m_export.Run(m_calc);

    EXPECT_EQ(file("b.csv"), golden("data.csv"));
    EXPECT_EQ(file("b_2.csv"), golden("settings.csv"));
    EXPECT_FALSE(exists("a.csv"));
    EXPECT_FALSE(exists("a_2.csv"));
    EXPECT_NE(m_messages.shown()[0].text.find(path("a_2.csv")), std::string::npos);

    ASSERT_EQ(m_files.requests().size(), 2u);
    const FileDialogRequest &r = m_files.requests()[0];
    EXPECT_EQ(r.mode, FileDialogRequest::Open);
    EXPECT_EQ(r.title, "エクスポート");
    EXPECT_EQ(r.okButtonText, "エクスポート");
    EXPECT_EQ(r.defaultExtension, "xls");
    EXPECT_FALSE(r.mustExist);
    EXPECT_FALSE(r.confirmOverwrite);
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[0].description, "Excel5/7ファイル形式");
    EXPECT_EQ(r.filters[0].pattern, "*.xls");
    EXPECT_EQ(r.filters[1].description, "CSVファイル形式");
    EXPECT_EQ(r.filters[1].pattern, "*.csv");
    EXPECT_EQ(r.initialFolder, GetProgramFolder());
    EXPECT_EQ(GetAppProfileString("Application", "InOutPath", "") + "/", path(""));
}

TEST_F(DataSetExportTest, ChoicesAndNamesWithoutQuestion)
{
    struct Case
    {
        const char *name;
        int choice;
        const char *chosen;
        const char *expectedGolden;
        const char *absent;
    };
    const Case cases[] = {
        {"data only, capital XLS is text", DataSetExportSettings::DataOnly, "A.XLS", "data.csv",
         "A_2.XLS"},
        {"settings only go to the chosen file", DataSetExportSettings::SettingsOnly, "s.csv",
         "settings.csv", "s_2.csv"},
        {"no extension is text", DataSetExportSettings::DataOnly, "plain", "data.csv", "plain_2"},
    };
    WriteAppProfileString("Application", "InOutPath", path("").c_str());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_files.choose(path(c.chosen));
        choose(c.choice);
        m_export.Run(m_calc);
        EXPECT_EQ(file(c.chosen), golden(c.expectedGolden));
        EXPECT_FALSE(exists(c.absent));
        // The remembered folder is offered without its trailing separator.
        EXPECT_EQ(m_files.requests().back().initialFolder + "/", path(""));
    }
}

TEST_F(DataSetExportTest, CancelWritesNothing)
{
    m_dialogs.pressCancel(DataSetExportSettings::TemplateId);
    m_export.Run(m_calc);
    EXPECT_TRUE(m_files.requests().empty());

    m_files.cancel();
    choose(DataSetExportSettings::DataOnly);
    m_export.Run(m_calc);

    m_files.choose(path("c.csv")).cancel();
    m_messages.expect(MessageKind::YesNoDefaultNo, IDNO);
    choose(DataSetExportSettings::DataAndSettings);
    m_export.Run(m_calc);
    EXPECT_FALSE(exists("c.csv"));
    EXPECT_FALSE(exists("c_2.csv"));
    // The folder of a name chosen before the No is remembered.
    EXPECT_EQ(GetAppProfileString("Application", "InOutPath", "") + "/", path(""));
}

TEST_F(DataSetExportTest, DataSetWithoutRecordsExportsTheNamesOnly)
{
    CBXRCalc calc;
    buildExportDataSet(calc);
    calc.SetRecordCount(0);
    ASSERT_TRUE(m_export.Write(calc, DataSetExportSettings::DataOnly, path("n.csv"), true));
    const std::string data = golden("data.csv");
    EXPECT_EQ(file("n.csv"), data.substr(0, data.find('\n') + 1));
}

TEST_F(DataSetExportTest, WriteFailuresAreReported)
{
    // The data file cannot be created: the settings file is not written either.
    m_messages.expect(MessageKind::Warning, IDOK, CannotOpen);
    EXPECT_FALSE(m_export.Write(m_calc, DataSetExportSettings::DataAndSettings,
                                path("missing/d.csv"), true));

    // The settings file's name is taken by a folder: the data file stays, the failure is told.
    std::filesystem::create_directory(fsPathOf(path("e_2.csv")));
    std::ofstream(fsPathOf(path("e_2.csv/keep"))) << "x";
    m_messages.expect(MessageKind::Warning, IDOK, CannotOpen);
    EXPECT_FALSE(
        m_export.Write(m_calc, DataSetExportSettings::DataAndSettings, path("e.csv"), true));
    EXPECT_EQ(file("e.csv"), golden("data.csv"));

    // Each failing step of the text file is told the same way and leaves the old file.
    for (SafeFileWriter::Step failing :
         {SafeFileWriter::Step::Write, SafeFileWriter::Step::Sync, SafeFileWriter::Step::Close,
          SafeFileWriter::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        std::ofstream(fsPathOf(path("old.csv")), std::ios::trunc) << "old";
        CDataSetExport exporter(SafeFileWriter(
            [failing](SafeFileWriter::Step step) { return step == failing ? 5 : 0; }));
        m_messages.expect(MessageKind::Warning, IDOK, CannotOpen);
        EXPECT_FALSE(
            exporter.Write(m_calc, DataSetExportSettings::DataOnly, path("old.csv"), true));
        EXPECT_EQ(file("old.csv"), "old");
    }

    // A workbook that cannot be written reports the file error.
    m_messages.expect(MessageKind::Warning, IDOK);
    EXPECT_FALSE(
        m_export.Write(m_calc, DataSetExportSettings::DataOnly, path("missing/w.xls"), false));
}

TEST_F(DataSetExportTest, NameRules)
{
    struct Case
    {
        const char *path;
        const char *settings;
        bool workbook;
    };
    const Case cases[] = {
        {"a.csv", "a_2.csv", false},
        {"/x/y/b.xls", "/x/y/b_2.xls", true},
        {"/x/noext", "/x/noext_2", false},
        {"/x.y/z", "/x.y/z_2", false},
        {"/d/データ.XLS", "/d/データ_2.XLS", false},
        {"/d/表.xlsx", "/d/表_2.xlsx", false},
        {"/d/a.b.xls", "/d/a.b_2.xls", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(cp932ToUtf8Lossy(c.path));
        EXPECT_EQ(CDataSetExport::MakeSettingsFileName(c.path), c.settings);
        EXPECT_EQ(CDataSetExport::IsWorkbookPath(c.path), c.workbook);
    }
}

TEST_F(DataSetExportTest, SheetsOfTheHiddenControl)
{
    WorkbookControl control;
    control.SetSheetCount(3);
    int lastColumn = 0;
    int lastRow = 0;
    CDataSetExport::FillDataSheet(m_calc, control, 1, lastColumn, lastRow);
    EXPECT_EQ(lastColumn, 4);
    EXPECT_EQ(lastRow, 4);
    lastColumn = 0;
    lastRow = 0;
    CDataSetExport::FillAttributeSheet(m_calc, control, 2, lastColumn, lastRow);
    EXPECT_EQ(lastColumn, 5);
    // Blocks of 10 rows plus the items and one empty row: 12 + 13 + 14 + 13, then the next start.
    EXPECT_EQ(lastRow, 53);
    int populationRows = 0;
    CDataSetExport::FillPopulationSheet(m_calc, control, 3, lastColumn, populationRows);
    EXPECT_EQ(populationRows, 10 + 9 + 1);
    const char *titles[] = {"データ", "回答および個人属性", "母集団に関する統計"};
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(control.SheetTitle(s), titles[s - 1]);
        EXPECT_EQ(control.sheet(s).columnWidth(1), 3000);
    }
    // Every cell is text, numbers included.
    EXPECT_EQ(control.SheetCellText(1, 2, 1), "1500");
    control.SetCurrentSheet(1);
    EXPECT_EQ(control.cellType(2, 1), 2);
}

// xlrd is installed by the set-up script; the test reads the workbook back through it.
TEST_F(DataSetExportTest, WorkbookReadBackByXlrd)
{
    ASSERT_TRUE(
        m_export.Write(m_calc, DataSetExportSettings::DataAndSettings, path("book.xls"), false));
    std::string utf8Path;
    ASSERT_TRUE(cp932ToUtf8(path("book.xls"), utf8Path));
    const std::string command = std::string(BXR_PYTHON) + " '" + std::string(BXR_TEST_DATA_DIR)
                                + "/dataset/export/read_xls.py' '" + utf8Path + "'";
    FILE *pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string dump;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        dump.append(buffer, n);
    ASSERT_EQ(::pclose(pipe), 0) << dump;

    // The expected dump from the golden text: the same cells, every one a text cell (type 1).
    std::string expected;
    auto addSheet
        = [&expected](const char *title, const std::string &csv, int firstLine, int lineCount) {
              std::string titleUtf8;
              EXPECT_TRUE(cp932ToUtf8(title, titleUtf8));
              expected += "S\t" + titleUtf8 + "\n";
              std::vector<std::string> lines;
              for (std::size_t start = 0; start < csv.size();) {
                  const std::size_t end = csv.find('\n', start);
                  lines.push_back(csv.substr(start, end - start));
                  start = end + 1;
              }
              for (int i = 0; i < lineCount; ++i) {
                  const std::string &line = lines[firstLine + i];
                  // Split at commas outside quotes, undoubling quotes.
                  int col = 1;
                  std::string cell;
                  bool quoted = false;
                  auto flush = [&]() {
                      if (!cell.empty()) {
                          std::string u;
                          EXPECT_TRUE(cp932ToUtf8(cell, u));
                          expected += std::to_string(i + 1) + "\t" + std::to_string(col) + "\t1\t"
                                      + u + "\n";
                      }
                      cell.clear();
                      ++col;
                  };
                  for (std::size_t k = 0; k < line.size(); ++k) {
                      const char ch = line[k];
                      if (ch == '"') {
                          if (quoted && k + 1 < line.size() && line[k + 1] == '"') {
                              cell += '"';
                              ++k;
                          } else {
                              quoted = !quoted;
                          }
                      } else if (ch == ',' && !quoted) {
                          flush();
                      } else {
                          cell += ch;
                      }
                  }
                  flush();
              }
          };
    addSheet("データ", golden("data.csv"), 0, 4);
    const std::string settings = golden("settings.csv");
    addSheet("回答および個人属性", settings, 0, 53);
    addSheet("母集団に関する統計", settings, 53, 20);
    EXPECT_EQ(dump, expected);
}

} // namespace
