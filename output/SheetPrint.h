#pragma once

#include <string>

class PrintSurface;
class WorkbookControl;
struct SheetPrintArea;

// Prints the used range of the control's current sheet (rows 1..LastUsedRow, columns
// 1..LastUsedColumn, and further columns that texts run on into) as the widget shows it: column
// widths, row heights, fonts, alignments, number display, borders, fills and texts running on into
// empty cells (SheetLayout.h), in the surface's pixels. Pages break between columns and rows and
// run across, then down; grid lines are not printed. documentName (code page 932) names the print
// job.
//
// Returns false, after aborting the document, when the surface refuses to start the document or
// a page; true when every page was printed, and also when the used range is empty (nothing is
// sent to the surface then). pagesPrinted, when given, receives the number of pages sent.
[[nodiscard]] bool printSheet(const WorkbookControl &control, PrintSurface &surface,
                              const std::string &documentName, int *pagesPrinted = nullptr);

// The same for an area of the current sheet (rows and columns of area.range, with the column
// headings as a first row when area.headingRow is set); an all-zero range prints the used range.
// Empty rows and columns at the end of the area are left out, as past a used range; an area of
// no rows (row2 = row1 - 1) with headings prints the headings alone. Any other area that is not
// a rectangle of rows and columns from 1 prints nothing and gives true.
[[nodiscard]] bool printSheetArea(const WorkbookControl &control, const SheetPrintArea &area,
                                  PrintSurface &surface, const std::string &documentName,
                                  int *pagesPrinted = nullptr);
