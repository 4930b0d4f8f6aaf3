#include "dataset/DataSetMerge.h"

#include "common/AppServices.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "dataset/DataSetMergeSettings.h"
#include "platform/core/Cp932.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const char *Incompatible
    = "支払意思額に関する設定、または、回答および個人属性に関する設定が一致しません。\n"
      "これらのデータセットは合併できません。\n\nエラー内容：";

// Free answer plus a quality-choice and a quantity-choice attribute; value v of record r is
// base + r for the answer and the codes 1 or 2 alternately.
void buildSurvey(CBXRCalc &calc, int records, double base, const char *prefix = "")
{
    calc.NewDataSet();
    calc.InsertAttribute(1, std::string(prefix) + "性別", "", CPersonalAttribute::QualityChoices,
                         0);
    calc.GetAttribute(1)->AddItem("男性", 1, 0, 0);
    calc.GetAttribute(1)->AddItem("女性", 2, 0, 0);
    calc.InsertAttribute(2, std::string(prefix) + "所得", "万円",
                         CPersonalAttribute::QuantityChoices, 0);
    calc.GetAttribute(2)->AddItem("低", 1, 0, 200);
    calc.GetAttribute(2)->AddItem("高", 2, 0, 800);
    calc.SetRecordCount(records);
    for (int r = 0; r < records; ++r) {
        calc.SetInputValue(0, r, base + r);
        calc.SetInputValue(1, r, 1 + r % 2);
        calc.SetInputValue(2, r, 2 - r % 2);
        calc.SetRecordRow(r, static_cast<std::uint32_t>(3 * r + 7));
    }
}

class DataSetMergeTest : public ::testing::Test
{
protected:
    std::string path(const std::string &name) const { return cp932PathIn(m_profile.root(), name); }

    void save(CBXRCalc &calc, const std::string &name) { ASSERT_EQ(calc.Save(path(name)), 0); }

    // The merge dialog browses for both files, sets the dummy check and presses OK.
    void pressOk(bool dummy)
    {
        m_dialogs.pressOk(DataSetMergeSettings::TemplateId, [dummy](DialogRecord &record) {
            DataSetMergeSettings *s = recordAs<DataSetMergeSettings>(record);
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->IsOkEnabled());
            s->Browse(1);
            s->Browse(2);
            s->SetAddDummyChecked(dummy);
        });
    }
    bool run(bool dummy, int &retry, std::string &result)
    {
        pressOk(dummy);
        return m_merge.Run(retry, result);
    }

    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 3, 5, 9, 7};
    ScriptedMessageService m_messages;
    ScriptedFileDialogService m_files;
    ScriptedDialogService m_dialogs;
    CDataSetMerge m_merge;
};

