#include "tests/dataset/DataSetCheckFixtures.h"

#include "dataset/WtpCard.h"
#include "platform/core/FsPath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

std::string readFileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path fsPathOf(const std::string &cp932)
{
    std::filesystem::path p;
    EXPECT_TRUE(toFsPath(cp932, p));
    return p;
}

std::string cp932PathIn(const std::filesystem::path &folder, const std::string &cp932Name)
{
    std::string text;
    EXPECT_TRUE(fromFsPath(folder, text));
    return text + "/" + cp932Name;
}

std::string fixturePath(const char *relative)
{
    return std::string(BXR_TEST_DATA_DIR) + "/" + relative;
}

void insertCountAttribute(CBXRCalc &calc, int index, const char *name, const char *unit)
{
    calc.InsertAttribute(index, name, unit, CPersonalAttribute::Quantity, 0);
    CPersonalAttribute &attribute = *calc.GetAttribute(index);
    attribute.AddItem(name, 0, 0, 0);
    attribute.SetMin(1);
    attribute.SetMax(10);
    attribute.SetDecimals(0);
}

void setRecords(CBXRCalc &calc, const std::vector<std::vector<double>> &values)
{
    calc.SetRecordCount(static_cast<int>(values.size()));
    for (std::size_t r = 0; r < values.size(); ++r)
        for (std::size_t a = 0; a < values[r].size(); ++a)
            calc.SetInputValue(static_cast<int>(a), static_cast<int>(r), values[r][a]);
}

void buildCleanDataSet(CBXRCalc &calc)
{
    calc.NewDataSet();
    calc.SetFilePath("/home/user/調査/調査データ.bxr");
    calc.InsertAttribute(1, "性別", "", CPersonalAttribute::QualityChoices, 0);
    calc.GetAttribute(1)->AddItem("男性", 1, 0, 0);
    calc.GetAttribute(1)->AddItem("女性", 2, 0, 0);
    insertCountAttribute(calc, 2, "世帯人数", "人");
    const int id = calc.AddPopulation("性別人口", "人", "国勢調査", "");
    calc.GetPopulation(id)->AddClass("男性", 480);
    calc.GetPopulation(id)->AddClass("女性", 520);
    setRecords(calc, {{1500, 1, 2}, {0, 2, 10}, {800.5, 1, 1}});
}

void buildFaultyDataSet(CBXRCalc &calc)
{
    calc.NewDataSet();
    calc.SetFilePath("/data/合併データセット1.bxr");
    calc.SetWtpType(CBXRCalc::WtpCard);
    static_cast<CWtpCard *>(calc.GetWtp())->SetBids({100, 500});
    calc.RebuildWtpAnswerAttributes();
    // A card amount row left without an amount.
    calc.GetAttribute(0)->InsertItem(2);

    calc.InsertAttribute(1, "", "", CPersonalAttribute::QualityChoices, 0);
    calc.GetAttribute(1)->AddItem("はい", 1, 0, 0);
    calc.GetAttribute(1)->AddItem("いいえ", 2, 0, 0);
    calc.InsertAttribute(2, "年齢層", "", CPersonalAttribute::QualityChoices, 0);
    calc.GetAttribute(2)->AddItem("若年", 1, 0, 0);
    calc.GetAttribute(2)->AddItem("", 3, 0, 0);
    calc.InsertAttribute(3, "所得", "万円", CPersonalAttribute::QuantityChoices, 0);
    calc.GetAttribute(3)->AddItem("低", 1, 0, 100);
    calc.GetAttribute(3)->AddItem("高", 1, 0, 500);
    insertCountAttribute(calc, 4, "人数", "人");

    calc.AddPopulation("", "", "", "");
    const int named = calc.AddPopulation("", "世帯", "", "");
    calc.GetPopulation(named)->AddClass("a", 10);
    const int third = calc.AddPopulation("人口", "人", "", "");
    calc.GetPopulation(third)->AddClass("", 5);

    setRecords(calc, {{100, 1, 1, 1, 5}, {500, 2, 3, 1, 9.5}, {999, 0, 1, 1, 0}});
    calc.GetAttribute(1)->ClearInputValue(2);
}
