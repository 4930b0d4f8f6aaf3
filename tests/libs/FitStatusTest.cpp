#include "libs/BxrLogit/BxrLogit.h"
#include "libs/BxrTobit/BxrTobit.h"
#include "libs/BxrWeibull1/BxrWeibull1.h"
#include "libs/BxrWeibull2/BxrWeibull2.h"
#include "platform/core/Cp932.h"
#include "tests/libs/FitFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

struct Request
{
    std::vector<std::vector<double>> rows;
    std::vector<double> initial;
    std::vector<double> options;
    std::string path;
};

Request fromFixture(const char *name, const std::string &path)
{
    FitFixture fx;
    std::string error;
    EXPECT_TRUE(loadFitFixture(name, fx, error)) << error;
    return {fx.rows, fx["initial"], fx["options"], path};
}

struct Case
{
    const char *name;
    const char *fixture;
    FitFunction fit;
    std::function<void(Request &)> change;
    int status;
};

TEST(FitStatus, EachStatusIsReported)
{
    TempFolder folder;
    const Case cases[] = {
        {"iteration limit 1, logit", "logit_model.txt", BxrLogit,
         [](Request &q) { q.options[2] = 1; }, 21},
        {"iteration limit 1, tobit", "tobit.txt", BxrTobit, [](Request &q) { q.options[2] = 1; },
         21},
        {"iteration limit 1, Weibull linearised", "weibull_double.txt", BxrWeibull2,
         [](Request &q) { q.options[2] = 1; }, 21},
        {"singular information: a column repeated, logit", "logit_model.txt", BxrLogit,
         [](Request &q) {
             for (auto &row : q.rows)
                 row[2] = row[1];
         },
         23},
        {"singular information: a constant column beside the constant, tobit", "tobit.txt",
         BxrTobit,
         [](Request &q) {
             for (auto &row : q.rows)
                 row[1] = 1.0;
         },
         23},
        {"fewer rows than parameters", "logit_model.txt", BxrLogit,
         [](Request &q) { q.rows.resize(3); }, 25},
        {"no usable row", "weibull_single.txt", BxrWeibull1,
         [](Request &q) {
             for (auto &row : q.rows)
                 row[2] = row[3] = row[4] = 0.0;
         },
         25},
        {"more than 40 parameters", "logit_model.txt", BxrLogit,
         [](Request &q) { q.options[0] = 41; }, 25},
        {"explanatory columns past column 27", "logit_model.txt", BxrLogit,
         [](Request &q) { q.options[0] = 27; }, 25},
        {"Weibull attributes past column 27", "weibull_double.txt", BxrWeibull1,
         [](Request &q) { q.options[0] = 24; }, 25},
        {"unknown row coding", "logit_model.txt", BxrLogit, [](Request &q) { q.options[7] = 0.5; },
         25},
        {"unwritable progress path", "logit_model.txt", BxrLogit,
         [](Request &q) { q.path = "/nonexistent-folder/logit.txt"; }, 10},
        {"progress file full while the fit runs", "weibull_single.txt", BxrWeibull2,
         [](Request &q) { q.path = "/dev/full"; }, 10},
        {"empty progress path", "tobit.txt", BxrTobit, [](Request &q) { q.path.clear(); }, 10},
        {"explained variable not a number", "tobit.txt", BxrTobit,
         [](Request &q) { q.rows[7][0] = std::numeric_limits<double>::quiet_NaN(); }, 20},
        {"bid of 0 in a used row", "weibull_single.txt", BxrWeibull2,
         [](Request &q) { q.rows[0][0] = 0.0; }, 20},
        {"sigma 0", "tobit.txt", BxrTobit, [](Request &q) { q.initial[0] = 0.0; }, 22},
        {"negative sigma", "weibull_single.txt", BxrWeibull1,
         [](Request &q) { q.initial[0] = -1.0; }, 22},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Request q = fromFixture(c.fixture, folder.file("progress.txt"));
        c.change(q);
        const std::vector<double> r = callFit(c.fit, q.rows, q.initial, q.options, q.path);
        EXPECT_EQ(r[0], c.status);
        for (int i = 1; i < 201; ++i)
            ASSERT_EQ(r[i], 0.0) << "cell " << i << " written on a failed fit";
    }
}

