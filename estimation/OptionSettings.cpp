#include "estimation/OptionSettings.h"

bool OptionSettings::AcceptOk()
{
    // The sub-interval edit validates itself when it loses the focus, which OK takes first.
    if (AreIntervalsEditable() && simpsonIntervals % 2 != 0) {
        statusText = "偶数値を入力してください。";
        return false;
    }
    // !(upper > lower) also refuses a cut that is not a number.
    if (!(upperCut > lowerCut)) {
        statusText = "裾きり点には頭きり点よりも大きな数値を設定してください。";
        return false;
    }
    statusText.clear();
    return true;
}

DialogOkHandler OptionSettings::OkHandler()
{
    return [](DialogRecord &record) {
        auto *options = dynamic_cast<OptionSettings *>(&record);
        return options != nullptr && options->AcceptOk();
    };
}
