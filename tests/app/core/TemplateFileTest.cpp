/*
 * Reads template files with ReadTemplateFile and compares the resulting list, the failure text and
 * the bytes WriteTemplateFile gives back. Intact fixtures must survive the round trip. Damaged
 * input is made by cutting or overwriting a fixture in memory, or comes from a fixture with too
 * many records. The .layout file beside a fixture lists its read units in file order, and from
 * those offsets the tests build the expected text "offset N: field: ". A layout therefore has to
 * match its data file byte for byte, or the damage tests look at the wrong field.
 */
#include "app/core/TemplateFile.h"
#include "tests/app/core/TemplateFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

using namespace TemplateFixture;

namespace {

// Chooses the kind from the start of the fixture's name: "Atr" or "atr" gives Attribute, and any
// other name falls through to Population. A new attribute fixture needs one of these two prefixes.
TemplateKind kindOf(const std::string &name)
{
    return name.find("Atr") == 0 || name.find("atr") == 0 ? TemplateKind::Attribute
                                                          : TemplateKind::Population;
}

// What the reader must report for the first `length` bytes of a file with these units: the
// first unit it cannot take whole, or a count whose elements the bytes after it cannot hold.
std::string expectedCutFailure(const std::vector<Unit> &units, std::size_t length)
{
    for (const Unit &u : units) {
        if (u.offset + u.size > length)
            return "offset " + std::to_string(u.offset) + ": " + u.field + ": ";
        // A count can be whole and still fail, because its elements are measured against what is
        // left. With a count of 4 in bytes 0 to 3 and a cut at length 4, nothing is left, so the
        // failure belongs to offset 0 and not to the first element at offset 4.
        const std::size_t left = length - (u.offset + u.size);
        if (u.isCount && static_cast<std::size_t>(u.count) * u.elementBytes > left)
            return "offset " + std::to_string(u.offset) + ": " + u.field + ": ";
    }
    return std::string();
}

// Copies the value in the host's byte order, so on a little-endian machine 3 becomes 03 00 00 00.
// The fixtures' integers are little-endian, as the prefixes checked in the long-text test show.
std::string int32Bytes(std::int32_t v)
{
    std::string b(4, '\0');
    std::memcpy(&b[0], &v, 4);
    return b;
}

const char *const Fixtures[] = {"AtrTemp.dat", "PopTemp.dat", "atr-long.dat", "pop-long.dat"};

} // namespace

TEST(TemplateFile, GoldenFilesReadAndWriteBackTheSameBytes)
{
    for (const char *name : Fixtures) {
        SCOPED_TRACE(name);
        const std::string file = bytes(name);
        ASSERT_FALSE(file.empty());
        TemplateList list;
        std::string failure;
        ASSERT_TRUE(ReadTemplateFile(kindOf(name), file, list, failure)) << failure;
        EXPECT_EQ(failure, "");
        // Comparing with the whole file catches a lost field even where no getter test looks at
        // it.
        EXPECT_EQ(WriteTemplateFile(list), file);
    }
}

TEST(TemplateFile, SuppliedSetHoldsWhatItsScriptWrote)
{
    TemplateList list;
    std::string failure;
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Attribute, bytes("AtrTemp.dat"), list, failure));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1]->GetName(), "年齢（10歳階級）");
    EXPECT_EQ(list[1]->GetNumber(), 2);
    // The cast is unchecked; it relies on a read with TemplateKind::Attribute filling the list
    // with CAtrTemplate entries.
    const CPersonalAttribute &age = static_cast<CAtrTemplate &>(*list[1]).GetAttribute();
    EXPECT_EQ(age.GetName(), "年齢");
    EXPECT_EQ(age.GetKind(), 1);
    EXPECT_EQ(age.GetUnit(), "歳");
    ASSERT_EQ(age.GetItemCount(), 8);
    EXPECT_EQ(age.GetItemLabelAt(7), "無回答");
    // The last of the eight items has index 7 but code 9, so position and code are separate
    // values.
    EXPECT_EQ(age.GetItemCode(7), 9.0);
    EXPECT_EQ(age.GetItemExcludeAt(7), 1);
    EXPECT_EQ(age.GetItemValueAt(1), 25.0);
    const CPersonalAttribute &income = static_cast<CAtrTemplate &>(*list[2]).GetAttribute();
    EXPECT_TRUE(income.HasMin());
    EXPECT_FALSE(income.HasMax());
    EXPECT_EQ(income.GetDecimals(), -1);

    // The list still holds the four attribute templates here. A size of 2 after the read, and not
    // 6, shows that reading replaces the contents. The references age and income point into the
    // old entries and must not be used from here on.
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Population, bytes("PopTemp.dat"), list, failure));
    ASSERT_EQ(list.size(), 2u);
    const CPopulation &ages = static_cast<CPopTemplate &>(*list[0]).GetStatistic();
    EXPECT_EQ(ages.GetSource(), "国勢調査");
    ASSERT_EQ(ages.GetClassCount(), 7);
    EXPECT_EQ(ages.GetClassName(6), "70歳以上");
    EXPECT_FALSE(ages.HasClassFrequency(0));
}

