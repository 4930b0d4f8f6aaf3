/*
 * Reads attribute values of single records, refusing those out of range, invalid or not finite.
 * The data-set overload checks the attribute index and hands on to the attribute overload, which
 * UsableValueRange also uses for its scan.
 */
#include "reports/UsableValue.h"

#include "dataset/BXRCalc.h"
#include "dataset/PersonalAttribute.h"

#include <cmath>

bool ReadUsableValue(const CPersonalAttribute &attribute, int record, double &value)
{
    if (record < 0 || record >= attribute.GetRecordCount()) {
        value = 0.0;
        return false;
    }
    return attribute.GetValidValue(record, value) && std::isfinite(value);
}

bool ReadUsableValue(const CBXRCalc &dataSet, int attribute, int record, double &value)
{
    if (attribute < 0 || attribute >= dataSet.GetAttributeCount()) {
        value = 0.0;
        return false;
    }
    return ReadUsableValue(*dataSet.GetAttribute(attribute), record, value);
}

bool UsableValueRange(const CPersonalAttribute &attribute, double &minimum, double &maximum)
{
    minimum = 0.0;
    maximum = 0.0;
    bool any = false;
    for (int record = 0; record < attribute.GetRecordCount(); ++record) {
        double value = 0.0;
        if (!ReadUsableValue(attribute, record, value))
            continue;
        // The first usable value seeds both bounds; otherwise the starting 0 would stay the
        // minimum of 5, 3 and 8.
        if (!any || value < minimum)
            minimum = value;
        if (!any || value > maximum)
            maximum = value;
        any = true;
    }
    return any;
}
