#pragma once

#include "platform/core/DialogService.h"
#include "reports/DivisionChi2.h"
#include "res/DialogIds.h"

#include <string>

class CBXRCalc;
class CPersonalAttribute;
class CPopulation;

// What the goodness-of-fit dialog (template 1265 "カイ二乗適合度検定") edits: the attribute and
// the population statistic chosen (the data set's, not owned; null until chosen), the division
// into survey classes with their population classes (population codes are 0-based class indexes
// of the chosen statistic), the class count (2 to 20), the class shown and the significance list.
struct Chi2TestSettings : CopyableDialogRecord<Chi2TestSettings>
{
    static constexpr unsigned TemplateId = IddChi2Test;

    explicit Chi2TestSettings(CBXRCalc *calc)
        : dataSet(calc)
    {}

    CBXRCalc *dataSet;
    const CPersonalAttribute *attribute = nullptr;
    const CPopulation *population = nullptr;
    CDivisionChi2 division;
    int classCount = 2;        // edit 1268
    int currentClass = 0;      // list 1271
    int significanceIndex = 1; // combo 1281: "1", "5", "10"

    static constexpr int MinimumClasses = 2;
    static constexpr int MaximumClasses = 20;

    // What the OK check found: the message code (0 none; 1 range wrong, 2 no code or class
    // chosen, 3 one item, value or class in several classes, 4 no record in any class), the class
    // to select (-1 for none) and whether the population part failed rather than the survey part.
    struct ClassCheck
    {
        int code = 0;
        int classIndex = -1;
        bool populationPart = false;
    };

    // What the dialog enables: the class area (count, up-down, class numbers) and the population
    // classes once both an attribute and a statistic are chosen, the attribute group once an
    // attribute is; within it the items for a choice attribute or the range for the quantity
    // attribute, again only with both chosen. OK with both chosen.
    struct Enables
    {
        bool classArea = false;
        bool attributeGroup = false;
        bool itemPart = false;
        bool rangePart = false;
        bool populationPart = false;
        bool ok = false;
    };

    // 0.01, 0.05 or 0.1 for the index 0, 1, 2; -1 for any other index.
    double GetSignificanceLevel() const;
    bool IsQuantity() const;
    Enables PartEnables() const;
    // The attribute chosen (null for none): every survey class becomes an empty class of its kind;
    // the population classes stay.
    void ChooseAttribute(const CPersonalAttribute *chosen);
    // The population statistic chosen (null for none): every population class is emptied; the
    // survey classes stay.
    void ChoosePopulation(const CPopulation *chosen);
    // Both arrays to n classes: the classes cut off go (a current class no longer below n becomes
    // 0); each new survey class is an empty range (0, 0, 2, 2) or code class by the attribute's
    // kind (none without an attribute), each new population class an empty code class. The class
    // count follows.
    void ResizeClasses(int n);
    // The OK check: the classes in order, each survey part before its population class; a range
    // with both bounds unset is code 2, upper below lower or equal bounds with one exclusive 1,
    // an overlap with another class 3; a choice class or population class holding none of the
    // listed codes (items not excluded, classes of the statistic) 2. Code 4, with no class, only
    // when nothing else fails and no record's usable value lies in any range.
    ClassCheck CheckClasses() const;
    // The text of a message code: 1 "範囲の設定が間違っています。", 2 "コードと階級を選択してくださ
    // い。", 3 "複数の区分で同じ項目、数量、または階級名が指定されています。", 4 "指定した内容では
    // 該当データがありません。"; empty otherwise.
    static std::string CheckMessage(int code);
};
