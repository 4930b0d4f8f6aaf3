#pragma once

#include "dataset/PersonalAttribute.h"
#include "dataset/Population.h"

#include <memory>
#include <string>
#include <vector>

class Archive;

enum class TemplateKind { Attribute, Population };

// One template: a named, numbered copy of an attribute definition or of a population statistic,
// kept in the template files and applied on the attribute and population screens. The name is
// the one the template window shows (code page 932); the payload keeps its own name.
class TemplateEntry
{
public:
    virtual ~TemplateEntry() = default;

    const std::string &GetName() const { return m_name; }
    void SetName(const std::string &name) { m_name = name; }
    int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }

    virtual TemplateKind GetKind() const = 0;
    // Stores or loads the payload record as the data-set file does; false when loading fails.
    [[nodiscard]] virtual bool SerializePayload(Archive &ar) = 0;

    // An empty template of the kind: empty name, number 0, an empty payload.
    static std::unique_ptr<TemplateEntry> Create(TemplateKind kind);

private:
    std::string m_name;
    int m_number = 0;
};

using TemplateList = std::vector<std::unique_ptr<TemplateEntry>>;

// An attribute template. Its attribute carries no respondent values.
class CAtrTemplate : public TemplateEntry
{
public:
    CPersonalAttribute &GetAttribute() { return m_attribute; }
    const CPersonalAttribute &GetAttribute() const { return m_attribute; }
    TemplateKind GetKind() const override { return TemplateKind::Attribute; }
    bool SerializePayload(Archive &ar) override { return m_attribute.Serialize(ar); }

private:
    CPersonalAttribute m_attribute;
};

// A population template. Its classes carry names; frequencies are empty where this program made
// them.
class CPopTemplate : public TemplateEntry
{
public:
    CPopulation &GetStatistic() { return m_statistic; }
    const CPopulation &GetStatistic() const { return m_statistic; }
    TemplateKind GetKind() const override { return TemplateKind::Population; }
    bool SerializePayload(Archive &ar) override { return m_statistic.Serialize(ar); }

private:
    CPopulation m_statistic;
};
