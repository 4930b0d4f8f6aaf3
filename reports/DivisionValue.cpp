/*
 * Implements a class as a numeric range whose two bounds are handled independently, each with its
 * own kind. Label and membership treat a bound of any kind other than inclusive or exclusive as
 * absent.
 */
#include "reports/DivisionValue.h"

#include "common/NumberText.h"

CDivisionValue::CDivisionValue(double lower, double upper, int lowerKind, int upperKind)
    : m_lower(lower)
    , m_upper(upper)
    , m_lowerKind(lowerKind)
    , m_upperKind(upperKind)
{}

void CDivisionValue::MakeLabel(const CPersonalAttribute *)
{
    m_label.clear();
    // The test also keeps the kind within the text table, and it leaves out the table's third
    // text, which never appears in a label.
    if (m_lowerKind == Inclusive || m_lowerKind == Exclusive)
        m_label += FormatNumber(m_lower, -1) + LowerBoundConditionTexts[m_lowerKind];
    if (m_upperKind == Inclusive || m_upperKind == Exclusive)
        m_label += FormatNumber(m_upper, -1) + UpperBoundConditionTexts[m_upperKind];
}

bool CDivisionValue::Assign(const CDivisionObj &other)
{
    const auto *range = dynamic_cast<const CDivisionValue *>(&other);
    if (range == nullptr)
        return false;
    *this = *range;
    return true;
}

std::unique_ptr<CDivisionObj> CDivisionValue::Clone() const
{
    return std::make_unique<CDivisionValue>(*this);
}

int CDivisionValue::Contains(double value) const
{
    // Each test can only reject, so a range with no bound set contains every value. With 10以上20未満,
    // 10 passes the first test and is in, while 20 fails the last one and is out.
    if (m_lowerKind == Inclusive && value < m_lower)
        return 0;
    if (m_lowerKind == Exclusive && value <= m_lower)
        return 0;
    if (m_upperKind == Inclusive && value > m_upper)
        return 0;
    if (m_upperKind == Exclusive && value >= m_upper)
        return 0;
    return 1;
}
