#pragma once

#include <string_view>

class CBXRCalc;

// One fuzz input for each data-set reader. Each reads the bytes into `calc` and, when they load,
// checks what any loaded data set must satisfy: it saves and loads again without loss. Returns
// false when the reader answered a code it never gives, or a loaded data set broke that rule;
// crashes and sanitizer reports are the fuzzer's to catch.
bool fuzzCurrentEdition(CBXRCalc &calc, std::string_view bytes);
bool fuzzOldEdition(CBXRCalc &calc, std::string_view bytes);
