// Times loading and saving a full data set (16384 records, 60 attributes) against reading the
// same file into memory and copying it (read, write, sync), the floor any file format has.
// Usage: bench_dataset_file [repetitions]. Prints the best and median of each.

#include "dataset/BXRCalc.h"
#include "platform/core/Archive.h"
#include "platform/core/WholeFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Records = 16384;
constexpr int Attributes = 60;

void fill(CBXRCalc &calc)
{
    calc.NewDataSet();
    for (int a = 1; a < Attributes; ++a)
        calc.InsertAttribute(a, "属性" + std::to_string(a), "単位", 2, 0);
    calc.SetRecordCount(Records);
    calc.RenumberRecords();
    for (int a = 0; a < Attributes; ++a) {
        for (int r = 0; r < Records; ++r) {
            if ((r + a) % 17 != 0)
                calc.SetInputValue(a, r, (r * 31 + a * 7) % 1000 + 0.25);
        }
    }
}

std::string readAll(const std::string &path)
{
    std::string bytes;
    bool opened;
    if (readWholeFile(path, bytes, opened) != 0)
        std::abort();
    return bytes;
}

void copyFile(const std::string &from, const std::string &to)
{
    const std::string bytes = readAll(from);
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::fsync(fd);
    ::close(fd);
}

// Prints the best and the median time of f and returns the median.
template <class F>
double timeIt(const char *what, int repetitions, F f)
{
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s best %8.2f ms   median %8.2f ms\n", what, ms.front(), ms[ms.size() / 2]);
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    char folder[] = "/tmp/bxr-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    // The data set's constructor writes the settings; keep them out of the user's.
    ::setenv("XDG_CONFIG_HOME", folder, 1);
    const std::string dir = folder;
    const std::string file = dir + "/full.bxr";

    CBXRCalc calc;
    fill(calc);
    if (calc.Save(file) != 0)
        return 1;
    const auto size = std::filesystem::file_size(file);
    std::printf("data set: %d records x %d attributes, file %llu bytes, %d repetitions\n", Records,
                Attributes, static_cast<unsigned long long>(size), repetitions);

    const double load = timeIt("Load", repetitions, [&] {
        if (calc.Load(file) != 0)
            std::abort();
    });
    const double save = timeIt("Save (temporary file, sync, rename)", repetitions, [&] {
        if (calc.Save(dir + "/saved.bxr") != 0)
            std::abort();
    });
    // Where the time goes.
    const std::string bytes = readAll(file);
    timeIt("  of which: read from memory", repetitions, [&] {
        if (calc.ReadCurrentEdition(bytes) != 0)
            std::abort();
    });
    timeIt("  of which: archive into memory", repetitions, [&] {
        Archive archive;
        if (!calc.Serialize(archive) || archive.storedBytes().size() + 11 != size)
            std::abort();
    });
    timeIt("  of which: check values", repetitions, [&] { calc.TakeChecksums(); });
    const double read = timeIt("read the same bytes", repetitions, [&] {
        if (readAll(file).size() != size)
            std::abort();
    });
    const double copy = timeIt("copy the same bytes (read, write, sync)", repetitions,
                               [&] { copyFile(file, dir + "/copy.bxr"); });
    std::printf("Load / read %.1f, Save / copy %.1f (medians)\n", load / read, save / copy);

    std::filesystem::remove_all(dir);
    return 0;
}
