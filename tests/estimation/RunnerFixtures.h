#pragma once

#include "dataset/BXRCalc.h"

#include <gtest/gtest.h>

#include <string>

// Data sets and golden sheets of the estimation runners (tests/data/estimation/runners, made by
// make_runner_fixtures.py).

std::string runnerFixturePath(const std::string &name);

// Loads <name>.bxr into calc; a test failure when it does not load.
void loadRunnerFixture(CBXRCalc &calc, const std::string &name);

// The golden sheet <name>.golden (code page 932).
std::string runnerGolden(const std::string &name);

// The reference pair {mean, deviation} of a case (pairs.txt).
bool runnerPair(const std::string &name, double &mean, double &deviation);

// Compares two sheet dumps line by line: every line must be equal, except that the number of a
// number cell (the token after the address) may differ by |a - b| <= rel x max(|a|, |b|) + abs.
// The failure names the first line that differs.
::testing::AssertionResult SheetsAgree(const std::string &expected, const std::string &actual,
                                       double rel, double abs = 0.0);
