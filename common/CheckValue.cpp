#include "common/CheckValue.h"

namespace {
constexpr double WeightStep = 0.001;
}

double CheckValueOfText(const std::string &text, double &weight)
{
    weight += WeightStep;
    double c = static_cast<double>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        c += static_cast<double>(static_cast<unsigned char>(text[i])) * static_cast<double>(i + 1);
    return weight * (c + weight);
}

double CheckValueOfNumber(double x, double &weight)
{
    weight += WeightStep;
    return weight * (x + weight);
}

double CheckValueOfOptional(std::int32_t isSet, double value, double &weight)
{
    weight += WeightStep;
    return weight * (value + static_cast<double>(isSet) + weight);
}

double CheckValueOfDate(const OleDate &date, double &weight)
{
    weight += WeightStep;
    return static_cast<double>(date.year()) * static_cast<double>(date.dayOfYear()) * weight;
}
