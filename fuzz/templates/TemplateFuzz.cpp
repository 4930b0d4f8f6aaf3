#include "fuzz/templates/TemplateFuzz.h"

#include "app/core/TemplateFile.h"

#include <string>

namespace {

bool fuzzOne(TemplateKind kind, std::string_view bytes)
{
    TemplateList list;
    list.push_back(TemplateEntry::Create(kind));
    std::string failure;
    if (!ReadTemplateFile(kind, bytes, list, failure))
        return list.empty() && failure.rfind("offset ", 0) == 0;
    if (!failure.empty())
        return false;
    const std::string written = WriteTemplateFile(list);
    TemplateList again;
    if (!ReadTemplateFile(kind, written, again, failure) || again.size() != list.size())
        return false;
    return WriteTemplateFile(again) == written;
}

} // namespace

bool fuzzAttributeTemplates(std::string_view bytes)
{
    return fuzzOne(TemplateKind::Attribute, bytes);
}

bool fuzzPopulationTemplates(std::string_view bytes)
{
    return fuzzOne(TemplateKind::Population, bytes);
}
