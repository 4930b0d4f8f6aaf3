/*
 * Keeps an ordered list of owned classes for one attribute, builds default or equal-width classes
 * and counts the attribute's records into them. Classes come from the Make methods or are put into
 * slots by SetClassCount and SetClassAt, so a slot can be empty and the loops over the classes
 * allow for null. Counting reads each record's usable value and gives it to the first class that
 * contains it. The attribute is held by plain pointer and not owned, so it must outlive the
 * division and its copies.
 */
#include "reports/Division.h"

#include "common/NumberText.h"
#include "dataset/PersonalAttribute.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "reports/UsableValue.h"

#include <algorithm>

namespace {

// The value a bound's label shows: its 15 significant digits. Sums of a binary width drift
// (eight steps of 0.1 make 0.7999999999999999), and a bound must lie where its label says.
double shownBound(double value)
{
    return TextToNumber(FormatNumber(value, -1));
}

// (maximum - minimum) / count in 15 significant digits, cut to hundredths: 0 to 0.7 in ten gives
// 0.07, where a cut of the binary quotient (0.06999...) would give 0.06.
double equalWidth(double maximum, double minimum, int count)
{
    return TextToNumber(FormatDecimalText(FormatNumber((maximum - minimum) / count, -1), 2));
}

} // namespace

CDivision::CDivision(const CPersonalAttribute *attribute)
    : m_attribute(attribute)
{}

CDivision::CDivision(const CDivision &other)
{
    Copy(other);
}

CDivision &CDivision::operator=(const CDivision &other)
{
    return Copy(other);
}

CDivision &CDivision::Copy(const CDivision &other)
{
    if (this == &other)
        return *this;
    // The clones are collected in a local list first, so an exception while cloning leaves this
    // division unchanged. Each copy owns its own classes, but both point to the same attribute.
    std::vector<std::unique_ptr<CDivisionObj>> classes;
    classes.reserve(other.m_classes.size());
    for (const auto &c : other.m_classes)
        classes.push_back(c ? c->Clone() : nullptr);
    m_classes = std::move(classes);
    m_attribute = other.m_attribute;
    m_equalWidth = other.m_equalWidth;
    return *this;
}

CDivisionObj *CDivision::GetAt(int index)
{
    // A null result means either an index outside the list or an empty slot.
    if (index < 0 || index >= GetClassCount())
        return nullptr;
    return m_classes[static_cast<size_t>(index)].get();
}

const CDivisionObj *CDivision::GetAt(int index) const
{
    if (index < 0 || index >= GetClassCount())
        return nullptr;
    return m_classes[static_cast<size_t>(index)].get();
}

void CDivision::SetClassAt(int index, std::unique_ptr<CDivisionObj> division)
{
    if (index < 0 || index >= GetClassCount())
        return;
    // The division takes ownership and the class formerly in the slot is destroyed. With an index
    // outside the list, the class passed in is destroyed on return.
    m_classes[static_cast<size_t>(index)] = std::move(division);
}

void CDivision::SetClassCount(int count)
{
    // Growing adds empty slots, shrinking destroys the classes at the end, and a negative count
    // empties the list.
    m_classes.resize(static_cast<size_t>(std::max(count, 0)));
}

int CDivision::GetClassRecordCount(int index) const
{
    const CDivisionObj *c = GetAt(index);
    return c != nullptr ? c->GetCount() : 0;
}

void CDivision::ClearCounts()
{
    for (auto &c : m_classes) {
        if (c)
            c->ResetCount();
    }
}

