/*
 * Compares a count of chosen variables with a limit and warns when it is exceeded; the two checks
 * differ only in their message.
 */
#include "estimation/ChosenVariableLimit.h"

#include "common/AppServices.h"
#include "common/PrintfFormat.h"

#include <optional>
#include <string>

namespace {

bool checkLimit(std::size_t count, int limit, const char *format)
{
    // The sign is tested first: a negative limit cast to size_t would become huge and let large
    // counts pass.
    if (limit >= 0 && count <= static_cast<std::size_t>(limit))
        return true;
    const std::optional<std::string> text = printfFormat(format, limit);
    ShowWarning(text ? *text : std::string(format));
    return false;
}

} // namespace

bool CheckChosenVariableLimit(std::size_t count, int limit)
{
    return checkLimit(count, limit, "選択可能な属性は%d種類までです。");
}

bool CheckLogitTermLimit(std::size_t count, int limit)
{
    return checkLimit(count, limit, "選択可能な属性は各効用項の合計で%d種類までです。");
}
