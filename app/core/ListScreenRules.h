#pragma once

#include <string>

class AttributeListEdit;
class CPersonalAttribute;
class PopulationListEdit;

// The widget-free rules of the attribute screen (6) and the population screen (7): which
// controls are enabled, and the checks of their name and limit boxes. Texts are code page 932.

// What the attribute screen shows besides its list: the kind its radios show and the three
// limit check boxes.
struct AttributeFieldState
{
    int shownKind = 0;
    bool maximumChecked = false;
    bool minimumChecked = false;
    bool decimalsChecked = false;
    bool templateWindow = false;
};

struct AttributeControlStates
{
    bool up = false;             // 1137
    bool down = false;           // 1138
    bool nameAndUnit = false;    // 1006, 1057
    bool kind = false;           // 1123 and the radios 1054, 1124, 1125
    bool limitChecks = false;    // 1349, 1350, 1406
    bool maximum = false;        // 1061
    bool minimum = false;        // 1063
    bool decimals = false;       // 1065
    bool grid = false;           // 1120
    bool copy = false;           // 1348
    bool add = false;            // 1067
    bool remove = false;         // 1070
    bool templateButton = false; // 1076
};
AttributeControlStates GetAttributeControlStates(const AttributeListEdit &list,
                                                 const AttributeFieldState &fields);

// The question before a kind change; when the attribute holds a respondent value (which the
// change empties) it says so before its last line.
std::string KindChangeQuestion(const CPersonalAttribute &attribute);

// The name box's check: refused ("属性名が重複しています。") when two or more attributes carry
// the name. An empty name is accepted.
bool CheckAttributeNameUnique(const AttributeListEdit &list, const std::string &name,
                              std::string &message);
// The limits' check: refused ("最大値が最小値より小さな値です。") when both are given and the
// minimum is greater than the maximum.
bool CheckMinMax(bool maximumGiven, double maximum, bool minimumGiven, double minimum,
                 std::string &message);

struct PopulationControlStates
{
    bool up = false;             // 1137
    bool down = false;           // 1138
    bool fields = false;         // 1080, 1057, 1086, 1109 and the grid 1130
    bool copy = false;           // 1347
    bool add = false;            // 1081
    bool remove = false;         // 1083
    bool templateButton = false; // 1076
};
PopulationControlStates GetPopulationControlStates(const PopulationListEdit &list,
                                                   bool templateWindow);
// Refused ("統計名が重複しています。") when two or more statistics carry the name.
bool CheckPopulationNameUnique(const PopulationListEdit &list, const std::string &name,
                               std::string &message);
