#pragma once

#include "estimation/LogitCommonPair.h"
#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <cstdint>
#include <string>
#include <vector>

// The logit model's dialog that forms one common variable (template 1284): an attribute taken
// for the accepting-side utility (term A) and one for the refusing-side utility (term B). The
// caller passes the entries of its attribute list and the positions selected in it; one or two
// selected positions preset term A and term B. After IDOK the caller reads the two attributes.
// Texts are code page 932.
struct AddCommonUtilitySettings : CopyableDialogRecord<AddCommonUtilitySettings>
{
    static constexpr unsigned TemplateId = IddAddCommonUtility;

    struct Entry
    {
        std::string text;
        int attribute = -1;
    };

    std::vector<Entry> sourceEntries;   // the caller's attribute list, in its order
    std::vector<int> selectedPositions; // positions in sourceEntries selected by the caller
    int termAAttribute = -1;            // -1 while the term-A slot is empty
    int termBAttribute = -1;            // -1 while the term-B slot is empty

    // The pair both slots make (LogitCommonPair packing); meaningful only when both are filled.
    std::uint32_t GetPair() const { return LogitCommonPair{termAAttribute, termBAttribute}.Pack(); }
};
