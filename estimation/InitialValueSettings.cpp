#include "estimation/InitialValueSettings.h"

#include <algorithm>

void InitialValueSettings::SetRows(const std::vector<int> &attributes,
                                   const std::map<int, double> &values)
{
    rowAttributes = attributes;
    rowValues.clear();
    for (const int attribute : attributes)
        rowValues.push_back(InitialValueOrOne(values, attribute));
}

void InitialValueSettings::StoreRows(std::map<int, double> &values) const
{
    const std::size_t rows = std::min(rowAttributes.size(), rowValues.size());
    for (std::size_t i = 0; i < rows; ++i)
        values[rowAttributes[i]] = rowValues[i];
}