TEST_F(DataSetMergeTest, CompatibilityReasonsInOrder)
{
    struct Case
    {
        const char *name;
        void (*change)(CBXRCalc &second);
        const char *reason; // "" when compatible
    };
    const Case cases[] = {
        {"names differ", [](CBXRCalc &b) { b.GetAttribute(1)->SetName("別名"); }, ""},
        {"answer format and count differ: the format wins",
         [](CBXRCalc &b) { b.SetWtpType(CBXRCalc::WtpDouble); },
         "データの回答形式が一致しません。"},
        {"attribute count", [](CBXRCalc &b) { b.RemoveAttribute(2); },
         "属性の項目数が一致しません。"},
        {"kind",
         [](CBXRCalc &b) { b.GetAttribute(1)->SetKind(CPersonalAttribute::QuantityChoices); },
         "属性のデータの種類が一致しません。"},
        {"item count", [](CBXRCalc &b) { b.GetAttribute(1)->AddItem("他", 3, 0, 0); },
         "属性の項目数が一致しません。"},
        {"code", [](CBXRCalc &b) { b.GetAttribute(2)->SetItemCodeAt(1, 3); },
         "属性項目のコードが一致しません。"},
        {"representative value of quantity choices",
         [](CBXRCalc &b) { b.GetAttribute(2)->SetItemValueAt(1, 801); },
         "属性項目の中央値が一致しません。"},
        {"representative value of quality choices is not compared",
         [](CBXRCalc &b) { b.GetAttribute(1)->SetItemValueAt(0, 5); }, ""},
        {"code before value in the same attribute",
         [](CBXRCalc &b) {
             b.GetAttribute(2)->SetItemValueAt(0, 1);
             b.GetAttribute(2)->SetItemCodeAt(1, 9);
         },
         "属性項目の中央値が一致しません。"},
        {"first attribute position wins",
         [](CBXRCalc &b) {
             b.GetAttribute(1)->SetItemCodeAt(0, 7);
             b.GetAttribute(2)->SetKind(CPersonalAttribute::Quantity);
         },
         "属性項目のコードが一致しません。"},
        {"labels and units are not compared",
         [](CBXRCalc &b) {
             b.GetAttribute(1)->SetItemLabelAt(0, "M");
             b.GetAttribute(2)->SetUnit("円");
         },
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc first;
        CBXRCalc second;
        buildSurvey(first, 2, 100);
        buildSurvey(second, 3, 500, "B");
        c.change(second);
        std::string reason = "untouched";
        const bool compatible = DataSetMergeSettings::CheckCompatible(first, second, reason);
        EXPECT_EQ(compatible, *c.reason == '\0');
        EXPECT_EQ(reason, compatible ? std::string("untouched") : std::string(c.reason));
    }
}

TEST_F(DataSetMergeTest, MergedFileWithDummy)
{
    CBXRCalc a;
    CBXRCalc b;
    buildSurvey(a, 3, 100);
    buildSurvey(b, 2, 500, "B");
    save(a, "first.bxr");
    save(b, "second.bxr");
    // Existing proposals are skipped.
    std::ofstream(fsPathOf(path("合併データセット1.bxr"))) << "x";
    std::ofstream(fsPathOf(path("合併データセット2.bxr"))) << "x";

    m_files.choose(path("first.bxr")).choose(path("second.bxr")).choose(path("merged.bxr"));
    int retry = -1;
    std::string result;
    ASSERT_TRUE(run(true, retry, result));
    EXPECT_EQ(retry, 0);
    EXPECT_EQ(result, path("merged.bxr"));

    const auto &requests = m_files.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].title, "データセットファイルを選択");
    EXPECT_EQ(requests[0].mode, FileDialogRequest::Open);
    EXPECT_TRUE(requests[0].mustExist);
    EXPECT_EQ(requests[0].defaultExtension, "bxr");
    ASSERT_EQ(requests[0].filters.size(), 2u);
    EXPECT_EQ(requests[0].filters[0].description, "BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)");
    EXPECT_EQ(requests[0].filters[1].pattern, "*.*");
    EXPECT_EQ(requests[0].initialFolder, GetProgramFolder());
    // The second browse starts in the folder of the first choice.
    EXPECT_EQ(requests[1].initialFolder + "/", path(""));
    EXPECT_EQ(requests[2].title, "名前を付けて保存");
    EXPECT_EQ(requests[2].mode, FileDialogRequest::Save);
    EXPECT_TRUE(requests[2].confirmOverwrite);
    EXPECT_EQ(requests[2].fileName, path("合併データセット3"));

    CBXRCalc merged;
    ASSERT_EQ(merged.Load(result), 0);
    ASSERT_EQ(merged.GetRecordCount(), 5);
    ASSERT_EQ(merged.GetAttributeCount(), 4);
    EXPECT_EQ(merged.GetAttribute(1)->GetName(), "性別");
    const CPersonalAttribute &dummy = *merged.GetAttribute(3);
    EXPECT_EQ(dummy.GetName(), "first.bxrを示すダミー");
    EXPECT_EQ(dummy.GetKind(), CPersonalAttribute::QualityChoices);
    EXPECT_EQ(dummy.GetUnit(), "");
    EXPECT_EQ(dummy.GetReservedAnswerFlag(), 0);
    ASSERT_EQ(dummy.GetItemCount(), 2);
    EXPECT_EQ(dummy.GetItemLabelAt(0), "first.bxr");
    EXPECT_EQ(dummy.GetItemCode(0), 1.0);
    EXPECT_EQ(dummy.GetItemLabelAt(1), "second.bxr");
    EXPECT_EQ(dummy.GetItemCode(1), 0.0);
    EXPECT_EQ(dummy.GetItemValueAt(0), 0.0);
    EXPECT_EQ(dummy.GetItemExcludeAt(1), 0);
    const double answers[] = {100, 101, 102, 500, 501};
    const double dummies[] = {1, 1, 1, 0, 0};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        double v = 0;
        EXPECT_TRUE(merged.GetAttribute(0)->GetInputValue(r, v));
        EXPECT_EQ(v, answers[r]);
        EXPECT_TRUE(dummy.GetInputValue(r, v));
        EXPECT_EQ(v, dummies[r]);
        EXPECT_EQ(merged.GetRecordRow(r), static_cast<std::uint32_t>(r + 1));
    }
    EXPECT_EQ(GetAppProfileString("Application", "FilePath", "") + "/", path(""));
}

