#pragma once

#include "dataset/BXRCalc.h"

#include <filesystem>
#include <string>
#include <vector>

// Data sets and file helpers shared by the check, export and merge tests.

// Every byte of a file; empty when it cannot be read.
std::string readFileBytes(const std::filesystem::path &path);
// The file-system path of a code-page-932 path (a test failure when it cannot be converted).
std::filesystem::path fsPathOf(const std::string &cp932);
// A code-page-932 path under a file-system folder.
std::string cp932PathIn(const std::filesystem::path &folder, const std::string &cp932Name);
std::string fixturePath(const char *relative);

// Inserts at `index` a quantity attribute of whole numbers from 1 to 10, whose one item bears
// the attribute's name.
void insertCountAttribute(CBXRCalc &calc, int index, const char *name, const char *unit);
// Makes the records the rows of `values`, one column an attribute.
void setRecords(CBXRCalc &calc, const std::vector<std::vector<double>> &values);

// Free answer, attributes with complete items, every value set and valid: the check finds nothing.
void buildCleanDataSet(CBXRCalc &calc);
// Payment card with findings in every section of the check (see the report fixture's script).
void buildFaultyDataSet(CBXRCalc &calc);
