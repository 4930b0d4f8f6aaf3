/*
 * Converts a list of templates to and from the bytes of a template file. Reading walks one Archive
 * forward through the count and then, per entry, the name, the number and the payload, which the
 * entry loads itself and which is then checked against the screens' limits. Writing sends the same
 * fields in the same order through a storing Archive, so a change to one direction needs the same
 * change in the other.
 */
#include "app/core/TemplateFile.h"

#include "platform/core/Archive.h"

#include <limits>

namespace {

// Smallest archived sizes: a one-byte name prefix and the number, then the smallest record.
constexpr std::size_t AttributeRecordBytes = 2 * 12 + 4 + 1 + 4 + 1 + 4 + 4 + 4 + 4;
// With the 5 header bytes, the smallest entry is 55 bytes for an attribute and 13 for a statistic.
constexpr std::size_t StatisticRecordBytes = 4 * 1 + 4;
constexpr std::size_t HeaderBytes = 1 + 4;

// The archived size of a text: its length prefix and its bytes.
std::size_t textBytes(const std::string &text)
{
    // A 254-byte text takes 255 bytes, but a 255-byte text takes 258, because its prefix grows to
    // 3 bytes.
    const std::size_t n = text.size();
    const std::size_t prefix = n < 0xFF ? 1 : n < 0xFFFE ? 3 : n < 0xFFFFFFFFu ? 7 : 15;
    return prefix + n;
}

std::string failureAt(std::size_t offset, const char *field, const char *reason)
{
    return "offset " + std::to_string(offset) + ": " + field + ": " + reason;
}

// Null when the loaded record starting at `start` is one this program can write, else the
// failure naming the field.
std::string checkAttribute(const CPersonalAttribute &a, std::size_t start)
{
    // Offsets are rebuilt from the loaded values, since the archive has already moved past the
    // record. With start 10 and a 3-byte name the kind lies at 10 + 28 + 4 = 42; with an empty
    // unit the item count lies at 42 + 4 + 1 + 8 = 55.
    const std::size_t kindAt = start + 2 * 12 + 4 + textBytes(a.GetName());
    if (a.GetKind() < CPersonalAttribute::QualityChoices
        || a.GetKind() > CPersonalAttribute::Quantity)
        return failureAt(kindAt, "kind", "outside 0 to 2");
    const std::size_t itemCountAt = kindAt + 4 + textBytes(a.GetUnit()) + 4 + 4;
    if (a.GetItemCount() > MaxTemplateItems)
        return failureAt(itemCountAt, "item count", "more than 70 items");
    return std::string();
}

std::string checkStatistic(const CPopulation &p, std::size_t start)
{
    const std::size_t classCountAt = start + textBytes(p.GetName()) + textBytes(p.GetUnit())
                                     + textBytes(p.GetSource()) + textBytes(p.GetMemo());
    if (p.GetClassCount() > MaxTemplateClasses)
        return failureAt(classCountAt, "class count", "more than 20 classes");
    return std::string();
}

// Reads one template's payload and checks it; empty failure on success.
bool readPayload(Archive &ar, TemplateEntry &entry, std::string &failure)
{
    // Taken before loading, because the checks below measure their fields from the record's start.
    const std::size_t start = ar.offset();
    if (!entry.SerializePayload(ar)) {
        failure = ar.failure();
        return false;
    }
    if (auto *atr = dynamic_cast<CAtrTemplate *>(&entry)) {
        failure = checkAttribute(atr->GetAttribute(), start);
        atr->GetAttribute().RemoveAllInputs();
    } else if (auto *pop = dynamic_cast<CPopTemplate *>(&entry)) {
        failure = checkStatistic(pop->GetStatistic(), start);
    }
    return failure.empty();
}

} // namespace

bool ReadTemplateFile(TemplateKind kind, std::string_view bytes, TemplateList &out,
                      std::string &failure)
{
    out.clear();
    failure.clear();
    Archive ar(bytes);
    const std::size_t recordBytes
        = kind == TemplateKind::Attribute ? AttributeRecordBytes : StatisticRecordBytes;
    std::int32_t count;
    if (!ar.readCount(count, HeaderBytes + recordBytes, std::numeric_limits<std::int32_t>::max(),
                      "template count")) {
        failure = ar.failure();
        return false;
    }
    TemplateList read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<TemplateEntry> entry = TemplateEntry::Create(kind);
        std::string name;
        std::int32_t number;
        if (!ar.readText(name, "template name") || !ar.readInt32(number, "template number")) {
            failure = ar.failure();
            return false;
        }
        entry->SetName(name);
        entry->SetNumber(number);
        if (!readPayload(ar, *entry, failure))
            return false;
        read.push_back(std::move(entry));
    }
    // Entries gather in a local list until the last one has passed, so the early returns leave
    // `out` empty.
    out = std::move(read);
    return true;
}

std::string WriteTemplateFile(const TemplateList &list)
{
    Archive ar;
    ar.writeInt32(static_cast<std::int32_t>(list.size()));
    for (const auto &entry : list) {
        ar.writeText(entry->GetName());
        ar.writeInt32(entry->GetNumber());
        // Storing never fails.
        (void)entry->SerializePayload(ar);
    }
    return ar.takeStoredBytes();
}

std::unique_ptr<TemplateEntry> TemplateEntry::Create(TemplateKind kind)
{
    // The record size in ReadTemplateFile is chosen by the same test: a kind other than Attribute
    // counts as a population.
    if (kind == TemplateKind::Attribute)
        return std::make_unique<CAtrTemplate>();
    return std::make_unique<CPopTemplate>();
}
