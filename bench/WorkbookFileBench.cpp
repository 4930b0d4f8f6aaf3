// Times a full data-set export through the workbook control: 16385 rows of 60 text cells written
// as cells, encoded and decoded in both book formats.
#include "output/BookFile.h"
#include "output/Workbook.h"
#include "output/WorkbookControl.h"

#include <chrono>
#include <cstdio>
#include <string>

int main()
{
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    const auto t0 = Clock::now();
    WorkbookControl c;
    for (int row = 1; row <= 16385; ++row)
        for (int col = 1; col <= 60; ++col)
            c.SetSheetCellText(1, row, col, std::to_string((row * 61 + col * 7) % 100000) + ".5");
    const auto t1 = Clock::now();
    std::printf("fill 16385 x 60 text cells: %lld ms\n", ms(t1 - t0));
    int failures = 0;
    for (int type : {ExcelBookFile, OwnBookFile}) {
        const char *name = type == ExcelBookFile ? "xls" : "own";
        const auto e0 = Clock::now();
        std::string bytes;
        failures += !encodeBook(c.book(), type, 1, bytes).ok();
        const auto e1 = Clock::now();
        Workbook read;
        int shown = 0;
        failures += !readBookBytes(bytes, read, shown).ok();
        const auto e2 = Clock::now();
        std::printf("%s: %zu bytes, encode %lld ms, decode %lld ms\n", name, bytes.size(),
                    ms(e1 - e0), ms(e2 - e1));
    }
    return failures;
}
