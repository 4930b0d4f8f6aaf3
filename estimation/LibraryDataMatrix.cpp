#include "estimation/LibraryDataMatrix.h"

#include <cstddef>

bool FillRegressionMatrix(LibraryDataMatrix &matrix, const std::vector<double> &explained,
                          const std::vector<std::vector<double>> &explanatory, bool constant)
{
    const std::size_t n = explained.size();
    const std::size_t k = explanatory.size();
    constexpr std::size_t FirstExplanatory = 3;
    if (n > static_cast<std::size_t>(LibraryDataMatrix::MaxRows)
        || FirstExplanatory + k + (constant ? 1 : 0) > LibraryDataMatrix::Columns)
        return false;
    for (const auto &column : explanatory)
        if (column.size() != n)
            return false;
    matrix.data()[0] = static_cast<double>(n);
    for (std::size_t r = 1; r <= n; ++r) {
        const int row = static_cast<int>(r);
        matrix.at(1, row) = static_cast<double>(r);
        matrix.at(2, row) = explained[r - 1];
        for (std::size_t j = 0; j < k; ++j)
            matrix.at(static_cast<int>(FirstExplanatory + j), row) = explanatory[j][r - 1];
        if (constant)
            matrix.at(static_cast<int>(FirstExplanatory + k), row) = 1.0;
    }
    return true;
}

std::vector<double> MakeTwoSampleArray(const std::vector<double> &values)
{
    if (values.size() > static_cast<std::size_t>(LibraryDataMatrix::MaxRows))
        return {};
    std::vector<double> cells(LibraryDataMatrix::SampleCells, 0.0);
    cells[0] = static_cast<double>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        cells[LibraryDataMatrix::index(1, static_cast<int>(i) + 1)] = values[i];
    return cells;
}
