/*
 * Edits the data set's statistics in place through the inherited cursor. Adding and copying append
 * under a generated name, and moving swaps neighbours. Templates carry texts and class names in
 * both directions but no frequencies. The inherited helpers append, eraseCurrent and moveCurrent
 * check nothing, so each caller here tests list and index first.
 */
#include "app/core/PopulationListEdit.h"

#include <memory>

const char *const PopulationListEdit::NameBase = "統計名";

namespace {

void clearFrequencies(CPopulation &p)
{
    for (int k = 0; k < p.GetClassCount(); ++k)
        p.ClearClassFrequency(k);
}

} // namespace

std::string PopulationListEdit::MakeUniqueName(const std::string &base) const
{
    if (GetList() == nullptr)
        return base + "1";
    return MakeUniqueListName(*GetList(), base, MaxStatistics);
}

void PopulationListEdit::RenameCurrent(const std::string &name)
{
    if (CPopulation *p = GetCurrentPopulation())
        p->SetName(name);
}

int PopulationListEdit::AddPopulation()
{
    if (GetList() == nullptr || GetCount() >= MaxStatistics)
        return -1;
    return append(std::make_unique<CPopulation>(MakeUniqueName(NameBase), std::string(),
                                                std::string(), std::string()));
}

int PopulationListEdit::CopyCurrent()
{
    const CPopulation *current = GetCurrentPopulation();
    if (current == nullptr || GetCount() >= MaxStatistics)
        return -1;
    return append(std::make_unique<CPopulation>(MakeUniqueName(NameBase), *current));
}

bool PopulationListEdit::DeleteCurrent()
{
    const CPopulation *current = GetCurrentPopulation();
    if (current == nullptr || !askDelete(current->GetName()))
        return false;
    // The index stays, so after deleting entry 2 of 3 it equals the count and GetCurrentPopulation
    // returns null until the caller selects another.
    eraseCurrent();
    return true;
}

int PopulationListEdit::MoveCurrentUp()
{
    const int i = GetCurrent();
    // The upper test catches an index left past the end by DeleteCurrent.
    if (i <= 0 || i >= GetCount())
        return -1;
    return moveCurrent(-1);
}

int PopulationListEdit::MoveCurrentDown()
{
    const int i = GetCurrent();
    if (i < 0 || i >= GetCount() - 1)
        return -1;
    return moveCurrent(1);
}

void PopulationListEdit::MakeTemplate(CPopulation &t) const
{
    const CPopulation *current = GetCurrentPopulation();
    if (current == nullptr)
        return;
    t.SetName(current->GetName());
    t.SetUnit(current->GetUnit());
    t.SetSource(current->GetSource());
    t.SetMemo(current->GetMemo());
    t.RemoveAllClasses();
    t.AppendClasses(current->GetClasses());
    clearFrequencies(t);
}

// The template must be a different object from the current statistic, as its classes are read
// after the current ones are removed.
bool PopulationListEdit::ApplyTemplate(const CPopulation &t)
{
    CPopulation *current = GetCurrentPopulation();
    if (current == nullptr)
        return false;
    // With equal names, HasName would find the current statistic itself and turn "A" into "A1".
    if (t.GetName() != current->GetName())
        current->SetName(HasName(t.GetName()) ? MakeUniqueName(t.GetName()) : t.GetName());
    current->SetUnit(t.GetUnit());
    current->SetSource(t.GetSource());
    current->SetMemo(t.GetMemo());
    current->RemoveAllClasses();
    current->AppendClasses(t.GetClasses());
    // A supplied file may carry frequencies; a template never brings any.
    clearFrequencies(*current);
    return true;
}