TEST_F(DataSetMergeTest, RecordsBeyondTheLimitAreDroppedAfterTheQuestion)
{
    CBXRCalc a;
    CBXRCalc b;
    buildSurvey(a, 10000, 0);
    buildSurvey(b, 8000, 20000);
    save(a, "a.bxr");
    save(b, "b.bxr");
    const std::string question
        = "レコード数が16384を越えました。\n超過したレコードは破棄されますがよろしいですか？";

    // No keeps the dialog open; it is then cancelled.
    m_files.choose(path("a.bxr")).choose(path("b.bxr"));
    m_messages.expect(MessageKind::YesNo, IDNO, question);
    pressOk(false);
    m_dialogs.pressCancel(DataSetMergeSettings::TemplateId);
    int retry = -1;
    std::string result;
    EXPECT_FALSE(m_merge.Run(retry, result));
    EXPECT_EQ(retry, 0);
    EXPECT_EQ(m_dialogs.refusals(), 1);

    m_files.choose(path("a.bxr")).choose(path("b.bxr")).choose(path("m.bxr"));
    m_messages.expect(MessageKind::YesNo, IDYES, question);
    ASSERT_TRUE(run(true, retry, result));
    CBXRCalc merged;
    ASSERT_EQ(merged.Load(result), 0);
    ASSERT_EQ(merged.GetRecordCount(), 16384);
    double v = 0;
    ASSERT_TRUE(merged.GetAttribute(0)->GetInputValue(16383, v));
    EXPECT_EQ(v, 20000 + 6383); // the last 1616 records of the second are gone
    const CPersonalAttribute &dummy = *merged.GetAttribute(3);
    ASSERT_EQ(dummy.GetRecordCount(), 16384);
    for (int r : {0, 9999, 10000, 16383}) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(dummy.GetInputValue(r, v));
        EXPECT_EQ(v, r < 10000 ? 1.0 : 0.0);
        EXPECT_EQ(merged.GetRecordRow(r), static_cast<std::uint32_t>(r + 1));
    }
}

TEST_F(DataSetMergeTest, FullAttributeListDropsOnlyTheDummy)
{
    for (int count : {60, 61}) {
        SCOPED_TRACE(count);
        CBXRCalc a;
        buildSurvey(a, 2, 1);
        while (a.GetAttributeCount() < count)
            a.InsertAttribute(a.GetAttributeCount(),
                              std::string("属性") + IntToString(a.GetAttributeCount()), "",
                              CPersonalAttribute::Quantity, 0);
        save(a, "full.bxr");
        save(a, "full2.bxr");
        m_files.choose(path("full.bxr")).choose(path("full2.bxr")).choose(path("fm.bxr"));
        m_messages.expect(MessageKind::Warning, IDOK,
                          "これ以上属性を増やせないため、ダミー変数を追加できません。ダミー変数なし"
                          "の合併データを作成します");
        int retry = -1;
        std::string result;
        ASSERT_TRUE(run(true, retry, result));
        CBXRCalc merged;
        ASSERT_EQ(merged.Load(result), 0);
        EXPECT_EQ(merged.GetAttributeCount(), count);
        EXPECT_EQ(merged.GetRecordCount(), 4);
    }
}

