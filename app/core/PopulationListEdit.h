#pragma once

#include "app/core/NameListRules.h"
#include "dataset/Population.h"

#include <string>

// The list operations of the population screen's name list, acting at once on the data set's
// list of statistics with a current index. Unlike attributes there is no reserved entry: any
// statistic may be deleted or moved. Texts are code page 932; names are compared byte for byte.
// Every operation on a detached edit does nothing.
class PopulationListEdit : public NameListCursor<CPopulation>
{
public:
    static constexpr int MaxStatistics = 5;
    static const char *const NameBase;

    CPopulation *GetPopulationAt(int k) const { return GetAt(k); }
    CPopulation *GetCurrentPopulation() const { return GetCurrentEntry(); }

    // base followed by the first of 1 to 5 that no statistic carries.
    std::string MakeUniqueName(const std::string &base) const;
    void RenameCurrent(const std::string &name);
    // Appends "統計名<k>" with empty texts and no classes; nothing with 5 statistics. Returns
    // the new index or -1.
    int AddPopulation();
    // Appends a copy (texts, classes and frequencies) of the current statistic under a new name;
    // nothing with 5 statistics or none current. Returns the new index or -1.
    int CopyCurrent();
    // Asks "<name> を削除しますか？" (No the default) and on Yes destroys the current statistic.
    // The current index is left as it was. True when deleted.
    bool DeleteCurrent();
    // Swap with the neighbour, which becomes current; -1 (nothing moved) at the ends, else the
    // new index.
    int MoveCurrentUp();
    int MoveCurrentDown();

    // Fills the fresh template statistic from the current one: the four texts and the class
    // names, every frequency empty. Nothing when none is current.
    void MakeTemplate(CPopulation &t) const;
    // The template onto the current statistic: a differing name is taken (made unique when
    // another statistic has it), unit, source, memo and the classes, whose frequencies are
    // empty. False (nothing done) when none is current.
    bool ApplyTemplate(const CPopulation &t);
};
