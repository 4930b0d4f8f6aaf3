#include "common/AppServices.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LibraryGateway.h"
#include "estimation/LibraryMutex.h"
#include "output/LibraryNameBlock.h"
#include "platform/core/FsPath.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/libs/FitFixture.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A library folder of the test's own, holding only what the case puts there.
std::string makeFolder(const GatewayTestEnvironment &env)
{
    const auto folder = env.root() / "libs";
    std::filesystem::create_directories(folder);
    return folder.string();
}

} // namespace

TEST(LibraryGateway, ProgressFilePathAddsOneSeparator)
{
    struct Case
    {
        const char *name;
        std::string folder;
        std::string path;
    };
    const Case cases[] = {
        {"plain folder", "/home/u/途中経過", "/home/u/途中経過/BxrTwoSampleTest.txt"},
        {"folder ending in a separator", "/home/u/", "/home/u/BxrTwoSampleTest.txt"},
        {"empty folder", "", "BxrTwoSampleTest.txt"},
        // 0x5C as a trail byte is no separator.
        {"folder ending in a double-byte character", "/data/表", "/data/表/BxrTwoSampleTest.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildProgressFilePath(c.folder, TwoSampleTestProgressFileName), c.path);
    }
}

TEST(LibraryGateway, MissingLibraryShowsOneMessageAndTakesNoLock)
{
    GatewayTestEnvironment env;
    ScopedLibraryFolder folder(makeFolder(env));
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "BxrNormal.so をロードできません。");
    double p = -1.0;
    EXPECT_FALSE(CallNormalLibrary(1.0, p));
    EXPECT_EQ(p, -1.0);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(LibraryLockFilePath("BxrNormal.so")));
}

TEST(LibraryGateway, MissingExportNamesFileAndFunction)
{
    GatewayTestEnvironment env;
    const std::string folder = makeFolder(env);
    // A real library under the wrong name: it loads but lacks the export BxrNormal.
    std::filesystem::copy_file(std::filesystem::path(LibraryFolder()) / "BxrChiSquare.so",
                               std::filesystem::path(folder) / "BxrNormal.so");
    ScopedLibraryFolder useFolder(folder);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "BxrNormal.so 内に関数 BxrNormal が存在しません。");
    double p = -1.0;
    EXPECT_FALSE(CallNormalLibrary(1.0, p));
    EXPECT_EQ(p, -1.0);
    EXPECT_FALSE(std::filesystem::exists(LibraryLockFilePath("BxrNormal.so")));
}

TEST(LibraryGateway, BusyLibraryIsNotCalled)
{
    GatewayTestEnvironment env;
    // Held through another open file description: to flock that is another instance.
    const std::string lockPath = LibraryLockFilePath("BxrNormal.so");
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK,
                    "BxrNormal.so が他の統計処理からアクセスされています。\n"
                    "他の統計処理が終わってからやり直してください。");
    ScopedLibraryLockDeadline shortWait(100ms);
    double p = -1.0;
    EXPECT_FALSE(CallNormalLibrary(1.0, p));
    EXPECT_EQ(p, -1.0);
    ::close(fd);
}

TEST(LibraryGateway, CallsTheDistributionLibraries)
{
    GatewayTestEnvironment env;
    ScriptedMessageService messages;
    double p = -1.0;
    ASSERT_TRUE(CallNormalLibrary(-1.959963984540054, p));
    EXPECT_NEAR(p, 0.05, 1e-15);

    double chi = -1.0;
    ASSERT_TRUE(CallChiSquareLibrary(3.841458820694124, 1, chi));
    EXPECT_NEAR(chi, 0.05, 1e-15);
    // A refused argument: false without a message, probability untouched.
    chi = -1.0;
    EXPECT_FALSE(CallChiSquareLibrary(3.0, 0, chi));
    EXPECT_EQ(chi, -1.0);
    EXPECT_TRUE(messages.shown().empty());
    // The lock is free again after every call.
    LibraryMutexHandle handle;
    ASSERT_TRUE(LockLibraryMutex(handle, "BxrChiSquare.so"));
    ReleaseLibraryMutex(handle);
}

