// Times the change check of a large data set: 16384 records of 40 attributes.
#include "dataset/BXRCalc.h"

#include <chrono>
#include <cstdio>

int main()
{
    CBXRCalc calc;
    calc.NewDataSet();
    constexpr int Attributes = 40;
    constexpr int Records = CPersonalAttribute::MaxValueCount;
    for (int a = 1; a < Attributes; ++a)
        calc.InsertAttribute(a, "属性", "", CPersonalAttribute::Quantity, 0);
    calc.SetRecordCount(Records);
    calc.RenumberRecords();
    for (int a = 0; a < Attributes; ++a) {
        for (int r = 0; r < Records; ++r)
            calc.SetInputValue(a, r, static_cast<double>((a * 7919 + r * 104729) % 1000));
    }
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    calc.TakeChecksums();
    const auto t1 = Clock::now();
    const bool modified = calc.IsModified();
    const auto t2 = Clock::now();
    auto us = [](Clock::duration d) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(d).count());
    };
    std::printf("records %d, attributes %d: TakeChecksums %lld us, IsModified %lld us (%s)\n",
                Records, Attributes, us(t1 - t0), us(t2 - t1), modified ? "modified" : "unchanged");
    return modified ? 1 : 0;
}
