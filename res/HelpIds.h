#pragma once

#include <vector>

// The context ids of the help file, both sorted ascending (res/HelpTopicIds.inc and
// res/HelpPopupIds.inc): those that open a full topic, and those that have a pop-up text. No id
// is in both.
const std::vector<unsigned> &HelpTopicIds();
const std::vector<unsigned> &HelpPopupIds();
bool IsHelpTopicId(unsigned contextId);
bool IsHelpPopupId(unsigned contextId);
