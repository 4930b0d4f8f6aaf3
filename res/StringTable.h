#pragma once

#include "res/StringIds.h"

#include <string>

// The string-table text (code page 932) of `id`; an empty string when the id has no text.
std::string LoadResString(unsigned int id);
