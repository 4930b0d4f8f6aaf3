/*
 * Implements a class as a list of codes: membership is a search through the list, and the label is
 * put together from the attribute's items in the same order.
 */
#include "reports/DivisionCode.h"

#include "dataset/PersonalAttribute.h"

#include <algorithm>

CDivisionCode::CDivisionCode(double code)
    : m_codes{code}
{}

double CDivisionCode::GetCode(int index) const
{
    if (index < 0 || index >= GetCodeCount())
        return 0.0;
    return m_codes[static_cast<size_t>(index)];
}

void CDivisionCode::MakeLabel(const CPersonalAttribute *attribute)
{
    m_label.clear();
    for (size_t i = 0; i < m_codes.size(); ++i) {
        // The comma depends on the position alone, so entries without text keep their place: three
        // codes and a null attribute give ",,".
        if (i > 0)
            m_label += ",";
        if (attribute != nullptr)
            m_label += attribute->GetItemLabel(m_codes[i]);
    }
}

bool CDivisionCode::Assign(const CDivisionObj &other)
{
    // The cast yields null for a value range, which is refused before anything is overwritten.
    const auto *codes = dynamic_cast<const CDivisionCode *>(&other);
    if (codes == nullptr)
        return false;
    *this = *codes;
    return true;
}

std::unique_ptr<CDivisionObj> CDivisionCode::Clone() const
{
    return std::make_unique<CDivisionCode>(*this);
}

int CDivisionCode::Contains(double value) const
{
    return std::find(m_codes.begin(), m_codes.end(), value) != m_codes.end() ? 1 : 0;
}