// The comparisons' calls take no lock: a held lock neither delays nor stops them, and the
// chi-square status comes back as the library left it.
TEST(LibraryGateway, UnlockedCallsIgnoreAHeldLockAndReturnTheStatus)
{
    GatewayTestEnvironment env;
    ScriptedMessageService messages;
    const std::string lockPaths[] = {LibraryLockFilePath("BxrNormal.so"),
                                     LibraryLockFilePath("BxrChiSquare.so")};
    std::vector<int> held;
    for (const std::string &path : lockPaths) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        held.push_back(fd);
    }
    ScopedLibraryLockDeadline shortWait(100ms);
    double p = -1.0;
    ASSERT_TRUE(CallNormalLibraryUnlocked(1.959963984540054, p));
    EXPECT_NEAR(p, 0.05, 1e-15);
    int status = -1;
    double chi = -1.0;
    ASSERT_TRUE(CallChiSquareLibraryUnlocked(3.841458820694124, 1, chi, status));
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(chi, 0.05, 1e-15);
    status = -1;
    chi = -1.0;
    EXPECT_TRUE(CallChiSquareLibraryUnlocked(3.0, 0, chi, status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(chi, -1.0);
    EXPECT_TRUE(messages.shown().empty());
    for (const int fd : held)
        ::close(fd);
}

TEST(LibraryGateway, UnlockedCallsShowTheGatewayMessages)
{
    GatewayTestEnvironment env;
    const std::string folder = makeFolder(env);
    std::filesystem::copy_file(std::filesystem::path(LibraryFolder()) / "BxrNormal.so",
                               std::filesystem::path(folder) / "BxrChiSquare.so");
    ScopedLibraryFolder useFolder(folder);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "BxrNormal.so をロードできません。");
    messages.expect(MessageKind::Warning, IDOK,
                    "BxrChiSquare.so 内に関数 BxrChiSquare が存在しません。");
    double p = -1.0;
    EXPECT_FALSE(CallNormalLibraryUnlocked(1.0, p));
    EXPECT_EQ(p, -1.0);
    int status = -1;
    EXPECT_FALSE(CallChiSquareLibraryUnlocked(1.0, 1, p, status));
    EXPECT_EQ(status, -1);
    EXPECT_EQ(p, -1.0);
}

TEST(LibraryGateway, LeastSquaresWithTwentyFourVariablesAndConstant)
{
    GatewayTestEnvironment env;
    ScriptedMessageService messages;
    constexpr int N = 60, K = 24;
    std::vector<double> y(N);
    std::vector<std::vector<double>> x(K, std::vector<double>(N));
    for (int r = 0; r < N; ++r) {
        y[r] = 5.0;
        for (int j = 0; j < K; ++j) {
            // Distinct smooth columns, far from collinear.
            x[j][r] = std::sin(0.37 * (j + 1) * (r + 1) + j);
            y[r] += (j + 1) * x[j][r];
        }
        y[r] += 0.01 * std::cos(7.1 * r);
    }
    LibraryDataMatrix matrix;
    ASSERT_TRUE(FillRegressionMatrix(matrix, y, x, true));
    EXPECT_EQ(matrix.rowCount(), N);
    for (int r = 1; r <= N; ++r) {
        ASSERT_EQ(matrix.at(1, r), r);
        ASSERT_EQ(matrix.at(2, r), y[r - 1]);
        for (int j = 0; j < K; ++j)
            ASSERT_EQ(matrix.at(3 + j, r), x[j][r - 1]);
        ASSERT_EQ(matrix.at(27, r), 1.0);
    }
    EXPECT_EQ(matrix.at(27, N + 1), 0.0);

    std::vector<double> options = {K + 1, 1.0, 1.0, 0.0, 0.0, 0.0};
    std::vector<double> results(201, 0.0);
    ASSERT_TRUE(CallLeastSquaresLibrary(matrix.data(), options.data(), results.data()));
    ASSERT_EQ(results[0], 0.0);
    for (int j = 0; j < K; ++j)
        EXPECT_NEAR(results[18 + j], j + 1, 0.05) << "coefficient " << j;
    EXPECT_NEAR(results[18 + K], 5.0, 0.05);
    EXPECT_GT(results[2], 0.999);
}

TEST(LibraryGateway, TwoSampleTestWritesItsProgressFile)
{
    GatewayTestEnvironment env;
    ScriptedMessageService messages;
    const auto first = MakeTwoSampleArray({1.0, 2.0, 4.0, 7.0});
    const auto second = MakeTwoSampleArray({2.0, 6.0, 9.0});
    std::vector<double> results(18, -1.0);
    ASSERT_TRUE(CallTwoSampleTestLibrary(TwoSampleTestProgressFileName, first.data(), second.data(),
                                         results.data()));
    EXPECT_EQ(results[0], 0.0);
    EXPECT_EQ(results[9], 5.0);
    std::filesystem::path path;
    ASSERT_TRUE(toFsPath(
        BuildProgressFilePath(GetProgressFileFolder(), TwoSampleTestProgressFileName), path));
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("平均値の差の検定\r\n", 0), 0u);
}

