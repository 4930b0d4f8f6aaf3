// Change detection of the data set: four check values and the exact snapshot of what they feed.
#include "dataset/BXRCalc.h"

#include "dataset/ChecksumFeed.h"
#include "platform/core/WaitCursor.h"

#include <cstring>

namespace {

enum Part { OverviewPart = 0, WtpPart = 1, AttributesPart = 2, PopulationsPart = 3 };

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

double CBXRCalc::overviewChecksum(ContentSnapshot *snapshot) const
{
    double weight = 1.0;
    ChecksumFeed feed(weight, snapshot);
    double sum = 0.0;
    sum += feed.text(m_surveyName);
    sum += feed.text(m_surveyOrganisation);
    sum += feed.date(m_surveyFrom);
    sum += feed.date(m_surveyTo);
    sum += feed.text(m_surveyMethod);
    sum += feed.text(m_paymentVehicle);
    sum += feed.number(m_paymentMethod);
    sum += feed.number(m_paymentYears);
    sum += feed.number(m_paymentMonths);
    sum += feed.number(m_noPaymentPeriod);
    sum += feed.text(m_paymentOtherText);
    sum += feed.text(m_populationArea);
    sum += feed.number(m_populationSize);
    sum += feed.number(m_populationUnit);
    sum += feed.date(m_populationDate);
    sum += feed.text(m_populationMemo);
    sum += feed.text(m_samplingMethod);
    sum += feed.text(m_samplingFrame);
    sum += feed.number(m_requiredResponses);
    sum += feed.number(m_expectedResponseRate);
    sum += feed.number(m_drawnCount);
    sum += feed.text(m_samplingMemo);
    sum += feed.number(m_collectedCount);
    sum += feed.number(m_inputSampleCount);
    sum += feed.number(m_recordCount);
    feed.count(m_recordRows.size());
    for (size_t i = 0; i < m_recordRows.size(); ++i) {
        // The product wraps as an unsigned 32-bit integer; the weight stays as it is.
        const std::uint32_t product = m_recordRows[i] * static_cast<std::uint32_t>(i + 1);
        feed.raw(m_recordRows[i]);
        sum += static_cast<double>(product);
    }
    sum += feed.number(m_wtpType);
    return sum;
}

double CBXRCalc::wtpChecksum(ContentSnapshot *snapshot) const
{
    // The single-bounded format has the payment card's check value; the classes agree on it.
    if (!m_wtp || m_wtpType < WtpFree || m_wtpType > WtpDouble)
        return 0.0;
    return m_wtp->GetChecksum(snapshot);
}

double CBXRCalc::attributesChecksum(ContentSnapshot *snapshot) const
{
    double result = 0.0;
    if (snapshot)
        snapshot->addInt(static_cast<std::int64_t>(m_attributes.size()));
    for (size_t i = 0; i < m_attributes.size(); ++i) {
        const double t = m_attributes[i]->GetChecksum(snapshot) * static_cast<double>(i + 1);
        result = i % 2 == 0 ? result - t : result + t;
    }
    return result;
}

double CBXRCalc::combineAttributeChecksums(const std::vector<double> &values)
{
    // As attributesChecksum combines them.
    double result = 0.0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double t = values[i] * static_cast<double>(i + 1);
        result = i % 2 == 0 ? result - t : result + t;
    }
    return result;
}

double CBXRCalc::populationsChecksum(ContentSnapshot *snapshot) const
{
    double result = 0.0;
    if (snapshot)
        snapshot->addInt(static_cast<std::int64_t>(m_populations.size()));
    for (size_t i = 0; i < m_populations.size(); ++i) {
        const double t = m_populations[i]->GetChecksum(snapshot) * static_cast<double>(i + 1);
        result = i % 2 == 0 ? result - t : result + t;
    }
    return result;
}

double CBXRCalc::partChecksum(int part, ContentSnapshot *snapshot) const
{
    switch (part) {
    case OverviewPart:
        return overviewChecksum(snapshot);
    case WtpPart:
        return wtpChecksum(snapshot);
    case AttributesPart:
        return attributesChecksum(snapshot);
    default:
        return populationsChecksum(snapshot);
    }
}

void CBXRCalc::TakeChecksums()
{
    for (int part = OverviewPart; part <= PopulationsPart; ++part) {
        m_snapshots[part].clear();
        m_checksums[part] = partChecksum(part, &m_snapshots[part]);
    }
}

void CBXRCalc::takeChecksumsAfterLoad()
{
    LoadedAttributeChecks &loaded = m_loadedAttributeChecks;
    if (!loaded.taken || loaded.values.size() != m_attributes.size()) {
        TakeChecksums();
        return;
    }
    for (int part = OverviewPart; part <= PopulationsPart; ++part) {
        if (part == AttributesPart) {
            m_snapshots[part].swap(loaded.snapshot);
            m_checksums[part] = combineAttributeChecksums(loaded.values);
        } else {
            m_snapshots[part].clear();
            m_checksums[part] = partChecksum(part, &m_snapshots[part]);
        }
    }
    loaded.taken = false;
    loaded.values.clear();
    loaded.snapshot.clear();
}

bool CBXRCalc::IsModified() const
{
    if (m_initialised == 0)
        return false;
    // A pass over every respondent value can take a moment.
    const CWaitCursor wait;
    // Part by part, so that a changed overview needs no pass over the respondents' values. The
    // check values are compared by their bits: content that is equal down to the snapshot gives
    // the same bits, while a NaN among the numbers would never compare equal.
    for (int part = OverviewPart; part <= PopulationsPart; ++part) {
        ContentSnapshot now;
        const double checksum = partChecksum(part, &now);
        if (!sameBits(checksum, m_checksums[part]) || now != m_snapshots[part])
            return true;
    }
    return false;
}
