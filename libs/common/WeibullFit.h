#pragma once

struct FitCall;

// The forms in which the Weibull fits maximise the same model,
// S(x) = exp(-exp((ln x - m - z'b) / sigma)).
enum class WeibullForm {
    Definition, // in (sigma, b, m) themselves
    Linearised, // in the bid-coefficient form ln(-ln S) = beta ln x + z'd + a, with
                // beta = 1 / sigma, d = -b / sigma, a = -m / sigma; mapped back by the delta method
};

// The fit behind BxrWeibull1 (Definition) and BxrWeibull2 (Linearised); the contract is stated
// in libs/BxrWeibull1/BxrWeibull1.h. Writes results cell 0 in every case; nothing is thrown.
void fitWeibull(const FitCall &call, WeibullForm form);
