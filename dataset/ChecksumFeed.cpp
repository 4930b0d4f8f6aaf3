#include "dataset/ChecksumFeed.h"

#include "common/CheckValue.h"
#include "dataset/ContentSnapshot.h"
#include "dataset/OptionalNumber.h"
#include "platform/core/OleDate.h"

double ChecksumFeed::text(const std::string &value)
{
    if (m_snapshot)
        m_snapshot->addText(value);
    return CheckValueOfText(value, m_weight);
}

double ChecksumFeed::number(double value)
{
    if (m_snapshot)
        m_snapshot->addDouble(value);
    return CheckValueOfNumber(value, m_weight);
}

double ChecksumFeed::optional(const OptionalNumber &value)
{
    if (m_snapshot) {
        m_snapshot->addInt32(value.GetSetFlag());
        m_snapshot->addDouble(value.GetValue());
    }
    return CheckValueOfOptional(value.GetSetFlag(), value.GetValue(), m_weight);
}

double ChecksumFeed::date(const OleDate &value)
{
    if (m_snapshot) {
        m_snapshot->addInt32(value.statusCode());
        m_snapshot->addInt32(value.year());
        m_snapshot->addInt32(value.dayOfYear());
    }
    return CheckValueOfDate(value, m_weight);
}

void ChecksumFeed::count(std::uint64_t n)
{
    if (m_snapshot)
        m_snapshot->addInt(static_cast<std::int64_t>(n));
}

void ChecksumFeed::raw(std::uint32_t value)
{
    if (m_snapshot)
        m_snapshot->addInt32(static_cast<std::int32_t>(value));
}