namespace {

std::string readProgressFile(const char *name)
{
    std::filesystem::path path;
    if (!toFsPath(BuildProgressFilePath(GetProgressFileFolder(), name), path))
        return {};
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

LibraryDataMatrix matrixOf(const FitFixture &fx)
{
    LibraryDataMatrix matrix;
    const std::vector<double> cells = buildDataMatrix(fx.rows);
    std::copy(cells.begin(), cells.end(), matrix.data());
    return matrix;
}

std::vector<double> cells41(const std::vector<double> &values)
{
    std::vector<double> out(41, 0.0);
    std::copy(values.begin(), values.end(), out.begin());
    return out;
}

} // namespace

TEST(LibraryGateway, CallsTheFittingLibraries)
{
    GatewayTestEnvironment env;
    ScriptedMessageService messages;
    struct Case
    {
        const char *name;
        const char *fixture;
        const char *progressFile;
        int variant; // -1 logit, -2 tobit, otherwise the Weibull variant
        int firstEstimate;
        const char *title; // first line of the progress file
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"logit",
         "logistic_single.txt",
         "logistic.txt",
         -1,
         8,
         "ロジスティック回帰　推定の途中経過\r\n",
         {"提示額", "定数項"}},
        {"tobit",
         "tobit.txt",
         "tobit.txt",
         -2,
         5,
         "トビットモデル　推定の途中経過\r\n",
         {"シグマ", "x1", "x2", "定数項"}},
        {"Weibull variant 1",
         "weibull_single.txt",
         "weibull.txt",
         1,
         5,
         "ワイブル回帰(定義式利用)　推定の途中経過\r\n",
         {"シグマ", "定数項"}},
        {"Weibull variant 0",
         "weibull_single.txt",
         "weibull.txt",
         0,
         5,
         "ワイブル回帰(線形化関数利用)　推定の途中経過\r\n",
         {"シグマ", "定数項"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FitFixture fx;
        std::string error;
        ASSERT_TRUE(loadFitFixture(c.fixture, fx, error)) << error;
        const LibraryDataMatrix matrix = matrixOf(fx);
        const std::string names = MakeLibraryNameBuffer(c.names);
        const std::vector<double> initial = cells41(fx["initial"]),
                                  options = cells41(fx["options"]);
        std::vector<double> results(201, 0.0);
        bool made = false;
        if (c.variant == -1)
            made = CallLogitLibrary(c.progressFile, names, matrix.data(), initial.data(),
                                    options.data(), results.data());
        else if (c.variant == -2)
            made = CallTobitLibrary(c.progressFile, names, matrix.data(), initial.data(),
                                    options.data(), results.data());
        else
            made = CallWeibullLibrary(c.variant, c.progressFile, names, matrix.data(),
                                      initial.data(), options.data(), results.data());
        ASSERT_TRUE(made);
        ASSERT_EQ(results[0], 0.0);
        const std::vector<double> &est = fx["estimate"];
        for (std::size_t i = 0; i < est.size(); ++i)
            EXPECT_NEAR(results[c.firstEstimate + i] / est[i], 1.0, 1e-6) << "estimate " << i;
        EXPECT_EQ(readProgressFile(c.progressFile).rfind(c.title, 0), 0u);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST(LibraryGateway, CallsTheMeanLibraries)
{
    GatewayTestEnvironment env;
    ScriptedMessageService messages;
    const double b = -0.001, c = 2.5;
    const std::vector<double> logistic = {b, c, 5000.0, 0.0, 1000.0, 0.0};
    std::vector<double> results(4, 0.0);
    ASSERT_TRUE(CallLogisticWtpLibrary(logistic.data(), results.data()));
    EXPECT_EQ(results[0], 0.0);
    EXPECT_NEAR(results[1] / (std::log1p(std::exp(c)) / -b), 1.0, 1e-13);
    EXPECT_NEAR(results[2] / (-c / b), 1.0, 1e-13);

    const double s = 0.7, m = 8.0;
    const std::vector<double> weibull = {s, m, 5000.0, 0.0, 1000.0, 0.0};
    std::vector<double> wResults(6, 0.0);
    ASSERT_TRUE(CallWeibullWtpLibrary(weibull.data(), wResults.data()));
    EXPECT_EQ(wResults[0], 0.0);
    EXPECT_NEAR(wResults[1] / (std::exp(m) * std::tgamma(1.0 + s)), 1.0, 1e-13);
    EXPECT_TRUE(messages.shown().empty());
}