TEST_F(DataSetMergeTest, DialogRefusals)
{
    CBXRCalc a;
    CBXRCalc b;
    buildSurvey(a, 2, 1);
    buildSurvey(b, 2, 1);
    b.SetWtpType(CBXRCalc::WtpCard);
    save(a, "a.bxr");
    save(b, "card.bxr");
    std::ofstream(fsPathOf(path("text.bxr"))) << "not a data set";

    DataSetMergeSettings s;
    m_messages.expect(MessageKind::Warning, IDOK, "データセットを選択してください。");
    EXPECT_FALSE(s.OnOK());

    // The same file twice.
    m_files.choose(path("a.bxr")).choose(path("a.bxr"));
    m_messages.expect(MessageKind::Warning, IDOK, "このデータセットはすでに選択されています。");
    s.Browse(1);
    s.Browse(2);
    EXPECT_EQ(s.GetPathText(1), path("a.bxr"));
    EXPECT_EQ(s.GetPathText(2), "");
    EXPECT_FALSE(s.IsOkEnabled());
    // The browse dialog is pre-filled with the box's text; Cancel changes nothing.
    m_files.cancel();
    s.Browse(1);
    EXPECT_EQ(m_files.requests().back().fileName, path("a.bxr"));
    EXPECT_EQ(s.GetPathText(1), path("a.bxr"));

    // A file that is not a data set: the loader's text, the box emptied.
    CBXRCalc probe;
    const std::string notDataSet = probe.GetErrorMessage(probe.Load(path("text.bxr")));
    m_files.choose(path("text.bxr"));
    m_messages.expect(MessageKind::Warning, IDOK, notDataSet);
    s.Browse(2);
    EXPECT_EQ(s.GetPathText(2), "");

    // Incompatible answer formats.
    m_files.choose(path("card.bxr"));
    s.Browse(2);
    EXPECT_TRUE(s.IsOkEnabled());
    m_messages.expect(MessageKind::Warning, IDOK,
                      std::string(Incompatible) + "データの回答形式が一致しません。");
    EXPECT_FALSE(s.OnOK());
    EXPECT_EQ(s.GetFirstDataSet(), nullptr);
    EXPECT_EQ(s.GetSecondDataSet(), nullptr);
}

TEST_F(DataSetMergeTest, CancelAndSaveFailure)
{
    CBXRCalc a;
    buildSurvey(a, 2, 1);
    save(a, "a.bxr");
    save(a, "b.bxr");
    int retry = -1;
    std::string result = "untouched";

    m_dialogs.pressCancel(DataSetMergeSettings::TemplateId);
    EXPECT_FALSE(m_merge.Run(retry, result));
    EXPECT_EQ(retry, 0);

    // A cancelled save dialog asks the caller to run the merge again, from an empty dialog.
    m_files.choose(path("a.bxr")).choose(path("b.bxr")).cancel();
    EXPECT_FALSE(run(false, retry, result));
    EXPECT_EQ(retry, 1);
    m_files.choose(path("a.bxr")).choose(path("b.bxr")).choose(path("missing/m.bxr"));
    m_messages.expect(MessageKind::Warning, IDOK, a.GetErrorMessage(3));
    EXPECT_FALSE(run(false, retry, result));
    EXPECT_EQ(retry, 0);
    EXPECT_EQ(result, "untouched");
}

TEST_F(DataSetMergeTest, ProposedNames)
{
    EXPECT_EQ(CDataSetMerge::MakeMergedFileName(""), "合併データセット1");
    const std::string folder = path("");
    EXPECT_EQ(CDataSetMerge::MakeMergedFileName(folder), folder + "合併データセット1");
    std::ofstream(fsPathOf(path("合併データセット1.bxr"))) << "x";
    // Only the ".bxr" file counts.
    std::ofstream(fsPathOf(path("合併データセット2"))) << "x";
    EXPECT_EQ(CDataSetMerge::MakeMergedFileName(folder.substr(0, folder.size() - 1)),
              folder + "合併データセット2");
}

} // namespace
