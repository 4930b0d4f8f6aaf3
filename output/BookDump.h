#pragma once

#include <string>

class Workbook;

// A canonical text of a workbook for golden comparisons in tests: per sheet its title, extent,
// column widths and headings, then one line per written cell in row-major order with its address,
// content (a number also with the text it shows, where that differs) and every format attribute
// that differs from the default. Texts stay code page 932.
std::string dumpBook(const Workbook &book);
