#include "estimation/LibraryDataMatrix.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LibraryDataMatrix, LayoutOfCells)
{
    EXPECT_EQ(LibraryDataMatrix::Cells, 560028);
    EXPECT_EQ(LibraryDataMatrix::SampleCells, 40002);
    EXPECT_EQ(LibraryDataMatrix::index(1, 1), 20002);
    EXPECT_EQ(LibraryDataMatrix::index(27, 20000), 560027);
}

TEST(LibraryDataMatrix, RegressionWithoutConstantLeavesTheNextColumnEmpty)
{
    LibraryDataMatrix m;
    ASSERT_TRUE(FillRegressionMatrix(m, {1.5, 2.5}, {{10, 20}, {30, 40}}, false));
    EXPECT_EQ(m.rowCount(), 2.0);
    EXPECT_EQ(m.at(3, 2), 20.0);
    EXPECT_EQ(m.at(4, 1), 30.0);
    EXPECT_EQ(m.at(5, 1), 0.0);
}

TEST(LibraryDataMatrix, RefusesWhatDoesNotFit)
{
    struct Case
    {
        const char *name;
        std::vector<double> y;
        std::vector<std::vector<double>> x;
        bool constant;
        bool fits;
    };
    const std::vector<double> two = {1, 2};
    const Case cases[] = {
        {"25 variables without constant fill column 27", two,
         std::vector<std::vector<double>>(25, two), false, true},
        {"25 variables and a constant", two, std::vector<std::vector<double>>(25, two), true,
         false},
        {"24 variables and a constant", two, std::vector<std::vector<double>>(24, two), true, true},
        {"lengths differ", two, {{1, 2, 3}}, true, false},
        {"more than 20000 rows", std::vector<double>(20001, 1.0), {}, true, false},
        {"20000 rows", std::vector<double>(20000, 1.0), {}, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LibraryDataMatrix m;
        EXPECT_EQ(FillRegressionMatrix(m, c.y, c.x, c.constant), c.fits);
        if (!c.fits) {
            EXPECT_EQ(m.rowCount(), 0.0);
        }
    }
}

TEST(LibraryDataMatrix, TwoSampleArray)
{
    const auto a = MakeTwoSampleArray({4.0, 5.0, 6.0});
    ASSERT_EQ(a.size(), 40002u);
    EXPECT_EQ(a[0], 3.0);
    EXPECT_EQ(a[20002], 4.0);
    EXPECT_EQ(a[20004], 6.0);
    EXPECT_EQ(a[20005], 0.0);
    EXPECT_EQ(MakeTwoSampleArray({}).at(0), 0.0);
    EXPECT_TRUE(MakeTwoSampleArray(std::vector<double>(20001, 1.0)).empty());
}
