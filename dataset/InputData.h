#pragma once

#include "dataset/OptionalNumber.h"

// One respondent record's value of one attribute; empty when constructed.
class CInputData : public OptionalNumber
{
public:
    using OptionalNumber::OptionalNumber;
};
