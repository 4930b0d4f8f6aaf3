#include "dataset/BXRCalc.h"

#include "dataset/AnswerAttributeNames.h"
#include "dataset/ArchiveFields.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "platform/core/Archive.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>

// The archived data set: fields in a fixed order, no tags. Reading trusts nothing: every count is
// checked against the bytes left before anything is sized by it, and the content rules below make
// a file that the writer could not have written fail instead of leaving an inconsistent data set.

namespace {

using ArchiveFields::loadOptional;
using ArchiveFields::OptionalBytes;
using ArchiveFields::storeOptional;
using ArchiveFields::TextBytes;

constexpr std::int32_t MaxRecords = CPersonalAttribute::MaxValueCount;
constexpr std::int32_t NoLimit = std::numeric_limits<std::int32_t>::max();

// Smallest archived sizes, for bounding counts by the bytes left.
constexpr std::size_t AttributeBytes
    = 2 * OptionalBytes + 4 + TextBytes + 4 + TextBytes + 4 + 4 + 4 + 4;
constexpr std::size_t PopulationBytes = 4 * TextBytes + 4;

void storeDate(Archive &ar, const OleDate &d)
{
    ar.writeDate(d.statusCode(), d.raw());
}

bool loadDate(Archive &ar, OleDate &d, const char *field)
{
    std::int32_t status;
    double raw;
    if (!ar.readDate(status, raw, field))
        return false;
    d = OleDate::fromRaw(status, raw);
    return true;
}

void storeCodes(Archive &ar, const CWtpBase::INPUTCODE &codes)
{
    storeOptional(ar, codes.m_noAnswerCode);
    storeOptional(ar, codes.m_dontKnowCode);
    for (const CWtpBase::INPUTCODENOTE &note : codes.m_notes) {
        storeOptional(ar, note.m_code);
        ar.writeText(note.m_memo);
    }
}

bool loadCodes(Archive &ar, CWtpBase::INPUTCODE &codes)
{
    if (!loadOptional(ar, codes.m_noAnswerCode, "no-answer code")
        || !loadOptional(ar, codes.m_dontKnowCode, "don't-know code"))
        return false;
    for (CWtpBase::INPUTCODENOTE &note : codes.m_notes) {
        if (!loadOptional(ar, note.m_code, "note code") || !ar.readText(note.m_memo, "note memo"))
            return false;
    }
    return true;
}

void storeDoubles(Archive &ar, const std::vector<double> &values)
{
    ar.writeInt32(static_cast<std::int32_t>(values.size()));
    for (double v : values)
        ar.writeDouble(v);
}

bool loadDoubles(Archive &ar, std::vector<double> &values, const char *field)
{
    std::int32_t n;
    if (!ar.readCount(n, 8, NoLimit, field))
        return false;
    values.assign(static_cast<std::size_t>(n), 0.0);
    for (double &v : values) {
        if (!ar.readDouble(v, field))
            return false;
    }
    return true;
}

void storeWtp(Archive &ar, const CWtpBase &wtp)
{
    ar.writeText(wtp.GetUnit());
    storeCodes(ar, wtp.GetInputCodes());
    if (const auto *card = dynamic_cast<const CWtpCard *>(&wtp))
        storeDoubles(ar, card->GetAmounts());
    if (const auto *twice = dynamic_cast<const CWtpDouble *>(&wtp)) {
        storeCodes(ar, twice->GetSecondInputCodes());
        storeDoubles(ar, twice->GetSecondBidsIfAccepted());
        storeDoubles(ar, twice->GetSecondBidsIfRefused());
    }
}

bool loadWtp(Archive &ar, CWtpBase &wtp)
{
    std::string unit;
    if (!ar.readText(unit, "amount unit") || !loadCodes(ar, wtp.GetInputCodes()))
        return false;
    wtp.SetUnit(unit);
    auto *card = dynamic_cast<CWtpCard *>(&wtp);
    if (!card)
        return true;
    std::vector<double> amounts;
    if (!loadDoubles(ar, amounts, "amount count"))
        return false;
    auto *twice = dynamic_cast<CWtpDouble *>(&wtp);
    if (!twice) {
        card->SetBids(amounts);
        return true;
    }
    std::vector<double> accepted, refused;
    if (!loadCodes(ar, twice->GetSecondInputCodes())
        || !loadDoubles(ar, accepted, "second bids after acceptance")
        || !loadDoubles(ar, refused, "second bids after refusal"))
        return false;
    // The bid rows are parallel; lists of different lengths cannot come from the writer.
    if (accepted.size() != amounts.size() || refused.size() != amounts.size()) {
        ar.fail("second bids", "bid lists of different lengths");
        return false;
    }
    twice->SetBids(amounts, accepted, refused);
    return true;
}

} // namespace

