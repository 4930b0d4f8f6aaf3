#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A reference fit kept in tests/data/libs: data rows (columns 2 onwards of the data matrix),
// initial values, options and the reference numbers by key ("estimate", "se", "p", "loglik",
// ...). Made by make_fixtures.R beside the files.
struct FitFixture
{
    std::vector<std::vector<double>> rows;
    std::map<std::string, std::vector<double>> values;

    const std::vector<double> &operator[](const std::string &key) const;
};

// Reads tests/data/libs/<name>. Returns false with a message in `error` when the file is
// missing or malformed.
bool loadFitFixture(const std::string &name, FitFixture &out, std::string &error);

// The data matrix of the program's layout (560028 cells) holding the rows, with column 1 the
// running row number.
std::vector<double> buildDataMatrix(const std::vector<std::vector<double>> &rows);

// A blank name block of 1200 bytes.
std::string blankNameBlock();

// Signature shared by the maximum-likelihood libraries.
using FitFunction = void (*)(const char *, int, const char *, int, const double *, const double *,
                             const double *, double *);

// Calls `fit` with the fixture's data, initial values (padded to 41 cells) and options, writing
// the progress file to `progressPath`; returns the 201 result cells.
std::vector<double> callFit(FitFunction fit, const std::vector<std::vector<double>> &rows,
                            const std::vector<double> &initial, const std::vector<double> &options,
                            const std::string &progressPath);

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    std::string file(const char *name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};
