#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/BookFile.h"

class Workbook;

// The workbook stream of an Excel 97 file (BIFF8 records, texts in UTF-16), without the compound
// file around it.

// Writes every sheet with its cells (numbers, shared strings, formatted blanks), cell formats
// (fonts by size, number formats, alignment, borders, fills), column widths and names; NaN and
// infinities become empty cells. Fails only with TooLarge.
BookFileResult encodeExcelWorkbook(const Workbook &book, int currentSheet, std::string &stream);

// Reads what encodeExcelWorkbook writes, and the same records as other writers of Excel 97 files
// use them (RK and MULRK numbers, LABEL texts, MULBLANK, cached formula results). Refuses older
// BIFF versions and encrypted books with Unsupported, and any record that does not fit with Broken;
// detail names the record and its offset in the stream.
BookFileResult decodeExcelWorkbook(std::string_view stream, Workbook &book, int &currentSheet);

// The sheet names as the writer stores them: not empty, at most 31 UTF-16 units, none of
// []:*?/\ (each becomes "_"), no apostrophe at either end, unique without regard to case (a
// repeated name gets " (2)", " (3)", ... within the 31 units).
std::vector<std::u16string> excelSheetNames(const Workbook &book);

// The 56 colours of the default palette (indices 8 to 63) as 0x00BBGGRR.
extern const std::int32_t ExcelDefaultPalette[56];
