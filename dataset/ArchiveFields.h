#pragma once

#include "dataset/OptionalNumber.h"
#include "platform/core/Archive.h"

#include <cstddef>

// The small archived fields the data-set records share, and the smallest archived sizes that
// bound a record count by the bytes left.
namespace ArchiveFields {

constexpr std::size_t OptionalBytes = Archive::OptionalBytes;
constexpr std::size_t TextBytes = 1;

inline void storeOptional(Archive &ar, const OptionalNumber &n)
{
    ar.writeOptional(n.GetSetFlag(), n.GetValue());
}

// False (n unchanged) when the archive fails.
[[nodiscard]] inline bool loadOptional(Archive &ar, OptionalNumber &n, const char *field)
{
    std::int32_t flag;
    double value;
    if (!ar.readOptional(flag, value, field))
        return false;
    n.SetFields(flag, value);
    return true;
}

} // namespace ArchiveFields
