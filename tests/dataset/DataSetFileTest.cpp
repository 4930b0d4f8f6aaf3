#include "tests/dataset/DataSetFileFixture.h"

#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "platform/core/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

const char *const GoldenFiles[] = {"free.bxr", "card.bxr", "single.bxr", "double.bxr", "none.bxr"};

// The field table the fixture script writes beside each file: offset, size, name.
std::map<std::string, std::pair<std::size_t, std::size_t>> readLayout(const std::string &path)
{
    std::map<std::string, std::pair<std::size_t, std::size_t>> fields;
    std::ifstream in(path);
    std::size_t offset, size;
    std::string name;
    while (in >> offset >> size >> name)
        fields[name] = {offset, size};
    return fields;
}

std::string int32Bytes(std::int32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
    return s;
}

} // namespace

TEST_F(DataSetFileTest, GoldenCardFileLoadsEveryField)
{
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(fixture("card.bxr")), 0) << calc.GetLoadFailure();
    EXPECT_EQ(calc.GetFilePath(), fixture("card.bxr"));
    EXPECT_EQ(calc.GetFileVersion(), "1.00");
    EXPECT_EQ(calc.GetSurveyName(), "表計算の調査");
    EXPECT_EQ(calc.GetSurveyOrganisation(), "Orvik 研究所");
    OleDate from, to;
    calc.GetSurveyPeriod(from, to);
    EXPECT_EQ(from, OleDate::fromRaw(0, 45323.0));
    EXPECT_EQ(to, OleDate::fromRaw(0, 45366.5625));
    EXPECT_EQ(calc.GetSurveyMethod(), "郵送");
    EXPECT_EQ(calc.GetPaymentVehicle(), "税金");
    EXPECT_EQ(calc.GetPaymentMethod(), 1);
    EXPECT_EQ(calc.GetPaymentYears(), 5);
    EXPECT_EQ(calc.GetPopulationArea(), "北海道");
    EXPECT_EQ(calc.GetPopulationSize(), 5200000);
    EXPECT_EQ(calc.GetPopulationUnit(), 1);
    EXPECT_EQ(calc.GetPopulationDate(), OleDate::fromRaw(0, 44105.0));
    EXPECT_EQ(calc.GetPopulationMemo().size(), 255u);
    EXPECT_EQ(calc.GetSamplingFrame(), "住民基本台帳");
    EXPECT_EQ(calc.GetRequiredResponses(), 400);
    EXPECT_EQ(calc.GetExpectedResponseRate(), 40.0);
    EXPECT_EQ(calc.GetDrawnCount(), 1000);
    EXPECT_EQ(calc.GetCollectedCount(), 412);
    EXPECT_EQ(calc.GetInputSampleCount(), 3);

    ASSERT_EQ(calc.GetWtpType(), 1);
    const auto &card = dynamic_cast<const CWtpCard &>(*calc.GetWtp());
    EXPECT_EQ(card.GetUnit(), "円");
    EXPECT_EQ(card.GetAmounts(), (std::vector<double>{100.0, 500.0, 1000.0}));
    EXPECT_FALSE(card.HasNoAnswerCode());
    EXPECT_EQ(card.GetDontKnowCode(), 99.0);
    EXPECT_EQ(card.GetNoteCode1(), 98.0);
    EXPECT_EQ(card.GetNoteText1(), "抗議回答");
    EXPECT_FALSE(card.HasNoteCode2());
    EXPECT_EQ(card.GetNoteText2(), "未使用");

    EXPECT_EQ(calc.GetRecordCount(), 3);
    ASSERT_EQ(calc.GetAttributeCount(), 3);
    const CPersonalAttribute &answer = *calc.GetAttribute(0);
    EXPECT_EQ(answer.GetName(), "支払意思額回答");
    EXPECT_EQ(answer.GetReservedAnswerFlag(), 1);
    EXPECT_EQ(answer.GetKind(), 1);
    EXPECT_EQ(answer.GetLockedWord(), 5);
    ASSERT_EQ(answer.GetItemCount(), 5);
    EXPECT_EQ(answer.GetItemLabelAt(3), "わからない");
    EXPECT_EQ(answer.GetItemCode(3), 99.0);
    const CPersonalAttribute &age = *calc.GetAttribute(1);
    EXPECT_EQ(age.GetName(), "年齢");
    EXPECT_EQ(age.GetMin(), 18.0);
    EXPECT_EQ(age.GetMax(), 99.0);
    EXPECT_EQ(age.GetDecimals(), 0);
    EXPECT_EQ(age.GetItemExcludeAt(1), 1);
    double v = -1;
    EXPECT_TRUE(age.GetInputValue(0, v));
    EXPECT_EQ(v, 34.0);
    EXPECT_FALSE(age.GetInputValue(1, v));
    const CPersonalAttribute &sex = *calc.GetAttribute(2);
    EXPECT_FALSE(sex.HasItemValueAt(0));
    EXPECT_TRUE(sex.GetInputValue(2, v));
    EXPECT_TRUE(std::signbit(v));
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2, 3}));

    ASSERT_EQ(calc.GetPopulationCount(), 2);
    EXPECT_EQ(calc.GetPopulation(0)->GetName(), "性別人口");
    EXPECT_EQ(calc.GetPopulation(0)->GetUnit(), "人");
    EXPECT_EQ(calc.GetPopulation(0)->GetSource(), "国勢調査");
    ASSERT_EQ(calc.GetPopulation(0)->GetClassCount(), 2);
    EXPECT_EQ(calc.GetPopulation(0)->GetClassFrequency(1), 2700000.0);
    EXPECT_EQ(calc.GetPopulation(1)->GetMemo(), "未入力");
    EXPECT_FALSE(calc.GetPopulation(1)->HasClassFrequency(0));
}

