#pragma once

#include "dataset/ClassData.h"

#include <string>
#include <vector>

class Archive;
class ContentSnapshot;

// One population statistic: a published frequency table the sample is compared with. Texts are
// code page 932; class indexes are trusted to lie inside the class list.
class CPopulation
{
public:
    // Four empty texts, no classes.
    CPopulation() = default;
    // The four texts, no classes.
    CPopulation(const std::string &name, const std::string &unit, const std::string &source,
                const std::string &memo);
    // A copy of another statistic (texts and classes) under a new name.
    CPopulation(const std::string &name, const CPopulation &other);
    CPopulation(const CPopulation &) = default;
    CPopulation &operator=(const CPopulation &) = default;
    ~CPopulation() = default;

    const std::string &GetName() const { return m_name; }
    void SetName(const std::string &name) { m_name = name; }
    // Frequency unit.
    const std::string &GetUnit() const { return m_unit; }
    void SetUnit(const std::string &unit) { m_unit = unit; }
    const std::string &GetSource() const { return m_source; }
    void SetSource(const std::string &source) { m_source = source; }
    const std::string &GetMemo() const { return m_memo; }
    void SetMemo(const std::string &memo) { m_memo = memo; }

    int GetClassCount() const { return static_cast<int>(m_classes.size()); }
    const std::string &GetClassName(int i) const { return m_classes[i].GetName(); }
    bool HasClassFrequency(int i) const { return m_classes[i].GetFrequency().IsSet(); }
    double GetClassFrequency(int i) const { return m_classes[i].GetFrequency().GetValue(); }
    std::vector<CClassData> &GetClasses() { return m_classes; }
    const std::vector<CClassData> &GetClasses() const { return m_classes; }

    // Resizes the class list: new classes have an empty name and an empty frequency.
    void SetClassCount(int count);
    void SetClassName(int i, const std::string &name) { m_classes[i].SetName(name); }
    // Makes the frequency present with the value.
    void SetClassFrequency(int i, double frequency) { m_classes[i].GetFrequency().Set(frequency); }
    void ClearClassFrequency(int i) { m_classes[i].GetFrequency().Clear(); }
    void RemoveClassAt(int i);
    void RemoveAllClasses() { m_classes.clear(); }
    // Appends copies of the classes (which may be this statistic's own).
    void AppendClasses(const std::vector<CClassData> &classes);

    // Appends a class whose frequency is present (also for 0); returns its index.
    int AddClass(const std::string &name, double frequency);
    // Inserts a class with a present frequency at position; a position at or beyond the count
    // appends, empty classes filling any gap.
    void InsertClass(int position, const std::string &name, double frequency);

    // Check value of the change detection; also records what it fed into snapshot when given.
    double GetChecksum(ContentSnapshot *snapshot = nullptr) const;

    // Stores or loads the statistic record: name, unit, source, memo, the class count and each
    // class (frequency, then name). Storing always succeeds; loading bounds every count and text
    // by the bytes left and returns false when the archive fails (the statistic partly loaded).
    [[nodiscard]] bool Serialize(Archive &ar);

private:
    std::string m_name;
    std::string m_unit;
    std::string m_source;
    std::string m_memo;
    std::vector<CClassData> m_classes;
};
