#include "reports/FigureCells.h"

#include "common/NumberText.h"
#include "reports/ReportCells.h"

#include <cmath>

double ConfidenceQuantile(int index)
{
    switch (index) {
    case 0:
        return 1.64485;
    case 1:
        return 1.95996;
    case 2:
        return 2.57583;
    default:
        return 0.0;
    }
}

std::string ConfidenceLevelText(int index)
{
    switch (index) {
    case 0:
        return "90";
    case 1:
        return "95";
    case 2:
        return "99";
    default:
        return std::string();
    }
}

void AddNumberTextCell(CBXROutput &output, int col, int row, double value, int alignment)
{
    if (std::isfinite(value))
        AddTextCell(output, col, row, FormatNumber(value, -1), alignment);
}

std::string IntervalText(double lower, double upper, int decimals)
{
    std::string format;
    const double shownLower = RoundWithFormat(lower, decimals, format);
    const double shownUpper = RoundWithFormat(upper, decimals, format);
    if (!std::isfinite(shownLower) || !std::isfinite(shownUpper))
        return std::string();
    return "(" + FormatNumber(shownLower, -1) + ", " + FormatNumber(shownUpper, -1) + ")";
}