TEST_F(DataSetFileTest, GoldenFilesLoadEachAnswerFormat)
{
    struct Case {
        const char *file;
        int type;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"free.bxr", 0, {"支払意思額回答", "年齢", "性別"}},
        {"card.bxr", 1, {"支払意思額回答", "年齢", "性別"}},
        {"single.bxr", 2, {"提示額", "提示結果", "年齢", "性別"}},
        {"double.bxr", 3, {"初回提示額", "初回提示結果", "二回目提示額", "二回目提示結果", "年齢", "性別"}},
        {"none.bxr", -1, {"年齢", "性別"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(fixture(c.file)), 0) << calc.GetLoadFailure();
        EXPECT_EQ(calc.GetWtpType(), c.type);
        EXPECT_EQ(calc.GetWtp() != nullptr, c.type >= 0);
        ASSERT_EQ(calc.GetAttributeCount(), static_cast<int>(c.names.size()));
        for (int i = 0; i < calc.GetAttributeCount(); ++i) {
            EXPECT_EQ(calc.GetAttribute(i)->GetName(), c.names[static_cast<std::size_t>(i)]);
            // Bid attributes too: the format makes them not editable again when it rebuilds.
            EXPECT_EQ(calc.GetAttribute(i)->IsEditable(), 1);
        }
        EXPECT_EQ(calc.IsWtpTypeChangeFree(), 0);
        EXPECT_FALSE(calc.IsModified());
    }
}

TEST_F(DataSetFileTest, DoubleBoundedBidsAndSecondCodesLoad)
{
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(fixture("double.bxr")), 0) << calc.GetLoadFailure();
    const auto &twice = dynamic_cast<const CWtpDouble &>(*calc.GetWtp());
    EXPECT_EQ(twice.GetAmounts(), (std::vector<double>{500.0, 1000.0}));
    EXPECT_EQ(twice.GetSecondBidsIfAccepted(), (std::vector<double>{1000.0, 2000.0}));
    EXPECT_EQ(twice.GetSecondBidsIfRefused(), (std::vector<double>{250.0, 500.0}));
    EXPECT_EQ(twice.GetNoAnswerCode(), -9.0);
    EXPECT_EQ(twice.GetSecondInputCodes().m_noAnswerCode.GetValue(), -8.0);
    EXPECT_EQ(twice.GetSecondNoteCode1(), 77.0);
    EXPECT_EQ(twice.GetSecondNoteText1(), "二回目備考");
    EXPECT_EQ(calc.GetAttribute(1)->GetLockedWord(), 0x10003);
}

