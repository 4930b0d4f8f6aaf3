#pragma once

#include "app/core/TemplateEntry.h"

#include <string>
#include <string_view>

// The bytes of a template file: an int32 count, then per template its name (text), its number
// (int32) and its payload record (an attribute record in "Atr" files, a statistic record in "Pop"
// files), as the data-set file archives them.
//
// What the attribute and population screens can hold bounds what a file may carry: an attribute
// of kind 0 to 2 with at most 70 items, a statistic with at most 20 classes.
constexpr int MaxTemplateItems = 70;
constexpr int MaxTemplateClasses = 20;

// Reads a whole file of the kind into `out`, all or nothing. On success `out` holds the
// templates in file order (attribute templates keep no respondent values) and true is returned;
// bytes after the last template are ignored. A file that ends early, or a count, a text or a
// record this program cannot have written, gives false with `out` empty and `failure` as
// "offset <n>: <field>: <reason>" (ASCII, the offset of the field in the file).
[[nodiscard]] bool ReadTemplateFile(TemplateKind kind, std::string_view bytes, TemplateList &out,
                                    std::string &failure);
// The bytes of a file holding the templates in list order.
std::string WriteTemplateFile(const TemplateList &list);
