#include "fuzz/DataSetFuzz.h"

#include "dataset/BXRCalc.h"
#include "platform/core/Archive.h"

#include <string>

namespace {

std::string stored(CBXRCalc &calc)
{
    Archive archive;
    archive.writeBytes("Bexoran1.00");
    (void)calc.Serialize(archive);
    return archive.takeStoredBytes();
}

// A loaded data set saved, loaded again and saved once more gives the same bytes.
bool roundTrips(CBXRCalc &calc)
{
    const std::string first = stored(calc);
    if (calc.ReadCurrentEdition(first) != 0)
        return false;
    return stored(calc) == first;
}

} // namespace

bool fuzzCurrentEdition(CBXRCalc &calc, std::string_view bytes)
{
    const int code = calc.ReadCurrentEdition(bytes);
    if (code != 0)
        return code == 4 || code == 7 || code == 8;
    return roundTrips(calc);
}

bool fuzzOldEdition(CBXRCalc &calc, std::string_view bytes)
{
    const int code = calc.ReadOldEdition(bytes);
    if (code != 0)
        return code == 6 || code == 7;
    // A converted data set is one the current edition reads back.
    return roundTrips(calc);
}
