#include "estimation/WtpTurnbullSettings.h"

void WtpTurnbullSettings::SetMeanFlag(Mean mean, int checked)
{
    int *flags[] = {&lowerMeanFlag, &middleMeanFlag, &upperMeanFlag};
    const int chosen = checked != 0 ? 1 : 0;
    if (!IsOneMeanOnly()) {
        *flags[mean] = chosen;
        return;
    }
    // Radio buttons: a click ticks one and clears the others; a chosen one is never cleared.
    if (chosen == 0)
        return;
    for (int i = 0; i < 3; ++i)
        *flags[i] = i == mean ? 1 : 0;
}

TurnbullOptions WtpTurnbullSettings::GetOptions() const
{
    TurnbullOptions options;
    options.lowerMeanFlag = lowerMeanFlag;
    options.middleMeanFlag = middleMeanFlag;
    options.upperMeanFlag = upperMeanFlag;
    options.confidenceIndex = confidenceIndex;
    return options;
}
