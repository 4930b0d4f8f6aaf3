// Times a full data-set export through the workbook control: 16385 rows of 60 text cells written
// as cells, encoded and decoded in both book formats, and each format's file loaded against
// reading the same bytes (the floor any file format has).
// Usage: bench_workbook_file [repetitions]. Prints the median of each.
#include "output/BookFile.h"
#include "output/Workbook.h"
#include "output/WorkbookControl.h"
#include "platform/core/WholeFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The median time of f; prepare runs untimed before each repetition.
template <class P, class F> double medianMs(int repetitions, P prepare, F f)
{
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        const auto start = Clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char folder[] = "/tmp/bxr-bench-book-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    const std::string dir = folder;

    WorkbookControl c;
    const auto nothing = [] {};
    const double fill = medianMs(1, nothing, [&] {
        for (int row = 1; row <= 16385; ++row)
            for (int col = 1; col <= 60; ++col)
                c.SetSheetCellText(1, row, col,
                                   std::to_string((row * 61 + col * 7) % 100000) + ".5");
    });
    std::printf("fill 16385 x 60 text cells: %.1f ms; median of %d repetitions below\n", fill,
                repetitions);
    int failures = 0;
    for (int type : {ExcelBookFile, OwnBookFile}) {
        const char *name = type == ExcelBookFile ? "xls" : "own";
        std::string bytes;
        const double encode = medianMs(
            repetitions, nothing, [&] { failures += !encodeBook(c.book(), type, 1, bytes).ok(); });
        // Each result is dropped outside the timed part, as the old bench did.
        Workbook result;
        int shown = 0;
        const double decode = medianMs(
            repetitions, [&] { result = Workbook(); },
            [&] { failures += !readBookBytes(bytes, result, shown).ok(); });
        const std::string path = dir + "/book." + name;
        failures += !writeBookFile(path, c.book(), type, 1).ok();
        const double load = medianMs(
            repetitions, [&] { result = Workbook(); },
            [&] { failures += !readBookFile(path, result, shown).ok(); });
        const double read = medianMs(repetitions, nothing, [&] {
            std::string file;
            bool opened;
            failures += readWholeFile(path, file, opened) != 0 || file.size() != bytes.size();
        });
        std::printf("%s: %zu bytes, encode %.1f ms, decode %.1f ms; load %.2f ms, read %.2f ms,"
                    " load / read %.1f\n",
                    name, bytes.size(), encode, decode, load, read, load / read);
    }
    std::filesystem::remove_all(dir);
    return failures;
}
