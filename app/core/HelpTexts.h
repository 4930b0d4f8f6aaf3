#pragma once

#include <map>
#include <string>
#include <string_view>

// The help folder's files: topic pages named after their context ids and the pop-up texts of
// "cshelp.txt".

// "index.html": the page shown for the contents and for the main window.
constexpr const char *DefaultHelpPage = "index.html";
// The page of a context id: "topic_" and the id as eight upper-case hex digits, ".html"
// ("topic_0088040A.html" for (136 << 16) | 1018).
std::string HelpTopicFileName(unsigned contextId);

// Reads "cshelp.txt" (UTF-8): each entry starts with a line ".topic <id>" (decimal, or hex after
// "0x") and its text is every following line up to the next ".topic" line, blank lines at either
// end dropped, line breaks kept as '\n'. The texts are turned into code page 932. An entry whose
// id cannot be read, whose text is empty or holds a character code page 932 lacks is skipped; a
// later entry of the same id replaces an earlier one. Text before the first entry is ignored.
std::map<unsigned, std::string> ParseHelpTexts(std::string_view utf8);