TEST_F(DataSetFileTest, GoldenFilesSaveToTheSameBytes)
{
    for (const char *file : GoldenFiles) {
        SCOPED_TRACE(file);
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(fixture(file)), 0) << calc.GetLoadFailure();
        const std::string out = temp(file);
        ASSERT_EQ(calc.Save(out), 0);
        EXPECT_EQ(readBytes(out), readBytes(fixture(file)));
        EXPECT_EQ(calc.GetFilePath(), out);
    }
}

TEST_F(DataSetFileTest, Version005LoadsAndSavesAsVersion100)
{
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(fixture("card-0.05.bxr")), 0) << calc.GetLoadFailure();
    EXPECT_EQ(calc.GetFileVersion(), "0.05");
    const std::string out = temp("card.bxr");
    ASSERT_EQ(calc.Save(out), 0);
    const std::string old = readBytes(fixture("card-0.05.bxr"));
    const std::string saved = readBytes(out);
    ASSERT_EQ(saved.size(), old.size());
    EXPECT_EQ(saved.substr(7, 4), "1.00");
    EXPECT_EQ(saved.substr(0, 7) + saved.substr(11), old.substr(0, 7) + old.substr(11));
    EXPECT_EQ(calc.GetFileVersion(), "0.05");
}

TEST_F(DataSetFileTest, UnknownVersionGivesCode8AndANewDataSet)
{
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(fixture("card.bxr")), 0);
    EXPECT_EQ(calc.Load(fixture("card-2.00.bxr")), 8);
    EXPECT_EQ(calc.GetErrorMessage(8), "このバージョン(2.00)のデータセットには対応していません。");
    expectNewDataSet(calc);

    // Control bytes of a broken version are shown escaped.
    std::string bytes = readBytes(fixture("card.bxr"));
    bytes.replace(7, 4, std::string("\x01\n.\x81", 4));
    writeBytes(temp("control.bxr"), bytes);
    EXPECT_EQ(calc.Load(temp("control.bxr")), 8);
    EXPECT_EQ(calc.GetErrorMessage(8),
              "このバージョン(\\x01\\x0A.\\x81)のデータセットには対応していません。");

    // 0x80 alone is valid code page 932 but stands for a C1 control; as a trail byte it is text.
    bytes.replace(7, 4, std::string("1.\x80" "0", 4));
    writeBytes(temp("c1.bxr"), bytes);
    EXPECT_EQ(calc.Load(temp("c1.bxr")), 8);
    EXPECT_EQ(calc.GetErrorMessage(8),
              "このバージョン(1.\\x800)のデータセットには対応していません。");
    bytes.replace(7, 4, std::string("1\x81\x80" "0", 4));
    writeBytes(temp("c1.bxr"), bytes);
    EXPECT_EQ(calc.Load(temp("c1.bxr")), 8);
    EXPECT_EQ(calc.GetErrorMessage(8), "このバージョン(1÷0)のデータセットには対応していません。");
}

