#pragma once

#include "res/OutputViewIds.h"

// The private commands the input screen posts to itself.
constexpr int IdcInputEndEdit = 32847;
constexpr int IdcInputSelectCode = 32860;
