#include "common/CheckValue.h"

double CheckValueOfText(const std::string &text, double &weight)
{
    weight += CheckValueWeightStep;
    double c = static_cast<double>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        c += static_cast<double>(static_cast<unsigned char>(text[i])) * static_cast<double>(i + 1);
    return weight * (c + weight);
}

double CheckValueOfDate(const OleDate &date, double &weight)
{
    weight += CheckValueWeightStep;
    return static_cast<double>(date.year()) * static_cast<double>(date.dayOfYear()) * weight;
}
