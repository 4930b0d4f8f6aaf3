#pragma once

class CBXRCalc;
class CPersonalAttribute;

// The one way the statistical reports read a respondent value: GetValidValue, and a stored value
// that is not finite (only a damaged file holds one) is unusable as well, so no NaN or infinity
// enters a count, a class or a sum. `value` receives the stored number in every case.
bool ReadUsableValue(const CPersonalAttribute &attribute, int record, double &value);
bool ReadUsableValue(const CBXRCalc &dataSet, int attribute, int record, double &value);

// The smallest and largest usable value of the attribute; false (both 0) when it has none.
bool UsableValueRange(const CPersonalAttribute &attribute, double &minimum, double &maximum);
