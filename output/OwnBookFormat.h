#pragma once

#include <string>

#include "output/BookFile.h"

class Workbook;

// The spreadsheet control's own workbook file: a signature, a version and the whole book (formats,
// sheets with their extent, column widths and headings, cells) through the archive's byte layout.

bool isOwnBookFile(const std::string &bytes);
std::string encodeOwnBook(const Workbook &book, int currentSheet);
// Checks every count against the bytes left and every field against its range; a file with a
// newer version is Unsupported, anything else that does not fit Broken (detail: field and offset).
// book is changed only on success.
BookFileResult decodeOwnBook(const std::string &bytes, Workbook &book, int &currentSheet);
