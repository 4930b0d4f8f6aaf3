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
    // A chunk at a time, so that the snapshot grows by one append per chunk; the chunks are
    // even in length, so that each pair of values is an even and an odd one.
    constexpr std::size_t Chunk = 512;
    constexpr std::size_t Bytes = ContentSnapshot::EncodedOptionalBytes;
    unsigned char encoded[Chunk * Bytes];
    // The running weight in a local, so that it stays in a register through the loop.
    double weight = m_weight;
    auto record = [&encoded](std::size_t k, std::int32_t flag, double value) {
        std::memcpy(encoded + k * Bytes, &flag, sizeof flag);
        std::memcpy(encoded + k * Bytes + sizeof flag, &value, sizeof value);
    };
    for (std::size_t start = 0; start < count; start += Chunk) {
        const std::size_t n = count - start < Chunk ? count - start : Chunk;
        std::size_t k = 0;
        // Even index: subtracted; odd: added, in the same order as one value at a time.
        for (; k + 1 < n; k += 2) {
            const CInputData &even = values[start + k], &odd = values[start + k + 1];
            const double te = CheckValueOfOptional(even.GetSetFlag(), even.GetValue(), weight);
            const double to = CheckValueOfOptional(odd.GetSetFlag(), odd.GetValue(), weight);
            sum = sum - te + to;
            record(k, even.GetSetFlag(), even.GetValue());
            record(k + 1, odd.GetSetFlag(), odd.GetValue());
        }
        if (k < n) {
            const CInputData &last = values[start + k];
            const double t = CheckValueOfOptional(last.GetSetFlag(), last.GetValue(), weight);
            sum = (start + k) % 2 == 0 ? sum - t : sum + t;
            record(k, last.GetSetFlag(), last.GetValue());
        }
        if (m_snapshot)
            m_snapshot->addEncodedOptionals(encoded, n);
    }
    m_weight = weight;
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
