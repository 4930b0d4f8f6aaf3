#pragma once

#include <string>

class CBXRCalc;

// The merge command: appends the records of a second data-set file to those of a first one of the
// same design, optionally adds an attribute telling which file each record came from, and saves
// the result under a new name. The document's data set is not touched. Texts are code page 932,
// paths use '/'.
class CDataSetMerge
{
public:
    CDataSetMerge() = default;
    virtual ~CDataSetMerge() = default;

    // One pass of the merge: the merge dialog (through the dialog service, on a fresh
    // DataSetMergeSettings), the append, the dummy, the save dialog and the save. True with retry 0
    // when the merged file was written (resultPath names it); false with retry 1 when the save
    // dialog was cancelled (the caller runs the merge again from an empty dialog); false with retry
    // 0 when the merge dialog was cancelled or the save failed (its text shown in a warning).
    bool Run(int &retry, std::string &resultPath);

    // Adds the attribute "<name1>を示すダミー" (quality choices, items name1 = 1 and name2 = 0)
    // at the end, with 1 for the first `firstCount` records and 0 for the rest. With 60 or more
    // attributes it adds nothing and says so in a warning.
    static void AddSourceDummy(CBXRCalc &dataSet, int firstCount, const std::string &name1,
                               const std::string &name2);
    // The save dialog, offering MakeMergedFileName in the remembered data-set folder. True with the
    // chosen path, whose folder is remembered; false on Cancel.
    static bool SaveMerged(std::string &resultPath);
    // folder + '/' + "合併データセット" + n for the smallest n from 1 whose ".bxr" file does not
    // exist; without the extension.
    static std::string MakeMergedFileName(const std::string &folder);

    // Most attributes a data set holds; the dummy is not added to a full list.
    static constexpr int MaxAttributeCount = 60;
};
