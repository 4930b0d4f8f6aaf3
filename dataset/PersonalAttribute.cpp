#include "dataset/PersonalAttribute.h"

#include "dataset/ChecksumFeed.h"

#include <algorithm>

CPersonalAttribute::CPersonalAttribute(const std::string &name, int recordCount,
                                       const std::string &unit, int kind, int reservedAnswerFlag,
                                       int decimals)
    : m_reservedAnswerFlag(reservedAnswerFlag)
    , m_name(name)
    , m_kind(kind)
    , m_unit(unit)
    , m_decimals(decimals)
    , m_values(static_cast<size_t>(std::max(recordCount, 0)))
{}

CPersonalAttribute::CPersonalAttribute(const std::string &name, const CPersonalAttribute &other)
    : CPersonalAttribute(other)
{
    m_name = name;
    m_reservedAnswerFlag = 0;
}

int CPersonalAttribute::GetLockedItemCount() const
{
    return static_cast<int>(static_cast<std::uint32_t>(m_lockedWord) & 0xFFFFu);
}

void CPersonalAttribute::SetLockedItemCount(int count)
{
    const std::uint32_t word = static_cast<std::uint32_t>(m_lockedWord);
    m_lockedWord = static_cast<std::int32_t>((word & 0xFFFF0000u)
                                             | (static_cast<std::uint32_t>(count) & 0xFFFFu));
}

int CPersonalAttribute::GetLockedItemsEditable() const
{
    return static_cast<int>(static_cast<std::uint32_t>(m_lockedWord) >> 16);
}

void CPersonalAttribute::SetLockedItemsEditable(int editable)
{
    const std::uint32_t word = static_cast<std::uint32_t>(m_lockedWord);
    m_lockedWord = static_cast<std::int32_t>((word & 0xFFFFu)
                                             | (static_cast<std::uint32_t>(editable) << 16));
}

void CPersonalAttribute::SetItemCount(int count)
{
    m_items.resize(static_cast<size_t>(std::max(count, 0)));
}

void CPersonalAttribute::RemoveItemAt(int i)
{
    m_items.erase(m_items.begin() + i);
}

void CPersonalAttribute::InsertItem(int i)
{
    m_items.insert(m_items.begin() + i, CAttributeItem());
}

void CPersonalAttribute::AddItem(const std::string &label, double code, int exclude, double value)
{
    CAttributeItem item;
    item.SetLabel(label);
    item.GetCode().Set(code);
    item.SetExclude(exclude);
    item.GetValue().Set(value);
    m_items.push_back(item);
}

int CPersonalAttribute::AppendItems(const std::vector<CAttributeItem> &items)
{
    const int former = GetItemCount();
    // A copy first: items may be this attribute's own list.
    const std::vector<CAttributeItem> copy = items;
    m_items.insert(m_items.end(), copy.begin(), copy.end());
    return former;
}

int CPersonalAttribute::FindItem(double x) const
{
    // The first item of a quantity is the placeholder of the number itself, never a code.
    const int first = m_kind == Quantity ? 1 : 0;
    for (int i = first; i < GetItemCount(); ++i) {
        if (m_items[i].GetCode().GetValue() == x)
            return i;
    }
    return -1;
}

std::string CPersonalAttribute::GetItemLabel(double x) const
{
    const int k = FindItem(x);
    return k < 0 ? std::string() : m_items[k].GetLabel();
}

double CPersonalAttribute::GetItemValue(double x) const
{
    const int k = FindItem(x);
    return k < 0 ? 0.0 : m_items[k].GetValue().GetValue();
}

double CPersonalAttribute::GetValueOfCode(double x) const
{
    for (const CAttributeItem &item : m_items) {
        if (item.GetCode().GetValue() == x)
            return item.GetValue().GetValue();
    }
    return 0.0;
}

void CPersonalAttribute::SetRecordCount(int count)
{
    m_values.resize(static_cast<size_t>(std::max(count, 0)));
}

bool CPersonalAttribute::GetInputValue(int i, double &value) const
{
    value = m_values[i].GetValue();
    return m_values[i].IsSet();
}

int CPersonalAttribute::AppendInputData(const std::vector<CInputData> &values)
{
    const size_t room
        = MaxValueCount > static_cast<int>(m_values.size()) ? MaxValueCount - m_values.size() : 0;
    const size_t take = std::min(room, values.size());
    // A copy first: values may be this attribute's own list.
    const std::vector<CInputData> copy(values.begin(), values.begin() + static_cast<long>(take));
    m_values.insert(m_values.end(), copy.begin(), copy.end());
    if (m_values.size() > static_cast<size_t>(MaxValueCount))
        m_values.resize(MaxValueCount);
    return GetRecordCount();
}

void CPersonalAttribute::RestoreInputData(const std::vector<CInputData> &values)
{
    const std::vector<CInputData> copy = values;
    RemoveAllInputs();
    AppendInputData(copy);
}

bool CPersonalAttribute::GetValidValue(int i, double &value) const
{
    value = m_values[i].GetValue();
    if (!m_values[i].IsSet())
        return false;
    const int k = FindItem(value);
    switch (m_kind) {
    case QualityChoices:
    case QuantityChoices:
        return k >= 0 && m_items[k].GetExclude() == 0;
    case Quantity:
        return k < 0 || m_items[k].GetExclude() == 0;
    default:
        return false;
    }
}

bool CPersonalAttribute::GetSummary(int &usable, int &unusable, double &mean, double &minimum,
                                    double &maximum) const
{
    usable = 0;
    unusable = 0;
    mean = 0.0;
    minimum = 0.0;
    maximum = 0.0;
    if (m_values.empty())
        return false;
    double sum = 0.0;
    for (int i = 0; i < GetRecordCount(); ++i) {
        double x = 0.0;
        if (!GetValidValue(i, x)) {
            ++unusable;
            continue;
        }
        if (usable == 0) {
            minimum = x;
            maximum = x;
        } else {
            minimum = std::min(minimum, x);
            maximum = std::max(maximum, x);
        }
        ++usable;
        sum += x;
    }
    // No usable value leaves the mean 0 rather than dividing by a zero count.
    if (usable > 0)
        mean = sum / usable;
    return true;
}

double CPersonalAttribute::GetChecksum(ContentSnapshot *snapshot) const
{
    double weight = 1.0;
    ChecksumFeed feed(weight, snapshot);
    double sum = 0.0;
    sum += feed.number(m_reservedAnswerFlag);
    sum += feed.text(m_name);
    sum += feed.number(m_kind);
    sum += feed.text(m_unit);
    sum += feed.optional(m_min);
    sum += feed.optional(m_max);
    sum += feed.number(m_decimals);

    feed.count(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i) {
        const CAttributeItem &item = m_items[i];
        double t = feed.text(item.GetLabel());
        t += feed.optional(item.GetCode());
        t += feed.optional(item.GetValue());
        t += feed.number(item.GetExclude());
        sum = i % 2 == 0 ? sum - t : sum + t;
    }

    feed.count(m_values.size());
    return feed.alternatingOptionals(m_values.data(), m_values.size(), sum);
}
