#include "dataset/Population.h"

#include "dataset/ChecksumFeed.h"

#include <algorithm>

CPopulation::CPopulation(const std::string &name, const std::string &unit,
                         const std::string &source, const std::string &memo)
    : m_name(name)
    , m_unit(unit)
    , m_source(source)
    , m_memo(memo)
{}

CPopulation::CPopulation(const std::string &name, const CPopulation &other)
    : CPopulation(other)
{
    m_name = name;
}

void CPopulation::SetClassCount(int count)
{
    m_classes.resize(static_cast<size_t>(std::max(count, 0)));
}

void CPopulation::RemoveClassAt(int i)
{
    m_classes.erase(m_classes.begin() + i);
}

void CPopulation::AppendClasses(const std::vector<CClassData> &classes)
{
    const std::vector<CClassData> copy = classes;
    m_classes.insert(m_classes.end(), copy.begin(), copy.end());
}

int CPopulation::AddClass(const std::string &name, double frequency)
{
    CClassData data;
    data.SetName(name);
    data.GetFrequency().Set(frequency);
    m_classes.push_back(data);
    return GetClassCount() - 1;
}

void CPopulation::InsertClass(int position, const std::string &name, double frequency)
{
    CClassData data;
    data.SetName(name);
    data.GetFrequency().Set(frequency);
    const int at = std::max(position, 0);
    if (at >= GetClassCount()) {
        m_classes.resize(static_cast<size_t>(at));
        m_classes.push_back(data);
    } else {
        m_classes.insert(m_classes.begin() + at, data);
    }
}

double CPopulation::GetChecksum(ContentSnapshot *snapshot) const
{
    double weight = 1.0;
    ChecksumFeed feed(weight, snapshot);
    double sum = 0.0;
    sum += feed.text(m_name);
    sum += feed.text(m_unit);
    sum += feed.text(m_source);
    sum += feed.text(m_memo);
    feed.count(m_classes.size());
    for (size_t i = 0; i < m_classes.size(); ++i) {
        double t = feed.text(m_classes[i].GetName());
        t += feed.optional(m_classes[i].GetFrequency());
        sum = i % 2 == 0 ? sum - t : sum + t;
    }
    return sum;
}
