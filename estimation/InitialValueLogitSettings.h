#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <cstdint>
#include <map>
#include <vector>

class CBXRCalc;

// The logit model's initial-value dialog (template 1285): the constant's initial value and the
// logit record's two maps, with one grid row per entry of its three lists (term A, term B,
// common pairs; read only here). OK writes every row's value into the maps; the caller takes
// the value and the maps back only on IDOK. The data set is not owned.
struct InitialValueLogitSettings : CopyableDialogRecord<InitialValueLogitSettings>
{
    static constexpr unsigned TemplateId = IddSetInitialValueLogit;

    explicit InitialValueLogitSettings(CBXRCalc *calc)
        : dataSet(calc)
    {}

    CBXRCalc *dataSet;
    double constantInitialValue = 0.0;
    int constantFlag = 0;
    std::vector<int> termA;
    std::vector<int> termB;
    std::vector<std::uint32_t> commonPairs;
    std::map<int, double> attributeInitialValues;
    std::map<std::uint32_t, double> pairInitialValues;
};