TEST(TemplateFile, LongTextsUseTheWiderLengthPrefixes)
{
    const std::string file = bytes("atr-long.dat");
    const std::vector<Unit> units = layout("atr-long.dat");
    // The 255-byte label: FF, then the 16-bit length 255.
    const Unit &label = unitNamed(units, "item label");
    // The explicit size 3 is needed because the literal contains a zero byte, at which a plain C
    // string would end. The bytes FF 00 after the marker are 255, low byte first.
    EXPECT_EQ(file.substr(label.offset, 3), std::string("\xFF\xFF\x00", 3));
    // The 65534-byte unit: FF, FFFF, then the 32-bit length.
    const Unit &unit = unitNamed(units, "unit");
    // 65534 is FFFE in hexadecimal and would fit into 16 bits, yet it takes the 32-bit form: FE FF
    // 00 00 after the two markers, 7 prefix bytes in all.
    EXPECT_EQ(file.substr(unit.offset, 7), std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7));

    TemplateList list;
    std::string failure;
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Attribute, file, list, failure));
    const CPersonalAttribute &a = static_cast<CAtrTemplate &>(*list[0]).GetAttribute();
    EXPECT_EQ(a.GetItemLabelAt(0).size(), 255u);
    EXPECT_EQ(a.GetUnit(), std::string(65534, 'x'));
    EXPECT_EQ(a.GetMin(), -2.5);
    EXPECT_EQ(a.GetMax(), 1e10);
}

TEST(TemplateFile, EveryTruncatedPrefixIsDamagedAtTheFieldItCuts)
{
    for (const char *name : Fixtures) {
        SCOPED_TRACE(name);
        const std::string file = bytes(name);
        const std::vector<Unit> units = layout(name);
        // Runs from the empty input up to one byte short of the whole file; the full length is
        // left out because it reads successfully.
        for (std::size_t length = 0; length < file.size(); ++length) {
            TemplateList list;
            // The list starts with one entry so that the check for an empty list proves something:
            // a failed read has to clear what the caller passed in.
            list.push_back(TemplateEntry::Create(kindOf(name)));
            std::string failure;
            const bool ok = ReadTemplateFile(kindOf(name), std::string_view(file).substr(0, length),
                                             list, failure);
            const std::string expected = expectedCutFailure(units, length);
            ASSERT_FALSE(ok) << length;
            EXPECT_TRUE(list.empty()) << length;
            // Compares the offset and field name and leaves the reason after them open, since a
            // cut text and an unfillable count are worded differently.
            ASSERT_EQ(failure.substr(0, expected.size()), expected) << length;
        }
    }
}

