#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// Reading of the whitespace-separated number fixtures in tests/data/libs, locale-free.

inline std::string libsFixturePath(const std::string &name)
{
    return std::string(BXR_TEST_DATA_DIR) + "/libs/" + name;
}

// The lines of a fixture file; an empty vector when it cannot be read.
inline std::vector<std::string> readFixtureLines(const std::string &name)
{
    std::ifstream in(libsFixturePath(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::vector<std::string> splitWords(const std::string &line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Parses a number written by R's sprintf("%.17g"); NaN when the word is no number.
inline double parseNumber(const std::string &word)
{
    double v = 0.0;
    const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
    if (res.ec != std::errc() || res.ptr != word.data() + word.size())
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

inline std::vector<double> parseNumbers(const std::vector<std::string> &words, size_t first = 0)
{
    std::vector<double> out;
    for (size_t i = first; i < words.size(); ++i)
        out.push_back(parseNumber(words[i]));
    return out;
}

// |actual - expected| <= tolerance * max(|expected|, floor): relative, with an absolute floor
// for values that are (close to) zero.
inline bool closeRelative(double actual, double expected, double tolerance, double floor = 0.0)
{
    const double scale = std::max(std::abs(expected), floor);
    return std::abs(actual - expected) <= tolerance * scale;
}