TEST_F(DataSetFileTest, FilesWithoutSignatureOrVersionGiveCode4)
{
    struct Case {
        const char *name;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain text", "これはテキストファイルです。\r\nline 2\r\n"},
        {"empty", ""},
        {"signature only", "Bexoran"},
        {"signature and part of the version", "Bexoran1.0"},
        {"signature of another case", "BEXORAN1.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(temp("x.bxr"), c.bytes);
        CBXRCalc calc;
        EXPECT_EQ(calc.Load(temp("x.bxr")), 4);
        EXPECT_EQ(calc.GetErrorMessage(4), "BXRのデータセットでは有りません。");
        expectNewDataSet(calc);
    }
}

TEST_F(DataSetFileTest, UnopenableFileGivesCode5AndKeepsTheDataSet)
{
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(fixture("double.bxr")), 0);
    for (const std::string &path : {temp("missing.bxr"), m_dir.string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(calc.Load(path), 5);
        EXPECT_EQ(calc.GetWtpType(), 3);
        EXPECT_EQ(calc.GetAttributeCount(), 6);
        EXPECT_EQ(calc.GetFilePath(), fixture("double.bxr"));
    }
}

TEST_F(DataSetFileTest, EveryTruncatedPrefixGives4Or7AndANewDataSet)
{
    for (const char *file : GoldenFiles) {
        SCOPED_TRACE(file);
        const std::string bytes = readBytes(fixture(file));
        CBXRCalc calc;
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            // Anything but a new data set, so that the failed load must have made it new.
            calc.SetWtpType(3);
            calc.SetSurveyName("before");
            writeBytes(temp("cut.bxr"), bytes.substr(0, n));
            const int code = calc.Load(temp("cut.bxr"));
            ASSERT_EQ(code, n < 11 ? 4 : 7) << "prefix of " << n << " bytes";
            ASSERT_EQ(calc.GetWtpType(), 0) << n;
            ASSERT_EQ(calc.GetAttributeCount(), 1) << n;
            ASSERT_EQ(calc.GetRecordCount(), 0) << n;
            ASSERT_EQ(calc.GetPopulationCount(), 0) << n;
            ASSERT_EQ(calc.GetSurveyName(), "") << n;
        }
    }
}

