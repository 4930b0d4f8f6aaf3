// Records, usable values and the statistics routines of the data set.
#include "dataset/BXRCalc.h"

#include "dataset/WtpDouble.h"

#include <algorithm>
#include <cmath>

void CBXRCalc::SetRecordCount(int count)
{
    const int n = std::max(count, 0);
    for (auto &attribute : m_attributes)
        attribute->SetRecordCount(n);
    m_recordRows.resize(static_cast<size_t>(n), 0u);
    m_recordCount = n;
}

void CBXRCalc::CopyRecordValues(const CBXRCalc &other)
{
    int count = 0;
    for (int i = 0; i < GetAttributeCount(); ++i) {
        // Both data sets hold the same attribute list (the merge checks that first); an
        // attribute the other one lacks keeps its own values.
        if (i < other.GetAttributeCount())
            count = m_attributes[i]->AppendInputData(other.GetAttribute(i)->GetInputData());
        else
            count = m_attributes[i]->GetRecordCount();
    }
    m_recordRows.resize(static_cast<size_t>(count), 0u);
    m_recordCount = count;
}

void CBXRCalc::ClearRecords()
{
    for (auto &attribute : m_attributes)
        attribute->RemoveAllInputs();
    m_recordRows.clear();
    m_recordCount = 0;
}

void CBXRCalc::RenumberRecords()
{
    for (size_t i = 0; i < m_recordRows.size(); ++i)
        m_recordRows[i] = static_cast<std::uint32_t>(i + 1);
}

void CBXRCalc::SetInputValue(int attribute, int record, double value)
{
    m_attributes[attribute]->SetInputValue(record, value);
}

bool CBXRCalc::GetValidValue(int attribute, int record, double &value) const
{
    return m_attributes[attribute]->GetValidValue(record, value);
}

bool CBXRCalc::IsDontKnowAnswer(int attribute, double x) const
{
    if ((m_wtpType != WtpFree && m_wtpType != WtpCard) || !m_wtp)
        return false;
    return attribute == FindWtpAnswerAttribute(1) && m_wtp->HasDontKnowCode()
           && m_wtp->GetDontKnowCode() == x;
}

bool CBXRCalc::IsNoAnswer(int attribute, double x) const
{
    if ((m_wtpType != WtpFree && m_wtpType != WtpCard) || !m_wtp)
        return false;
    return attribute == FindWtpAnswerAttribute(1) && m_wtp->HasNoAnswerCode()
           && m_wtp->GetNoAnswerCode() == x;
}

bool CBXRCalc::IsNoteCodeAnswer(int attribute, double x, int note) const
{
    if (!m_wtp)
        return false;
    if (attribute == FindWtpAnswerAttribute(1) && m_wtp->HasNoteCodeAt(note)
        && m_wtp->GetNoteCodeAt(note) == x)
        return true;
    if (m_wtpType != WtpDouble)
        return false;
    const auto &format = static_cast<const CWtpDouble &>(*m_wtp);
    return attribute == FindWtpAnswerAttribute(2) && format.HasSecondNoteCodeAt(note)
           && format.GetSecondNoteCodeAt(note) == x;
}

bool CBXRCalc::IsAcceptResponse(double x, int stage) const
{
    const CPersonalAttribute *response = GetWtpResponseAttribute(stage);
    return response != nullptr && response->GetItemCount() > 0 && response->GetItemCode(0) == x;
}

bool CBXRCalc::IsRefuseResponse(double x, int stage) const
{
    const CPersonalAttribute *response = GetWtpResponseAttribute(stage);
    return response != nullptr && response->GetItemCount() > 1 && response->GetItemCode(1) == x;
}

bool CBXRCalc::isSpecialValue(int attribute, double x) const
{
    if (IsDontKnowAnswer(attribute, x) || IsNoAnswer(attribute, x)
        || IsNoteCodeAnswer(attribute, x, 0) || IsNoteCodeAnswer(attribute, x, 1))
        return true;
    if (m_wtpType != WtpSingle && m_wtpType != WtpDouble)
        return false;
    const int lastStage = m_wtpType == WtpDouble ? 2 : 1;
    for (int stage = 1; stage <= lastStage; ++stage) {
        if (attribute == FindWtpResponseAttribute(stage) && !IsAcceptResponse(x, stage)
            && !IsRefuseResponse(x, stage))
            return true;
    }
    return false;
}

