/*
 * Holds the parts of three report settings records that depend on the data set. The preselection
 * functions pick attributes when the mode is not 0, and the add and remove handlers keep one
 * division for each chosen attribute, or for each of the two cross-table slots. CompleteDivisions
 * then gives default classes to the divisions that still have none and leaves the others as they
 * are.
 */
#include "reports/AveSelectAttributeSettings.h"
#include "reports/DoCrossTabulationSettings.h"
#include "reports/MakeFrequencySettings.h"

#include "dataset/BXRCalc.h"
#include "reports/SignificanceLevel.h"

std::vector<int> AveSelectAttributeSettings::PreselectedAttributes() const
{
    std::vector<int> chosen;
    if (mode == 0 || dataSet == nullptr)
        return chosen;
    for (int i = 0; i < dataSet->GetAttributeCount(); ++i) {
        const int kind = dataSet->GetAttribute(i)->GetKind();
        // Being selectable is not enough here, unlike in the frequency version: the kind must also
        // be 1 or 2.
        if (IsSelectable(i) && (kind == 1 || kind == 2))
            chosen.push_back(i);
    }
    return chosen;
}

std::vector<int> MakeFrequencySettings::PreselectedAttributes() const
{
    std::vector<int> chosen;
    if (mode == 0 || dataSet == nullptr)
        return chosen;
    for (int i = 0; i < dataSet->GetAttributeCount(); ++i) {
        if (IsSelectable(i))
            chosen.push_back(i);
    }
    return chosen;
}

void MakeFrequencySettings::OnAttributeAdded(int attribute)
{
    if (dataSet == nullptr || attribute < 0 || attribute >= dataSet->GetAttributeCount())
        return;
    // Adding an attribute that already has a division replaces it, so classes set up earlier for
    // it are lost.
    divisions.insert_or_assign(attribute, CDivision(dataSet->GetAttribute(attribute)));
}

void MakeFrequencySettings::OnAttributeRemoved(int attribute)
{
    divisions.erase(attribute);
}

void MakeFrequencySettings::CompleteDivisions()
{
    for (auto &entry : divisions) {
        if (entry.second.GetClassCount() == 0)
            entry.second.MakeDefaultClasses(2);
    }
}

double DoCrossTabulationSettings::GetSignificanceLevel() const
{
    return SignificanceLevelOfIndex(significanceIndex, 0.0);
}

void DoCrossTabulationSettings::OnAttributeAdded(int attribute, int slot)
{
    // The slot indexes divisions directly, so it has to be checked before use.
    if (slot < 0 || slot > 1 || dataSet == nullptr || attribute < 0
        || attribute >= dataSet->GetAttributeCount())
        return;
    divisions[slot].emplace(dataSet->GetAttribute(attribute));
}

void DoCrossTabulationSettings::OnAttributeRemoved(int slot)
{
    if (slot == 0 || slot == 1)
        divisions[slot].reset();
}

void DoCrossTabulationSettings::CompleteDivisions()
{
    for (auto &division : divisions) {
        // A slot without an attribute holds no division and is skipped.
        if (division && division->GetClassCount() == 0)
            division->MakeDefaultClasses(2);
    }
}
