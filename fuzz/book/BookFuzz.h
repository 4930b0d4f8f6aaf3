#pragma once

#include <string_view>

// One fuzz input for the workbook-file readers (the own format and the Excel 97 workbook, told
// apart by content). A refused input must leave one empty sheet; a read book must show every
// number cell, save in the own format and read back to the same bytes, and save as an Excel
// workbook that reads back and, after one more save, saves to the same bytes again. Returns false
// when one of these rules is broken; crashes and sanitizer reports are the fuzzer's to catch.
bool fuzzBookReaders(std::string_view bytes);
