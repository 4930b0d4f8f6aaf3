#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CInputData;
class ContentSnapshot;
class OleDate;
class OptionalNumber;

// Feeds one field at a time into a check value: each call raises the caller's running weight and
// returns the term of the check-value accumulator, and, when a snapshot is given, records exactly
// the content that term was built from. Keeping both in one call keeps the check value and the
// snapshot in step. The weight and the snapshot belong to the caller and must outlive the feed.
class ChecksumFeed
{
public:
    ChecksumFeed(double &weight, ContentSnapshot *snapshot)
        : m_weight(weight)
        , m_snapshot(snapshot)
    {}

    // Code-page-932 text.
    double text(const std::string &value);
    // Integer fields are fed as doubles.
    double number(double value);
    double optional(const OptionalNumber &value);
    // The date's calendar day only: the time of day does not enter.
    double date(const OleDate &value);

    // optional() of values[0] to values[count - 1] in order, the term of value i subtracted from
    // `sum` for even i and added for odd i, as the lists of values combine them; returns the sum.
    double alternatingOptionals(const CInputData *values, std::size_t count, double sum);

    // Recorded in the snapshot only: the length of a list, so that content cannot shift between
    // neighbouring lists, and values summed outside the accumulators (the record numbers).
    void count(std::uint64_t n);
    void raw(std::uint32_t value);

private:
    double &m_weight;
    ContentSnapshot *m_snapshot;
};
