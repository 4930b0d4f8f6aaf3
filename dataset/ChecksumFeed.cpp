#include "dataset/ChecksumFeed.h"

#include "common/CheckValue.h"
#include "dataset/ContentSnapshot.h"
#include "dataset/InputData.h"
#include "dataset/OptionalNumber.h"
#include "platform/core/OleDate.h"

#include <cstring>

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

double ChecksumFeed::alternatingOptionals(const CInputData *values, std::size_t count, double sum)
{
    // A chunk at a time, so that the snapshot grows by one append per chunk.
    constexpr std::size_t Chunk = 512;
    constexpr std::size_t Bytes = ContentSnapshot::EncodedOptionalBytes;
    unsigned char encoded[Chunk * Bytes];
    for (std::size_t start = 0; start < count; start += Chunk) {
        const std::size_t n = count - start < Chunk ? count - start : Chunk;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = start + k;
            const std::int32_t flag = values[i].GetSetFlag();
            const double value = values[i].GetValue();
            const double t = CheckValueOfOptional(flag, value, m_weight);
            sum = i % 2 == 0 ? sum - t : sum + t;
            std::memcpy(encoded + k * Bytes, &flag, sizeof flag);
            std::memcpy(encoded + k * Bytes + sizeof flag, &value, sizeof value);
        }
        if (m_snapshot)
            m_snapshot->addEncodedOptionals(encoded, n);
    }
    return sum;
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