TEST_F(DataSetFileTest, CorruptedFieldsGiveTheirCode)
{
    struct Patch {
        const char *first; // replaced: from the start of this field ...
        const char *last;  // ... to the end of this one (null: the same field)
        std::string bytes;
    };
    struct Case {
        const char *name;
        const char *file;
        std::vector<Patch> patches;
        int code;
        const char *reason; // part of GetLoadFailure(), for code 7
    };
    const std::string ffLength32("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7);
    const Case cases[] = {
        {"flag set with type -1", "card.bxr", {{"wtpType", nullptr, int32Bytes(-1)}}, 7, "type"},
        {"flag set with type 4", "card.bxr", {{"wtpType", nullptr, int32Bytes(4)}}, 7, "type"},
        {"flag clear with type 1", "card.bxr", {{"wtpFlag", nullptr, int32Bytes(0)}}, 7, "type"},
        {"flag clear with type 7", "none.bxr", {{"wtpType", nullptr, int32Bytes(7)}}, 7, "type"},
        {"negative record count", "card.bxr", {{"recordCount", nullptr, int32Bytes(-1)}}, 7,
         "negative"},
        {"record count above 16384", "card.bxr", {{"recordCount", nullptr, int32Bytes(16385)}}, 7,
         "limit"},
        {"value count unlike the record count", "card.bxr",
         {{"recordCount", nullptr, int32Bytes(2)}}, 7, "record count"},
        {"negative attribute count", "card.bxr", {{"attributeCount", nullptr, int32Bytes(-3)}}, 7,
         "negative"},
        {"huge attribute count", "card.bxr",
         {{"attributeCount", nullptr, int32Bytes(0x7FFFFFFF)}}, 7, "bytes left"},
        {"huge item count", "card.bxr", {{"attr[1].itemCount", nullptr, int32Bytes(50000000)}}, 7,
         "bytes left"},
        {"text longer than the file", "card.bxr", {{"attr[1].name.length", nullptr, ffLength32}},
         7, "text longer"},
        {"huge amount count", "card.bxr", {{"wtp.amountCount", nullptr, int32Bytes(0x40000000)}},
         7, "bytes left"},
        {"second bid lists of different lengths", "double.bxr",
         {{"wtp.refusedCount", nullptr, int32Bytes(1)}, {"wtp.refused[1]", nullptr, ""}}, 7,
         "different lengths"},
        {"reserved name out of place", "free.bxr",
         {{"attr[0].name", nullptr, "ＸＸＸＸＸＸＸ"}}, 7, "out of place"},
        {"fewer attributes than the format reserves", "single.bxr",
         {{"attributeCount", nullptr, int32Bytes(1)},
          {"attr[1].min.flag", "attr[3].value[2].value", ""}}, 7, "fewer attributes"},
        {"more record numbers than the sheet holds", "card.bxr",
         {{"recordNumberCount", nullptr, int32Bytes(16385)}}, 7, "limit"},
        {"negative class count", "card.bxr",
         {{"population[0].classCount", nullptr, int32Bytes(-1)}}, 7, "negative"},
        {"huge population count", "card.bxr",
         {{"populationCount", nullptr, int32Bytes(1000000)}}, 7, "bytes left"},
        {"UTF-16 survey name", "card.bxr",
         {{"surveyName.length", "surveyName", std::string("\xFF\xFE\xFF\x02" "A\0B\0", 8)}}, 0,
         ""},
        {"trailing bytes", "card.bxr",
         {{"population[1].class[0].name.length", "population[1].class[0].name",
           "\x04" "不明" "junk"}},
         0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = readBytes(fixture(c.file));
        auto layout = readLayout(fixture(std::string(c.file, std::strlen(c.file) - 4) + ".layout"));
        // Patch from the back so earlier offsets stay right.
        std::vector<Patch> patches = c.patches;
        std::sort(patches.begin(), patches.end(), [&](const Patch &a, const Patch &b) {
            return layout.at(a.first).first > layout.at(b.first).first;
        });
        for (const Patch &p : patches) {
            ASSERT_TRUE(layout.count(p.first)) << p.first;
            const auto last = layout.at(p.last ? p.last : p.first);
            const std::size_t start = layout.at(p.first).first;
            bytes.replace(start, last.first + last.second - start, p.bytes);
        }
        writeBytes(temp("bad.bxr"), bytes);
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(temp("bad.bxr")), c.code) << calc.GetLoadFailure();
        if (c.code != 0) {
            EXPECT_NE(calc.GetLoadFailure().find(c.reason), std::string::npos)
                << calc.GetLoadFailure();
            expectNewDataSet(calc);
        }
    }
}

TEST_F(DataSetFileTest, UnusableRecordNumbersAreRenumbered)
{
    struct Case {
        const char *name;
        std::vector<std::uint32_t> rows;
    };
    const Case cases[] = {
        {"zero", {0, 2, 3}},
        {"decreasing", {3, 2, 1}},
        {"repeated", {1, 1, 2}},
        {"beyond the sheet", {1, 2, 16385}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = readBytes(fixture("card.bxr"));
        auto layout = readLayout(fixture("card.layout"));
        for (int i = 0; i < 3; ++i) {
            const std::size_t at = layout.at("recordNumber[" + std::to_string(i) + "]").first;
            bytes.replace(at, 4, int32Bytes(static_cast<std::int32_t>(c.rows[static_cast<std::size_t>(i)])));
        }
        writeBytes(temp("rows.bxr"), bytes);
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(temp("rows.bxr")), 0) << calc.GetLoadFailure();
        EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2, 3}));
    }

    // Not one number per record: the records are numbered 1 to n.
    const struct {
        const char *name;
        std::int32_t count;
        std::string numbers;
    } lengths[] = {
        {"fewer", 2, int32Bytes(1) + int32Bytes(2)},
        {"more", 4, int32Bytes(1) + int32Bytes(2) + int32Bytes(3) + int32Bytes(4)},
        {"none", 0, ""},
    };
    for (const auto &c : lengths) {
        SCOPED_TRACE(c.name);
        std::string bytes = readBytes(fixture("card.bxr"));
        auto layout = readLayout(fixture("card.layout"));
        const std::size_t start = layout.at("recordNumberCount").first;
        const auto last = layout.at("recordNumber[2]");
        bytes.replace(start, last.first + last.second - start, int32Bytes(c.count) + c.numbers);
        writeBytes(temp("rows.bxr"), bytes);
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(temp("rows.bxr")), 0) << calc.GetLoadFailure();
        EXPECT_EQ(calc.GetRecordCount(), 3);
        EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2, 3}));
        EXPECT_EQ(calc.GetPopulationCount(), 2);
    }

    // Gaps are kept: they place records on the input sheet.
    std::string bytes = readBytes(fixture("card.bxr"));
    const std::size_t at = readLayout(fixture("card.layout")).at("recordNumber[2]").first;
    bytes.replace(at, 4, int32Bytes(16384));
    writeBytes(temp("gap.bxr"), bytes);
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(temp("gap.bxr")), 0);
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2, 16384}));
}