std::vector<const char *> CBXRCalc::reservedAttributeNames(int type)
{
    switch (type) {
    case WtpFree:
    case WtpCard:
        return {WtpAnswerAttributeName};
    case WtpSingle:
        return {SingleBidAttributeName, SingleResponseAttributeName};
    case WtpDouble:
        return {FirstBidAttributeName, FirstResponseAttributeName, SecondBidAttributeName,
                SecondResponseAttributeName};
    default:
        return {};
    }
}

namespace {

// Record numbers only place records on the input sheet: increasing, 1 to 16384.
bool recordRowsUsable(const std::vector<std::uint32_t> &rows)
{
    std::uint32_t previous = 0;
    for (std::uint32_t row : rows) {
        if (row <= previous || row > static_cast<std::uint32_t>(MaxRecords))
            return false;
        previous = row;
    }
    return true;
}

} // namespace

bool CBXRCalc::Serialize(Archive &ar)
{
    if (ar.isStoring()) {
        // The values make up nearly all of the archive.
        std::size_t valueBytes = 0;
        for (const auto &attribute : m_attributes)
            valueBytes += attribute->GetInputData().size() * Archive::OptionalBytes;
        ar.reserve(valueBytes + 65536);
        ar.writeText(m_surveyName);
        ar.writeText(m_surveyOrganisation);
        storeDate(ar, m_surveyFrom);
        storeDate(ar, m_surveyTo);
        ar.writeText(m_surveyMethod);
        ar.writeText(m_paymentVehicle);
        ar.writeInt32(m_paymentMethod);
        ar.writeInt32(m_paymentYears);
        ar.writeInt32(m_paymentMonths);
        ar.writeInt32(m_noPaymentPeriod);
        ar.writeText(m_paymentOtherText);
        ar.writeText(m_populationArea);
        ar.writeDouble(m_populationSize);
        ar.writeInt32(m_populationUnit);
        storeDate(ar, m_populationDate);
        ar.writeText(m_populationMemo);
        ar.writeText(m_samplingMethod);
        ar.writeText(m_samplingFrame);
        ar.writeDouble(m_requiredResponses);
        ar.writeDouble(m_expectedResponseRate);
        ar.writeDouble(m_drawnCount);
        ar.writeText(m_samplingMemo);
        ar.writeDouble(m_collectedCount);
        ar.writeDouble(m_inputSampleCount);
        ar.writeInt32(m_wtpType);
        ar.writeInt32(m_wtp ? 1 : 0);
        if (m_wtp)
            storeWtp(ar, *m_wtp);
        ar.writeInt32(m_recordCount);
        ar.writeInt32(GetAttributeCount());
        for (const auto &attribute : m_attributes)
            (void)attribute->Serialize(ar);
        ar.writeInt32(static_cast<std::int32_t>(m_recordRows.size()));
        for (std::uint32_t row : m_recordRows)
            ar.writeUInt32(row);
        ar.writeInt32(GetPopulationCount());
        for (const auto &population : m_populations)
            (void)population->Serialize(ar);
        return true;
    }
    return loadArchive(ar);
}

