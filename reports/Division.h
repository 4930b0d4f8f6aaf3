#pragma once

#include "reports/DivisionObj.h"

#include <memory>
#include <vector>

class CPersonalAttribute;

// A division of one attribute into classes, into which records are counted: code classes
// (CDivisionCode) for the choice attributes (kinds 0 and 1), value ranges (CDivisionValue) for
// the quantity attribute (kind 2). The division owns its classes; a slot may be empty (null)
// while an editor resizes it, and every operation skips empty slots. The attribute is the data
// set's and is only read; it must outlive the division (null in a division filled by copying).
// A copy is a deep copy: clones of the classes, the same attribute and equal-width flag.
class CDivision
{
public:
    explicit CDivision(const CPersonalAttribute *attribute = nullptr);
    CDivision(const CDivision &other);
    CDivision &operator=(const CDivision &other);
    CDivision(CDivision &&) noexcept = default;
    CDivision &operator=(CDivision &&) noexcept = default;
    virtual ~CDivision() = default;

    // Makes this division equal to the other one (see the class comment); returns it.
    CDivision &Copy(const CDivision &other);

    int GetClassCount() const { return static_cast<int>(m_classes.size()); }
    // The class at index; null for an empty slot or an index outside the array.
    CDivisionObj *GetAt(int index);
    const CDivisionObj *GetAt(int index) const;
    // Stores the class (ownership passes to the division) and deletes the one it replaces; an
    // index outside the array deletes the given class.
    void SetClassAt(int index, std::unique_ptr<CDivisionObj> division);
    // Resizes the array; new slots are empty, the classes of slots cut off are deleted.
    void SetClassCount(int count);
    const CPersonalAttribute *GetAttribute() const { return m_attribute; }
    // 1 when the classes were last built by MakeEqualWidthClassesInRange.
    int IsEqualWidth() const { return m_equalWidth; }
    // The count of the class at index; 0 for an empty slot or an index outside the array.
    int GetClassRecordCount(int index) const;

    void ClearCounts();
    // The index of the first class that contains the record's usable value, whose count grows
    // by one; -1 when the value is not usable (ReadUsableValue), no class contains it, or there
    // is no attribute. Quantity attributes are tried by range, the others by code.
    int ClassifyRecord(int record);
    // Clears the counts, classifies every record and returns how many some class took.
    int CountClassifiedRecords();

    // Replaces the classes by the default classes with at least minimumCount classes (callers
    // pass 2): for a quantity attribute one class per distinct usable value when there are at
    // most ten (the last open upwards), minimumCount placeholder ranges 0以上0以下 when there are
    // fewer than minimumCount, else ten equal-width ranges; for a choice attribute one class per
    // item not excluded from calculation, or minimumCount classes of code 0 when the attribute
    // has fewer items. Clears the equal-width flag. 1, or 0 with no classes when there is no
    // attribute.
    int MakeDefaultClasses(int minimumCount);
    // MakeEqualWidthClassesInRange between the smallest and largest usable value (0 and 0 when
    // there is none).
    int MakeEqualWidthClasses(int count, int innerUpperKind, int innerLowerKind);
    // Replaces the classes by count equal-width ranges from minimum to maximum and sets the
    // equal-width flag. The width w is (maximum - minimum) / count in 15 significant digits cut
    // to two decimals; each inner bound is the value its label shows. The first class includes
    // the minimum, the last one the maximum; the inner ones are (a, b] or [a, b) by the kinds.
    // 0, with nothing changed, when innerUpperKind is 2 or count is below 1; else 1.
    int MakeEqualWidthClassesInRange(int count, int innerUpperKind, int innerLowerKind,
                                     double maximum, double minimum);

protected:
    // The classes of equal-width ranges (see MakeEqualWidthClassesInRange) replace the division's.
    void buildEqualWidthClasses(int count, int innerUpperKind, int innerLowerKind, double maximum,
                                double minimum);
    void labelClasses();

    std::vector<std::unique_ptr<CDivisionObj>> m_classes;
    const CPersonalAttribute *m_attribute = nullptr;
    int m_equalWidth = 0;

private:
    void makeDefaultValueClasses(int minimumCount);
    void makeDefaultCodeClasses(int minimumCount);
};
