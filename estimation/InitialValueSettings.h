#pragma once

#include "platform/core/DialogService.h"

#include <map>
#include <vector>

class CBXRCalc;

// What the initial-value dialogs of the logistic (template 1196), tobit (1289) and Weibull
// (1292) fits edit: the constant's and a second coefficient's initial values and one value per
// grid row (two parallel arrays the caller fills from its map). The caller names the template
// and reads the values back only on IDOK. The data set is not owned.
struct InitialValueSettings : CopyableDialogRecord<InitialValueSettings>
{
    explicit InitialValueSettings(CBXRCalc *calc)
        : dataSet(calc)
    {}

    std::vector<int> rowAttributes;    // attribute index of each grid row
    std::vector<double> rowValues;     // the row's initial value, rewritten by OK
    double constantInitialValue = 0.0; // edit 1204; shown as 0 without a constant term
    double secondInitialValue = 0.0;   // edit 1205: sigma, or the bid coefficient
    int constantFlag = 0;
    CBXRCalc *dataSet;
    // Logistic and Weibull: 1 WTP estimation (no grid), 0 regression on attributes.
    int wtpFlag = 0;
    // Logistic: 1 when the data are single-bounded or treated so.
    int singleBoundedFlag = 0;
    // Tobit: 0 from a least-squares fit (radio 1222), 1 by hand (1223).
    int source = 0;
    // Weibull: 1 the second value is sigma (technique 0), 0 the bid coefficient.
    int sigmaFlag = 0;

    // One row per attribute, in order, with its value in `values` (1.0 without one).
    void SetRows(const std::vector<int> &attributes, const std::map<int, double> &values);
    // Stores every row's value in `values` under its attribute.
    void StoreRows(std::map<int, double> &values) const;
};

// A variable's initial value in a map of initial values: its entry, 1.0 without one.
template <typename Key> double InitialValueOrOne(const std::map<Key, double> &values, Key key)
{
    const auto it = values.find(key);
    return it != values.end() ? it->second : 1.0;
}
