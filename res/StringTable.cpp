#include "res/StringTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct Entry {
    unsigned int id;
    const char *text;
};

constexpr Entry Entries[] = {
#define BXR_STRING(name, id, text) {id, text},
#include "res/StringTable.inc"
#undef BXR_STRING
};

constexpr bool idsAreUnique()
{
    for (std::size_t i = 0; i < std::size(Entries); ++i)
        for (std::size_t j = i + 1; j < std::size(Entries); ++j)
            if (Entries[i].id == Entries[j].id)
                return false;
    return true;
}
static_assert(idsAreUnique(), "two texts of the string table share an id");

} // namespace

std::string LoadResString(unsigned int id)
{
    const auto found = std::find_if(std::begin(Entries), std::end(Entries),
                                    [id](const Entry &e) { return e.id == id; });
    return found == std::end(Entries) ? std::string() : std::string(found->text);
}
