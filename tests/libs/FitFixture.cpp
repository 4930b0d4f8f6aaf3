#include "tests/libs/FitFixture.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <stdlib.h>

namespace {

bool parseNumbers(std::istringstream &in, std::vector<double> &out)
{
    std::string token;
    while (in >> token) {
        double v = 0.0;
        const auto r = std::from_chars(token.data(), token.data() + token.size(), v);
        if (r.ec != std::errc() || r.ptr != token.data() + token.size())
            return false;
        out.push_back(v);
    }
    return true;
}

} // namespace

const std::vector<double> &FitFixture::operator[](const std::string &key) const
{
    static const std::vector<double> empty;
    const auto it = values.find(key);
    return it == values.end() ? empty : it->second;
}

bool loadFitFixture(const std::string &name, FitFixture &out, std::string &error)
{
    const std::string path = std::string(BXR_TEST_DATA_DIR) + "/libs/" + name;
    std::ifstream file(path);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        std::istringstream in(line);
        std::string key;
        if (!(in >> key))
            continue;
        if (key == "datafrom") {
            std::string other;
            in >> other;
            FitFixture shared;
            if (!loadFitFixture(other, shared, error))
                return false;
            out.rows = shared.rows;
            continue;
        }
        if (key == "data") {
            int n = 0, m = 0;
            in >> n >> m;
            for (int i = 0; i < n; ++i) {
                if (!std::getline(file, line)) {
                    error = path + ": data ends early";
                    return false;
                }
                ++lineNumber;
                std::istringstream rowIn(line);
                std::vector<double> row;
                if (!parseNumbers(rowIn, row) || static_cast<int>(row.size()) != m) {
                    error = path + ": bad data line " + std::to_string(lineNumber);
                    return false;
                }
                out.rows.push_back(row);
            }
            continue;
        }
        std::vector<double> numbers;
        if (!parseNumbers(in, numbers)) {
            error = path + ": bad numbers on line " + std::to_string(lineNumber);
            return false;
        }
        out.values[key] = numbers;
    }
    return true;
}

std::vector<double> buildDataMatrix(const std::vector<std::vector<double>> &rows)
{
    std::vector<double> m(560028, 0.0);
    m[0] = static_cast<double>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t r = i + 1;
        m[1 * 20001 + r] = static_cast<double>(r);
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            m[(2 + j) * 20001 + r] = rows[i][j];
    }
    return m;
}

std::string blankNameBlock()
{
    return std::string(1200, ' ');
}

std::vector<double> callFit(FitFunction fit, const std::vector<std::vector<double>> &rows,
                            const std::vector<double> &initial, const std::vector<double> &options,
                            const std::string &progressPath)
{
    const std::vector<double> data = buildDataMatrix(rows);
    std::vector<double> init(41, 0.0), opts(41, 0.0), results(201, 0.0);
    std::copy(initial.begin(), initial.end(), init.begin());
    std::copy(options.begin(), options.end(), opts.begin());
    const std::string names = blankNameBlock();
    fit(progressPath.data(), static_cast<int>(progressPath.size()), names.data(),
        static_cast<int>(names.size()), data.data(), init.data(), opts.data(), results.data());
    return results;
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "bxr-libs-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}
