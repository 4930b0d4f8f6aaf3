/*
 * Loads the data sets and expected results of the runner tests and compares output sheets as text.
 * A sheet is split into lines; equal lines agree at once, and two number cells may differ within a
 * tolerance as long as the text around the numbers is the same. The first line that disagrees is
 * reported with its number.
 */
#include "tests/estimation/RunnerFixtures.h"

#include "platform/core/Cp932.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

std::string runnerFixturePath(const std::string &name)
{
    return std::string(BXR_TEST_DATA_DIR) + "/estimation/runners/" + name;
}

void loadRunnerFixture(CBXRCalc &calc, const std::string &name)
{
    const int code = calc.Load(runnerFixturePath(name + ".bxr"));
    // A failed ASSERT leaves this function but not the calling test, which goes on unless it
    // checks for the failure itself.
    ASSERT_EQ(code, 0) << name << ": " << calc.GetLoadFailure();
}

std::string runnerGolden(const std::string &name)
{
    // Read as binary, so the CP932 bytes and line ends arrive unchanged. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(runnerFixturePath(name + ".golden"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool runnerPair(const std::string &name, double &mean, double &deviation)
{
    std::ifstream in(runnerFixturePath("pairs.txt"));
    std::string line;
    // Reads lines of the form name, mean, deviation and stops at the first match. Without a match
    // both results keep their values and the return is false.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key, a, b;
        fields >> key >> a >> b;
        if (key != name)
            continue;
        std::from_chars(a.data(), a.data() + a.size(), mean);
        std::from_chars(b.data(), b.data() + b.size(), deviation);
        return true;
    }
    return false;
}

namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    // A line end at the very end adds no empty line, so "a" and "a" with a line end split alike.
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

// The number of a cell line ("  R3C4 12.5 shown=..."), with the text before and after it.
bool splitNumber(const std::string &line, std::string &head, double &value, std::string &tail)
{
    if (line.rfind("  R", 0) != 0)
        return false;
    // The search starts after the two blanks and the R. In "  R3C4 12.5 shown=..." it finds
    // position 6, so the head is "  R3C4", the value 12.5 and the tail " shown=...".
    const std::size_t space = line.find(' ', 3);
    // A quotation mark starts a text cell, which has to match exactly.
    if (space == std::string::npos || space + 1 >= line.size() || line[space + 1] == '"')
        return false;
    std::size_t end = line.find(' ', space + 1);
    if (end == std::string::npos)
        end = line.size();
    const char *first = line.data() + space + 1;
    const auto result = std::from_chars(first, line.data() + end, value);
    // The whole field must be a number; one with trailing characters is not split, so its line
    // must match exactly.
    if (result.ec != std::errc() || result.ptr != line.data() + end)
        return false;
    head = line.substr(0, space);
    tail = line.substr(end);
    return true;
}

bool linesAgree(const std::string &e, const std::string &a, double rel, double abs)
{
    if (e == a)
        return true;
    std::string eh, et, ah, at;
    double ev = 0.0, av = 0.0;
    // Cell position and displayed text get no tolerance, just the number between them.
    if (!splitNumber(e, eh, ev, et) || !splitNumber(a, ah, av, at) || eh != ah || et != at)
        return false;
    // With rel = 0.001 and abs = 0, 1000 and 1000.5 agree, since 0.5 <= 1.0005. The absolute part
    // is for figures near 0, where the relative part vanishes. A NaN fails this test and agrees
    // only when the lines are identical.
    return std::fabs(ev - av) <= rel * std::max(std::fabs(ev), std::fabs(av)) + abs;
}

} // namespace

::testing::AssertionResult SheetsAgree(const std::string &expected, const std::string &actual,
                                       double rel, double abs)
{
    const std::vector<std::string> e = lines(expected), a = lines(actual);
    // Runs to the end of the longer sheet, so missing and surplus lines count as differences;
    // "(none)" fills in for the absent side.
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const std::string el = i < e.size() ? e[i] : "(none)";
        const std::string al = i < a.size() ? a[i] : "(none)";
        if (!linesAgree(el, al, rel, abs))
            return ::testing::AssertionFailure()
                   << "line " << i + 1 << "\n expected: " << cp932ToUtf8Lossy(el)
                   << "\n   actual: " << cp932ToUtf8Lossy(al);
    }
    return ::testing::AssertionSuccess();
}