double CBXRCalc::collectedValue(int attribute, double x) const
{
    const CPersonalAttribute &a = *m_attributes[attribute];
    return a.GetKind() == CPersonalAttribute::QuantityChoices ? a.GetValueOfCode(x) : x;
}

int CBXRCalc::CollectValidRecords(const std::vector<int> &attributes,
                                  std::vector<std::vector<double>> &out, bool keepSpecial) const
{
    out.assign(attributes.size(), std::vector<double>());
    size_t rows = 0;
    for (int record = 0; record < m_recordCount; ++record) {
        bool bad = false;
        for (size_t k = 0; k < attributes.size(); ++k) {
            const int a = attributes[k];
            double x = 0.0;
            bad = !GetValidValue(a, record, x) || (!keepSpecial && isSpecialValue(a, x));
            if (bad)
                break;
            out[k].push_back(collectedValue(a, x));
        }
        if (bad) {
            for (auto &column : out)
                column.resize(rows);
        } else {
            ++rows;
        }
    }
    return static_cast<int>(rows);
}

int CBXRCalc::CollectValues(int attribute, std::vector<double> &out, bool keepSpecial) const
{
    int count = 0;
    for (int record = 0; record < m_recordCount; ++record) {
        double x = 0.0;
        if (!GetValidValue(attribute, record, x) || (!keepSpecial && isSpecialValue(attribute, x)))
            continue;
        out.push_back(collectedValue(attribute, x));
        ++count;
    }
    return count;
}

bool CBXRCalc::CalcMeanMinMax(const std::vector<double> &x, double &mean, double &minimum,
                              double &maximum)
{
    mean = 0.0;
    minimum = 0.0;
    maximum = 0.0;
    if (x.empty())
        return false;
    double sum = 0.0;
    minimum = x[0];
    maximum = x[0];
    for (double v : x) {
        sum += v;
        if (v < minimum)
            minimum = v;
        if (v > maximum)
            maximum = v;
    }
    mean = sum / static_cast<double>(x.size());
    return true;
}

bool CBXRCalc::CalcStdDev(const std::vector<double> &x, double mean, double &sampleSd,
                          double &populationSd)
{
    sampleSd = 0.0;
    populationSd = 0.0;
    if (x.empty())
        return false;
    double s = 0.0;
    for (double v : x)
        s += (v - mean) * (v - mean);
    const double n = static_cast<double>(x.size());
    // One value gives 0 / 0 for the sample deviation, NaN, which the reports show as empty.
    sampleSd = std::sqrt(s / (n - 1.0));
    populationSd = std::sqrt(s / n);
    return true;
}

bool CBXRCalc::CalcCorrelation(const std::vector<double> &x, const std::vector<double> &y,
                               double &r)
{
    r = 0.0;
    const size_t n = x.size();
    if (n == 0 || y.size() < n)
        return false;
    double xMean = 0.0;
    double yMean = 0.0;
    double lo = 0.0;
    double hi = 0.0;
    // The mean of y is that of the whole array, also when it holds more elements than x.
    if (!CalcMeanMinMax(x, xMean, lo, hi) || !CalcMeanMinMax(y, yMean, lo, hi))
        return false;
    double sxy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double dx = x[i] - xMean;
        const double dy = y[i] - yMean;
        sxy += dy * dx;
        sxx += dx * dx;
        syy += dy * dy;
    }
    const double count = static_cast<double>(n);
    r = (sxy / count) / (std::sqrt(syy / count) * std::sqrt(sxx / count));
    return true;
}

void CBXRCalc::Standardize(std::vector<double> &x, double a, double b)
{
    for (double &v : x)
        v = (v - a) / b;
}
