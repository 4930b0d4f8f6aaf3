#pragma once

#include <functional>
#include <string>

class CGridListEdit;

// Helpers the two bid grids share.
namespace BidGrid {
// Creates the columns (titles and alignments) with the widths of the profile section's "Item0",
// "Item1", ... unless Ctrl is held, then the given defaults.
void InsertColumns(CGridListEdit &grid, const char *section, const char *const *titles,
                   const int *formats, const int *defaultWidths, int count);
void SaveColumnWidths(const CGridListEdit &grid, const char *section);
// Calls `clear` whenever the keyboard focus enters the grid (or its editor) from outside it.
void OnFocusEntering(CGridListEdit &grid, std::function<void()> clear);
// Ends an open edit on a row that a smaller row count will remove.
void EndEditBeyond(CGridListEdit &grid, int rowCount);
// Shows the editor's text as the commit re-formatted it: the editor then writes it into the cell.
void ShowEditorText(CGridListEdit &grid, const std::string &text);
// A sort's message, through the editor's default error report, without a beep; nothing while
// the program closes.
void ReportWithoutBeep(CGridListEdit &grid, const std::string &message);
} // namespace BidGrid