TEST(TemplateFile, OneFieldCorruptionsAreDamagedAtThatField)
{
    struct Case
    {
        const char *name;
        const char *file;
        const char *field;
        // Counts from 0 in file order, so "kind" with 2 is the third kind unit of the file.
        int nth;            // which unit of that field
        std::string bytes;  // replaces the unit's bytes
        const char *reason; // part of the failure
        // Is 0 where the value itself is refused, and 7 for texts, whose failure is reported
        // behind the length prefix.
        std::size_t shift;  // the failure's offset after the unit's start
    };
    // The widest prefix form, holding the length 7FFFFFFF, or 2147483647, which is far beyond any
    // fixture's size.
    const std::string hugeLength("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7);
    const Case cases[] = {
        {"negative template count", "AtrTemp.dat", "template count", 0, int32Bytes(-1), "negative",
         0},
        {"more templates than bytes", "AtrTemp.dat", "template count", 0, int32Bytes(1000),
         "bytes left", 0},
        // A text's length is checked against the bytes after its 7-byte prefix.
        {"name longer than the file", "AtrTemp.dat", "template name", 0, hugeLength, "longer", 7},
        {"kind 3", "AtrTemp.dat", "kind", 0, int32Bytes(3), "outside 0 to 2", 0},
        {"kind -1", "AtrTemp.dat", "kind", 2, int32Bytes(-1), "outside 0 to 2", 0},
        {"negative item count", "AtrTemp.dat", "item count", 1, int32Bytes(-5), "negative", 0},
        {"more items than bytes", "AtrTemp.dat", "item count", 3, int32Bytes(100000), "bytes left",
         0},
        {"value count above 16384", "AtrTemp.dat", "value count", 0, int32Bytes(16385), "limit", 0},
        {"negative class count", "PopTemp.dat", "class count", 1, int32Bytes(-1), "negative", 0},
        {"more classes than bytes", "PopTemp.dat", "class count", 0, int32Bytes(50000),
         "bytes left", 0},
        {"memo longer than the file", "PopTemp.dat", "memo", 1, hugeLength, "longer", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = bytes(c.file);
        const std::vector<Unit> units = layout(c.file);
        const Unit &u = unitNamed(units, c.field, c.nth);
        // The replacement may be longer or shorter than the unit, which moves the bytes behind it.
        // The unit's own offset stays valid, as nothing before it changes.
        file.replace(u.offset, u.size, c.bytes);
        TemplateList list;
        std::string failure;
        EXPECT_FALSE(ReadTemplateFile(kindOf(c.file), file, list, failure));
        EXPECT_TRUE(list.empty());
        const std::string at
            = "offset " + std::to_string(u.offset + c.shift) + ": " + c.field + ": ";
        EXPECT_EQ(failure.substr(0, at.size()), at) << failure;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    }
}

TEST(TemplateFile, RecordsTheScreensCannotHoldAreDamaged)
{
    struct Case
    {
        const char *file;
        const char *field;
        const char *reason;
    };
    const Case cases[] = {
        {"atr-71items.dat", "item count", "more than 70"},
        {"pop-21classes.dat", "class count", "more than 20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        TemplateList list;
        std::string failure;
        EXPECT_FALSE(ReadTemplateFile(kindOf(c.file), bytes(c.file), list, failure));
        EXPECT_TRUE(list.empty());
        const std::vector<Unit> units = layout(c.file);
        const Unit &u = unitNamed(units, c.field);
        // Here the whole failure text is compared. The noun follows from the field's first letter:
        // "item count" ends in "more than 70 items", "class count" in "more than 20 classes". A
        // further case with another field would need its own noun.
        EXPECT_EQ(failure, "offset " + std::to_string(u.offset) + ": " + c.field + ": " + c.reason
                               + (c.field[0] == 'i' ? " items" : " classes"));
    }
}

TEST(TemplateFile, AttributeValuesAreReadButNotKept)
{
    // A record with three values (a data-set attribute) is a template without values.
    std::string file = bytes("AtrTemp.dat");
    const std::vector<Unit> units = layout("AtrTemp.dat");
    const Unit &count = unitNamed(units, "template count");
    const Unit &values = unitNamed(units, "value count", 0);
    std::string three = int32Bytes(3);
    for (int k = 0; k < 3; ++k)
        three += int32Bytes(1) + std::string("\x00\x00\x00\x00\x00\x00\x14\x40", 8);
    std::string edited
        = file.substr(0, values.offset) + three + file.substr(values.offset + values.size);
    // The template count stands before the inserted values, so its offset still holds in the
    // edited text. With a count of 1 the reader stops after the changed record, and the records
    // left behind it do not make the read fail.
    edited.replace(count.offset, 4, int32Bytes(1));
    TemplateList list;
    std::string failure;
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Attribute, edited, list, failure)) << failure;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(static_cast<CAtrTemplate &>(*list[0]).GetAttribute().GetRecordCount(), 0);
}