TEST_F(DataSetFileTest, SaveKeepsTheFormerFileAsBackup)
{
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(fixture("card.bxr")), 0);
    const std::string target = temp("survey.bxr");
    const std::string backup = temp("survey.bak");

    writeBytes(target, "first");
    ASSERT_EQ(calc.Save(target), 0);
    EXPECT_EQ(readBytes(backup), "first");

    // An existing backup stays; the data-set file is replaced.
    calc.SetSurveyName("second");
    ASSERT_EQ(calc.Save(target), 0);
    EXPECT_EQ(readBytes(backup), "first");
    CBXRCalc back;
    ASSERT_EQ(back.Load(target), 0);
    EXPECT_EQ(back.GetSurveyName(), "second");

    // An existing file keeps its mode.
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(calc.Save(target), 0);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(DataSetFileTest, FailedSaveChangesNothing)
{
    using Step = SafeFileWriter::Step;
    const Step steps[] = {Step::Create, Step::Write, Step::Sync, Step::Close, Step::Backup,
                          Step::Rename};
    for (Step failing : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(fixture("card.bxr")), 0);
        calc.SetSurveyName("changed");
        ASSERT_TRUE(calc.IsModified());
        const std::string target = temp("a.bxr");
        writeBytes(target, "original");
        std::filesystem::remove(temp("a.bak"));
        SafeFileWriter writer([failing](Step step) { return step == failing ? EIO : 0; });
        EXPECT_EQ(calc.Save(target, writer), 3);
        EXPECT_EQ(calc.GetErrorMessage(3), "データセットを保存できません。");
        EXPECT_EQ(readBytes(target), "original");
        EXPECT_EQ(calc.GetFilePath(), fixture("card.bxr"));
        EXPECT_TRUE(calc.IsModified());
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"a.bxr"});
    }

    CBXRCalc calc;
    calc.NewDataSet();
    EXPECT_EQ(calc.Save(temp("no/such/folder/a.bxr")), 3);
    EXPECT_EQ(calc.GetFilePath(), "");
}

TEST_F(DataSetFileTest, ErrorTexts)
{
    CBXRCalc calc;
    struct Case {
        int code;
        const char *text;
    };
    const Case cases[] = {
        {0, ""},
        {1, "ディスクの残量が不足しています"},
        {2, "データセットを保存できません。"},
        {3, "データセットを保存できません。"},
        {4, "BXRのデータセットでは有りません。"},
        {5, "データセットファイルを開けません。"},
        {6, "データセットファイルが読み出せません。"},
        {7, "データセットの内容に異常が有ります。"},
        {9, "メモリまたはリソースが不足しています。"},
        {10, "原因不明の異常が有りました。"},
        {-1, "原因不明の異常が有りました。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(calc.GetErrorMessage(c.code), c.text);
    }
}

TEST_F(DataSetFileTest, DataSetsBuiltInMemorySaveAndLoadBack)
{
    for (int type = -1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        CBXRCalc calc;
        calc.Reset();
        calc.SetWtpType(type);
        calc.InsertAttribute(calc.GetAttributeCount(), "年齢", "歳", 2, 0);
        calc.SetRecordCount(3);
        calc.RenumberRecords();
        calc.SetInputValue(calc.GetAttributeCount() - 1, 1, 42.0);
        calc.AddPopulation("人口", "人", "", "");
        const std::string out = temp("built.bxr");
        ASSERT_EQ(calc.Save(out), 0);
        CBXRCalc back;
        ASSERT_EQ(back.Load(out), 0) << back.GetLoadFailure();
        EXPECT_EQ(back.GetWtpType(), type);
        EXPECT_EQ(back.GetAttributeCount(), calc.GetAttributeCount());
        EXPECT_EQ(back.GetRecordCount(), 3);
        EXPECT_EQ(back.GetRecordRows(), calc.GetRecordRows());
        const std::string again = temp("again.bxr");
        ASSERT_EQ(back.Save(again), 0);
        EXPECT_EQ(readBytes(again), readBytes(out));
    }
}
