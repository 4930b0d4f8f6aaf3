#include "tests/support/SurveyBuilder.h"

#include "dataset/BXRCalc.h"

#include <algorithm>
#include <cmath>

int AddTestAttribute(CBXRCalc &calc, const std::string &name, int kind,
                     const std::vector<TestItem> &items, const std::vector<double> &values)
{
    const int index = calc.GetAttributeCount();
    calc.InsertAttribute(index, name, "", kind, 0);
    CPersonalAttribute *attribute = calc.GetAttribute(index);
    for (const TestItem &item : items)
        attribute->AddItem(item.label, item.code, item.exclude, item.value);
    calc.SetRecordCount(std::max(calc.GetRecordCount(), static_cast<int>(values.size())));
    for (std::size_t r = 0; r < values.size(); ++r) {
        if (!std::isnan(values[r]))
            calc.SetInputValue(index, static_cast<int>(r), values[r]);
    }
    return index;
}

int AddTestPopulation(CBXRCalc &calc, const std::string &name,
                      const std::vector<std::pair<std::string, double>> &classes)
{
    const int index = calc.AddPopulation(name, "人", "", "");
    for (const auto &[className, frequency] : classes)
        calc.GetPopulation(index)->AddClass(className, frequency);
    return index;
}

bool SaveComparisonSurvey(const std::string &path, const std::vector<double> &amounts)
{
    CBXRCalc calc;
    calc.Reset();
    const std::vector<double> sex(amounts.size(), 1.0);
    const std::vector<double> counts(amounts.size(), 2.0);
    AddTestAttribute(calc, "性別", CPersonalAttribute::QualityChoices, {{"男", 1}, {"女", 2}}, sex);
    AddTestAttribute(calc, "回数", CPersonalAttribute::QuantityChoices,
                     {{"少ない", 1, 1}, {"多い", 2, 5}}, counts);
    AddTestAttribute(calc, "金額", CPersonalAttribute::Quantity, {}, amounts);
    calc.SetRecordCount(static_cast<int>(amounts.size()));
    return calc.Save(path) == 0;
}