bool CBXRCalc::loadArchive(Archive &ar)
{
    std::int32_t paymentMethod, paymentYears, paymentMonths, noPaymentPeriod, populationUnit;
    std::string paymentOther;
    if (!ar.readText(m_surveyName, "survey name")
        || !ar.readText(m_surveyOrganisation, "survey organisation")
        || !loadDate(ar, m_surveyFrom, "survey period from")
        || !loadDate(ar, m_surveyTo, "survey period to")
        || !ar.readText(m_surveyMethod, "survey method")
        || !ar.readText(m_paymentVehicle, "payment vehicle")
        || !ar.readInt32(paymentMethod, "payment method")
        || !ar.readInt32(paymentYears, "payment years")
        || !ar.readInt32(paymentMonths, "payment months")
        || !ar.readInt32(noPaymentPeriod, "no-payment-period flag")
        || !ar.readText(paymentOther, "other payment text")
        || !ar.readText(m_populationArea, "population area")
        || !ar.readDouble(m_populationSize, "population size")
        || !ar.readInt32(populationUnit, "population unit")
        || !loadDate(ar, m_populationDate, "population date")
        || !ar.readText(m_populationMemo, "population memo")
        || !ar.readText(m_samplingMethod, "sampling method")
        || !ar.readText(m_samplingFrame, "sampling frame")
        || !ar.readDouble(m_requiredResponses, "required responses")
        || !ar.readDouble(m_expectedResponseRate, "expected response rate")
        || !ar.readDouble(m_drawnCount, "drawn count")
        || !ar.readText(m_samplingMemo, "sampling memo")
        || !ar.readDouble(m_collectedCount, "collected count")
        || !ar.readDouble(m_inputSampleCount, "input sample count"))
        return false;
    SetPaymentFields(paymentMethod, paymentYears, paymentMonths, paymentOther);
    m_noPaymentPeriod = noPaymentPeriod;
    m_populationUnit = populationUnit;

    std::int32_t type, hasWtp;
    if (!ar.readInt32(type, "answer-format type") || !ar.readInt32(hasWtp, "answer-format flag"))
        return false;
    const bool knownType = type >= WtpFree && type <= WtpDouble;
    if ((hasWtp != 0) != knownType || (!knownType && type != WtpNone)) {
        ar.fail("answer-format flag", "does not match the type");
        return false;
    }
    m_wtp.reset();
    m_wtpType = WtpNone;
    if (knownType) {
        CreateWtp(type);
        if (!loadWtp(ar, *m_wtp))
            return false;
    }

    std::int32_t recordCount, attributeCount;
    if (!ar.readCount(recordCount, 0, MaxRecords, "record count")
        || !ar.readCount(attributeCount, AttributeBytes, NoLimit, "attribute count"))
        return false;
    m_recordCount = recordCount;
    m_attributes.clear();
    m_attributes.reserve(static_cast<std::size_t>(attributeCount));
    LoadedAttributeChecks &checks = m_loadedAttributeChecks;
    checks.taken = false;
    checks.values.clear();
    checks.snapshot.clear();
    if (checks.wanted)
        checks.snapshot.addInt(attributeCount);
    for (std::int32_t i = 0; i < attributeCount; ++i) {
        auto attribute = std::make_unique<CPersonalAttribute>();
        if (!attribute->Serialize(ar))
            return false;
        if (attribute->GetRecordCount() != recordCount) {
            ar.fail("value count", "differs from the record count");
            return false;
        }
        if (checks.wanted)
            checks.values.push_back(attribute->GetChecksum(&checks.snapshot));
        m_attributes.push_back(std::move(attribute));
    }
    checks.taken = checks.wanted;
    const std::vector<const char *> reserved = reservedAttributeNames(m_wtpType);
    if (reserved.size() > m_attributes.size()) {
        ar.fail("attribute count", "fewer attributes than the answer format reserves");
        return false;
    }
    for (std::size_t i = 0; i < reserved.size(); ++i) {
        if (m_attributes[i]->GetName() != reserved[i]) {
            ar.fail("attribute name", "reserved answer attribute out of place");
            return false;
        }
    }

    std::int32_t rowCount;
    if (!ar.readCount(rowCount, 4, MaxRecords, "record-number count"))
        return false;
    m_recordRows.assign(static_cast<std::size_t>(rowCount), 0u);
    for (std::uint32_t &row : m_recordRows) {
        if (!ar.readUInt32(row, "record number"))
            return false;
    }
    // A list of another length is unusable too: the records get the numbers 1 to n.
    if (rowCount != recordCount) {
        m_recordRows.assign(static_cast<std::size_t>(recordCount), 0u);
        RenumberRecords();
    } else if (!recordRowsUsable(m_recordRows)) {
        RenumberRecords();
    }

    std::int32_t populationCount;
    if (!ar.readCount(populationCount, PopulationBytes, NoLimit, "population-statistic count"))
        return false;
    m_populations.clear();
    for (std::int32_t i = 0; i < populationCount; ++i) {
        auto population = std::make_unique<CPopulation>();
        if (!population->Serialize(ar))
            return false;
        m_populations.push_back(std::move(population));
    }
    return true;
}
