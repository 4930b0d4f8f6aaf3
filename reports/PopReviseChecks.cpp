/*
 * Holds the checks of the correction dialog: the limit on the class count and the transfer of the
 * pages into the three lists.
 */
#include "reports/PopReviseSettings.h"

#include <algorithm>

int PopReviseSettings::ClampClassCount(int count)
{
    return std::clamp(count, MinimumClasses, MaximumClasses);
}

PopReviseSettings::PageFailure PopReviseSettings::TakePages(const std::vector<Page> &pages)
{
    // Emptied first, so an OK repeated after a failure does not append the earlier pages twice.
    frequencies.clear();
    wtpValues.clear();
    standardDeviations.clear();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page &page = pages[i];
        if (page.frequencyEmpty)
            return {static_cast<int>(i), Field::Frequency,
                    "母集団に関する統計の該当度数を入力してください。"};
        if (page.wtpEmpty)
            return {static_cast<int>(i), Field::WtpValue, "支払意思額代表値を入力してください。"};
        frequencies.push_back(page.frequency);
        wtpValues.push_back(page.wtp);
        standardDeviations.push_back(page.deviationEmpty ? 0.0 : page.deviation);
    }
    // Page -1 reports success; only then are the lists complete.
    return {};
}
