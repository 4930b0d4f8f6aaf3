#include "dataset/ArchiveFields.h"
#include "dataset/PersonalAttribute.h"
#include "dataset/Population.h"

#include <limits>

// The attribute and statistic records, as the data-set file and the template files archive them.

using ArchiveFields::loadOptional;
using ArchiveFields::OptionalBytes;
using ArchiveFields::storeOptional;
using ArchiveFields::TextBytes;

namespace {

constexpr std::int32_t NoLimit = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t ItemBytes = 2 * OptionalBytes + TextBytes + 4;
constexpr std::size_t ClassBytes = OptionalBytes + TextBytes;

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
        for (const CInputData &value : m_values)
            storeOptional(ar, value);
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
    SetRecordCount(valueCount);
    for (CInputData &value : m_values) {
        if (!loadOptional(ar, value, "value"))
            return false;
    }
    return true;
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
