#include "dataset/ArchiveFields.h"
#include "dataset/PersonalAttribute.h"
#include "dataset/Population.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string_view>

// The attribute and statistic records, as the data-set file and the template files archive them.

using ArchiveFields::loadOptional;
using ArchiveFields::OptionalBytes;
using ArchiveFields::storeOptional;
using ArchiveFields::TextBytes;

namespace {

constexpr std::int32_t NoLimit = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t ItemBytes = 2 * OptionalBytes + TextBytes + 4;
constexpr std::size_t ClassBytes = OptionalBytes + TextBytes;

// The respondent values are most of a data set's bytes: they are encoded a chunk at a time.
void storeValues(Archive &ar, const std::vector<CInputData> &values)
{
    constexpr std::size_t Chunk = 512;
    unsigned char encoded[Chunk * Archive::OptionalBytes];
    for (std::size_t start = 0; start < values.size(); start += Chunk) {
        const std::size_t n = std::min(Chunk, values.size() - start);
        for (std::size_t k = 0; k < n; ++k) {
            const CInputData &v = values[start + k];
            Archive::encodeOptional(v.GetSetFlag(), v.GetValue(),
                                    encoded + k * Archive::OptionalBytes);
        }
        ar.writeBytes(
            std::string_view(reinterpret_cast<const char *>(encoded), n * Archive::OptionalBytes));
    }
}

// Walks a run of archived optional numbers as values, so that the list is built from them in
// one write instead of being sized and then overwritten.
class EncodedValues
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CInputData;
    using difference_type = std::ptrdiff_t;
    using pointer = const CInputData *;
    using reference = CInputData;

    explicit EncodedValues(const unsigned char *at)
        : m_at(at)
    {}
    CInputData operator*() const
    {
        std::int32_t flag;
        double number;
        Archive::decodeOptional(m_at, flag, number);
        CInputData value;
        value.SetFields(flag, number);
        return value;
    }
    EncodedValues &operator++()
    {
        m_at += Archive::OptionalBytes;
        return *this;
    }
    EncodedValues operator++(int)
    {
        EncodedValues before = *this;
        ++*this;
        return before;
    }
    bool operator==(const EncodedValues &o) const { return m_at == o.m_at; }
    bool operator!=(const EncodedValues &o) const { return m_at != o.m_at; }

private:
    const unsigned char *m_at;
};

// The values of an attribute; the count has been checked against the bytes left.
bool loadValues(Archive &ar, std::vector<CInputData> &values, std::int32_t count)
{
    const std::size_t bytes = static_cast<std::size_t>(count) * Archive::OptionalBytes;
    const unsigned char *run;
    if (!ar.readSpan(bytes, run, "value"))
        return false;
    values.assign(EncodedValues(run), EncodedValues(run + bytes));
    return true;
}

} // namespace

bool CPersonalAttribute::Serialize(Archive &ar)
{
    if (ar.isStoring()) {
        storeOptional(ar, m_min);
        storeOptional(ar, m_max);
        ar.writeInt32(m_reservedAnswerFlag);
        ar.writeText(m_name);
        ar.writeInt32(m_kind);
        ar.writeText(m_unit);
        ar.writeInt32(m_decimals);
        ar.writeInt32(m_lockedWord);
        ar.writeInt32(GetItemCount());
        for (const CAttributeItem &item : m_items) {
            storeOptional(ar, item.GetCode());
            storeOptional(ar, item.GetValue());
            ar.writeText(item.GetLabel());
            ar.writeInt32(item.GetExclude());
        }
        ar.writeInt32(GetRecordCount());
        storeValues(ar, m_values);
        return true;
    }
    std::int32_t reserved, kind, decimals, locked, itemCount, valueCount;
    std::string name, unit;
    if (!loadOptional(ar, m_min, "minimum") || !loadOptional(ar, m_max, "maximum")
        || !ar.readInt32(reserved, "reserved-answer flag") || !ar.readText(name, "attribute name")
        || !ar.readInt32(kind, "kind") || !ar.readText(unit, "unit")
        || !ar.readInt32(decimals, "decimals") || !ar.readInt32(locked, "locked word")
        || !ar.readCount(itemCount, ItemBytes, NoLimit, "item count"))
        return false;
    m_reservedAnswerFlag = reserved;
    m_name = name;
    m_kind = kind;
    m_unit = unit;
    m_decimals = decimals;
    m_lockedWord = locked;
    SetItemCount(itemCount);
    for (CAttributeItem &item : m_items) {
        std::string label;
        std::int32_t exclude;
        if (!loadOptional(ar, item.GetCode(), "item code")
            || !loadOptional(ar, item.GetValue(), "item value") || !ar.readText(label, "item label")
            || !ar.readInt32(exclude, "exclude flag"))
            return false;
        item.SetLabel(label);
        item.SetExclude(exclude);
    }
    if (!ar.readCount(valueCount, OptionalBytes, MaxValueCount, "value count"))
        return false;
    return loadValues(ar, m_values, valueCount);
}

bool CPopulation::Serialize(Archive &ar)
{
    if (ar.isStoring()) {
        ar.writeText(m_name);
        ar.writeText(m_unit);
        ar.writeText(m_source);
        ar.writeText(m_memo);
        ar.writeInt32(GetClassCount());
        for (const CClassData &c : m_classes) {
            storeOptional(ar, c.GetFrequency());
            ar.writeText(c.GetName());
        }
        return true;
    }
    std::int32_t classCount;
    if (!ar.readText(m_name, "statistic name") || !ar.readText(m_unit, "frequency unit")
        || !ar.readText(m_source, "source") || !ar.readText(m_memo, "memo")
        || !ar.readCount(classCount, ClassBytes, NoLimit, "class count"))
        return false;
    m_classes.assign(static_cast<std::size_t>(classCount), CClassData());
    for (CClassData &c : m_classes) {
        std::string className;
        if (!loadOptional(ar, c.GetFrequency(), "class frequency")
            || !ar.readText(className, "class name"))
            return false;
        c.SetName(className);
    }
    return true;
}
