#pragma once

// Ids of the string table, as named constants (the table itself is res/StringTable.inc).
#define BXR_STRING(name, id, text) constexpr unsigned int name = id;
#include "res/StringTable.inc"
#undef BXR_STRING