int CDivision::ClassifyRecord(int record)
{
    if (m_attribute == nullptr)
        return -1;
    double value = 0.0;
    if (!ReadUsableValue(*m_attribute, record, value))
        return -1;
    // The first match wins, so where classes overlap their order decides which one counts the
    // record. A record is counted at most once, and -1 means that no class took it.
    for (size_t i = 0; i < m_classes.size(); ++i) {
        CDivisionObj *c = m_classes[i].get();
        if (c != nullptr && c->Contains(value)) {
            c->IncrementCount();
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CDivision::CountClassifiedRecords()
{
    // Clearing first keeps a repeated call from adding to the earlier counts.
    ClearCounts();
    if (m_attribute == nullptr)
        return 0;
    int taken = 0;
    for (int record = 0; record < m_attribute->GetRecordCount(); ++record) {
        if (ClassifyRecord(record) >= 0)
            ++taken;
    }
    return taken;
}

int CDivision::MakeDefaultClasses(int minimumCount)
{
    // The old classes go before the attribute is checked, so a division without an attribute ends
    // up empty with result 0.
    m_classes.clear();
    m_equalWidth = 0;
    if (m_attribute == nullptr)
        return 0;
    if (m_attribute->GetKind() == CPersonalAttribute::Quantity)
        makeDefaultValueClasses(minimumCount);
    else
        makeDefaultCodeClasses(minimumCount);
    labelClasses();
    return 1;
}

void CDivision::makeDefaultValueClasses(int minimumCount)
{
    std::vector<double> values;
    values.reserve(static_cast<size_t>(m_attribute->GetRecordCount()));
    for (int record = 0; record < m_attribute->GetRecordCount(); ++record) {
        double value = 0.0;
        if (ReadUsableValue(*m_attribute, record, value))
            values.push_back(value);
    }
    // std::unique removes only adjacent duplicates, so the sort has to come first. It also puts
    // the minimum at the front and the maximum at the back for the call below.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    const int distinct = static_cast<int>(values.size());
    if (distinct > 10) {
        // The builder is called directly, so m_equalWidth stays 0 for default classes;
        // MakeEqualWidthClassesInRange is what sets it to 1.
        buildEqualWidthClasses(10, CDivisionValue::Inclusive, CDivisionValue::Exclusive,
                               values.back(), values.front());
        return;
    }
    if (distinct < minimumCount) {
        // With fewer distinct values than the required number, the values are not used and that
        // many placeholder classes are made.
        for (int i = 0; i < minimumCount; ++i)
            m_classes.push_back(std::make_unique<CDivisionValue>(0.0, 0.0, 0, 0));
        return;
    }
    // Each distinct value opens a class that ends just before the next value. The values 1, 3 and
    // 7 give 1 to below 3, 3 to below 7, and 7 with no upper bound.
    for (int i = 0; i < distinct; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (i + 1 < distinct)
            m_classes.push_back(std::make_unique<CDivisionValue>(
                values[k], values[k + 1], CDivisionValue::Inclusive, CDivisionValue::Exclusive));
        else
            m_classes.push_back(std::make_unique<CDivisionValue>(
                values[k], 0.0, CDivisionValue::Inclusive, CDivisionValue::None));
    }
}

void CDivision::makeDefaultCodeClasses(int minimumCount)
{
    const int items = m_attribute->GetItemCount();
    if (items < minimumCount) {
        for (int i = 0; i < minimumCount; ++i)
            m_classes.push_back(std::make_unique<CDivisionCode>(0.0));
        return;
    }
    for (int i = 0; i < items; ++i) {
        // An item marked as excluded gets no class of its own.
        if (m_attribute->GetItemExcludeAt(i) == 0)
            m_classes.push_back(std::make_unique<CDivisionCode>(m_attribute->GetItemCode(i)));
    }
}

int CDivision::MakeEqualWidthClasses(int count, int innerUpperKind, int innerLowerKind)
{
    double minimum = 0.0;
    double maximum = 0.0;
    if (m_attribute != nullptr)
        UsableValueRange(*m_attribute, minimum, maximum);
    return MakeEqualWidthClassesInRange(count, innerUpperKind, innerLowerKind, maximum, minimum);
}

int CDivision::MakeEqualWidthClassesInRange(int count, int innerUpperKind, int innerLowerKind,
                                            double maximum, double minimum)
{
    // Inner classes need an upper bound to meet their neighbour, so None is refused. The check
    // precedes the rebuild, so a refused call leaves the existing classes and the flag as they
    // were.
    if (innerUpperKind == CDivisionValue::None || count < 1)
        return 0;
    buildEqualWidthClasses(count, innerUpperKind, innerLowerKind, maximum, minimum);
    m_equalWidth = 1;
    return 1;
}

void CDivision::buildEqualWidthClasses(int count, int innerUpperKind, int innerLowerKind,
                                       double maximum, double minimum)
{
    m_classes.clear();
    const double w = equalWidth(maximum, minimum, count);
    // The last class is measured back from the maximum, because the cut width may not add up to
    // the full range. From 0 to 10 in three, w is 3.33 and the last class starts at 6.67, giving 0
    // to 3.33, 3.33 to 6.67 and 6.67 to 10; the middle class absorbs the remainder.
    const double lastLower = shownBound(maximum - w);
    double bound = minimum;
    for (int j = 0; j < count; ++j) {
        // The two outermost bounds are inclusive whatever the caller asks, so the minimum and
        // maximum are counted. The inner kinds decide which neighbour takes a value lying exactly
        // on a shared bound.
        const int lowerKind = j == 0 ? CDivisionValue::Inclusive : innerLowerKind;
        const int upperKind = j == count - 1 ? CDivisionValue::Inclusive : innerUpperKind;
        double lower = bound;
        double upper = 0.0;
        // A single class spans the whole range. Treated as a last class it would start at maximum
        // - w: from 0 to 1.005 the width is cut to 1.00, and the class would start at 0.005 and
        // miss the minimum.
        if (count == 1) {
            upper = maximum;
        } else if (j == count - 1) {
            lower = lastLower;
            upper = maximum;
        } else if (j == count - 2) {
            // The last class but one ends exactly where the last one starts, which leaves no gap
            // or overlap from the cut width.
            upper = lastLower;
        } else {
            upper = shownBound(bound + w);
        }
        m_classes.push_back(std::make_unique<CDivisionValue>(lower, upper, lowerKind, upperKind));
        bound = upper;
    }
    labelClasses();
}

void CDivision::labelClasses()
{
    for (auto &c : m_classes) {
        if (c)
            c->MakeLabel(m_attribute);
    }
}
