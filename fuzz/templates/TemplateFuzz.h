#pragma once

#include <string_view>

// One fuzz input for each kind of template file. The reader either refuses the bytes, leaving an
// empty list and a failure naming an offset and a field, or reads them, and then the list writes
// bytes that read back to a list writing the same bytes again. Returns false when a rule is
// broken; crashes and sanitizer reports are the fuzzer's to catch.
bool fuzzAttributeTemplates(std::string_view bytes);
bool fuzzPopulationTemplates(std::string_view bytes);
