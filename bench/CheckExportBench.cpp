// Times the data-set check and the export of a full data set: 16384 records of 60 attributes.
// Runs in a temporary home folder (the check's report file lies below the documents folder) and
// removes it at the end.
#include "dataset/BXRCalc.h"
#include "dataset/DataSetExport.h"
#include "dataset/DataSetTest.h"
#include "output/BXROutput.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

long maxRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Free answer plus 59 attributes: quality choices with five codes, quantities with limits and
// decimals; every value valid, or every value empty.
void build(CBXRCalc &calc, bool empty)
{
    calc.NewDataSet();
    constexpr int Attributes = 60;
    constexpr int Records = CPersonalAttribute::MaxValueCount;
    for (int a = 1; a < Attributes; ++a) {
        const bool choices = a % 2 == 1;
        calc.InsertAttribute(
            a, "属性" + std::to_string(a), "",
            choices ? CPersonalAttribute::QualityChoices : CPersonalAttribute::Quantity, 0);
        CPersonalAttribute &attribute = *calc.GetAttribute(a);
        if (choices) {
            for (int k = 1; k <= 5; ++k)
                attribute.AddItem("選択肢" + std::to_string(k), k, 0, 0);
        } else {
            attribute.AddItem("数量", 0, 0, 0);
            attribute.SetMin(0);
            attribute.SetMax(100000);
            attribute.SetDecimals(2);
        }
    }
    calc.SetRecordCount(Records);
    calc.RenumberRecords();
    if (empty)
        return;
    for (int a = 0; a < Attributes; ++a) {
        const bool choices = a % 2 == 1;
        for (int r = 0; r < Records; ++r)
            calc.SetInputValue(
                a, r, choices ? 1 + (a + r) % 5 : ((a * 7919 + r * 104729) % 100000) / 4.0);
    }
}

} // namespace

int main()
{
    std::string root = (std::filesystem::temp_directory_path() / "bxr-bench-XXXXXX").string();
    if (!mkdtemp(root.data()))
        return 2;
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");

    int status = 0;
    for (bool empty : {true, false}) {
        CBXRCalc calc;
        build(calc, empty);
        const long rssBefore = maxRssKiB();
        CBXROutput output;
        const auto t0 = Clock::now();
        const int found = CDataSetTest(&calc, &output, 1).Run();
        const auto t1 = Clock::now();
        std::printf("check, %s values: %.1f ms, result %d, %d input errors, peak RSS +%ld KiB\n",
                    empty ? "empty" : "valid", ms(t1 - t0), found, output.GetInputErrorCount(),
                    maxRssKiB() - rssBefore);
        if (found != (empty ? 1 : 0))
            status = 1;
        if (empty)
            continue;

        CDataSetExport exporter;
        struct Target
        {
            const char *name;
            int choice;
            bool asText;
        };
        for (const Target &t : {Target{"/full.csv", 0, true}, Target{"/full.xls", 0, false}}) {
            const std::string path = root + t.name;
            const auto e0 = Clock::now();
            const bool ok = exporter.Write(calc, t.choice, path, t.asText);
            const auto e1 = Clock::now();
            std::printf("export %s: %.1f ms, %s, %ju bytes\n", t.name + 1, ms(e1 - e0),
                        ok ? "written" : "FAILED",
                        static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
            if (!ok)
                status = 1;
        }
    }
    std::filesystem::remove_all(root);
    return status;
}