TEST(FitStatus, InputArraysAreNotChanged)
{
    TempFolder folder;
    for (FitFunction fit : {BxrWeibull1, BxrWeibull2}) {
        Request q = fromFixture("weibull_double.txt", folder.file("w.txt"));
        std::vector<double> data = buildDataMatrix(q.rows);
        std::vector<double> initial(41, 0.0), options(41, 0.0), results(201, 0.0);
        std::copy(q.initial.begin(), q.initial.end(), initial.begin());
        std::copy(q.options.begin(), q.options.end(), options.begin());
        const std::vector<double> data0 = data, initial0 = initial, options0 = options;
        const std::string names = blankNameBlock();
        fit(q.path.data(), static_cast<int>(q.path.size()), names.data(), 1200, data.data(),
            initial.data(), options.data(), results.data());
        EXPECT_EQ(results[0], 0.0);
        EXPECT_EQ(data, data0);
        EXPECT_EQ(initial, initial0);
        EXPECT_EQ(options, options0);
    }
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FitStatus, ProgressFileIsCp932WithCrLf)
{
    TempFolder folder;
    Request q = fromFixture("logistic_single.txt", folder.file("logistic.txt"));
    // A path with a non-ASCII folder name arrives as UTF-8 bytes.
    const std::string dir = folder.file("途中経過");
    std::filesystem::create_directory(std::filesystem::u8path(dir));
    q.path = dir + "/logistic.txt";

    std::string block(1200, ' ');
    std::string bid, constant;
    ASSERT_TRUE(utf8ToCp932(u8"提示額", bid));
    ASSERT_TRUE(utf8ToCp932(u8"定数項", constant));
    block.replace(0, bid.size(), bid);
    block.replace(30, constant.size(), constant);
    const std::vector<double> data = buildDataMatrix(q.rows);
    std::vector<double> initial(41, 0.0), options(41, 0.0), results(201, 0.0);
    std::copy(q.initial.begin(), q.initial.end(), initial.begin());
    std::copy(q.options.begin(), q.options.end(), options.begin());
    BxrLogit(q.path.data(), static_cast<int>(q.path.size()), block.data(), 1200, data.data(),
             initial.data(), options.data(), results.data());
    ASSERT_EQ(results[0], 0.0);

    const std::string bytes = readFile(q.path);
    ASSERT_FALSE(bytes.empty());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
    std::string text;
    ASSERT_TRUE(cp932ToUtf8(bytes, text));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1));
    const int iterations = static_cast<int>(results[1]);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 + iterations + 1 + 1));
    EXPECT_EQ(lines[0], u8"ロジスティック回帰　推定の途中経過");
    EXPECT_EQ(lines[1], u8"標本サイズ\t500");
    EXPECT_EQ(lines[3], u8"反復回数\t対数尤度\t提示額\t定数項");
    EXPECT_EQ(lines[4].substr(0, 2), "0\t");
    EXPECT_EQ(lines.back(), u8"終了状態\t0");
    // The last iteration row holds the final log-likelihood and estimates in result order.
    std::istringstream last(lines[4 + iterations]);
    double it = 0, ll = 0, b = 0, c = 0;
    last >> it >> ll >> b >> c;
    EXPECT_EQ(it, iterations);
    EXPECT_NEAR(ll / results[3], 1.0, 1e-12);
    EXPECT_NEAR(b / results[8], 1.0, 1e-12);
    EXPECT_NEAR(c / results[9], 1.0, 1e-12);
}

} // namespace
