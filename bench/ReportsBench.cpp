// Times the basic-statistics reports on 16384 records x 60 quantity attributes: the means and the
// frequency tables in mode 1 (every attribute; no drawing-context factory is installed, so the
// frequency graphs are not painted), and a cross table of two 70-class divisions with its
// chi-square test (the library from the program folder). When R is installed, times sapply over
// mean, sd, min and max, table(cut(...)) per attribute and chisq.test of the 70 x 70 table on the
// same data (reports_r.R).
// Usage: bench_reports [path of reports_r.R]

#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/DialogService.h"
#include "platform/core/MessageService.h"
#include "reports/Average.h"
#include "reports/CrossTabulation.h"
#include "reports/DoCrossTabulationSettings.h"
#include "reports/Frequency.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Records = 16384;
constexpr int Attributes = 60;

// The cross-table dialog answered with attributes 0 and 1, each in 70 equal-width classes.
class CrossDialog : public DialogService
{
public:
    int runDialog(unsigned, DialogRecord &record, const DialogOkHandler &onOk) override
    {
        auto &s = dynamic_cast<DoCrossTabulationSettings &>(record);
        s.firstAttribute = 0;
        s.OnAttributeAdded(0, 0);
        s.secondAttribute = 1;
        s.OnAttributeAdded(1, 1);
        s.divisions[0]->MakeEqualWidthClasses(70, 0, 1);
        s.divisions[1]->MakeEqualWidthClasses(70, 0, 1);
        return !onOk || onOk(record) ? IDOK : IDCANCEL;
    }
};

double medianSeconds(const std::function<void()> &run, int repeats)
{
    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    CBXRCalc dataSet;
    dataSet.Reset();
    dataSet.SetRecordCount(Records);
    std::mt19937_64 random(20261231);
    std::lognormal_distribution<double> value(4.0, 0.6);
    // The two cross-table attributes are uniform, so that every one of the 70 classes is taken
    // and the test runs.
    std::uniform_real_distribution<double> uniform(0.0, 100.0);
    for (int a = 0; a < Attributes; ++a) {
        dataSet.InsertAttribute(a, "属性" + std::to_string(a + 1), "", 2, 0);
        dataSet.GetAttribute(a)->AddItem("数値", 0.0, 0, 0.0);
        for (int r = 0; r < Records; ++r)
            dataSet.SetInputValue(
                a, r, std::round((a < 2 ? uniform(random) : value(random)) * 100.0) / 100.0);
    }

    const double means = medianSeconds(
        [&] {
            CBXROutput output;
            CalcAverage(dataSet, output, 1);
        },
        5);
    const double frequency = medianSeconds(
        [&] {
            CBXROutput output;
            CalcFrequency(dataSet, output, 1);
        },
        5);
    CrossDialog dialog;
    DialogService *previous = installDialogService(&dialog);
    int cells = 0;
    const double cross = medianSeconds(
        [&] {
            CBXROutput output;
            CalcCrossTabulation(dataSet, output);
            cells = output.GetObjectCount();
        },
        5);
    installDialogService(previous);
    std::cout << "records " << Records << ", attributes " << Attributes << "\n";
    std::cout << "means_mode1_seconds " << means << "\n";
    std::cout << "frequency_mode1_seconds " << frequency << " (tables; graphs not painted)\n";
    std::cout << "cross_70x70_with_test_seconds " << cross << " (" << cells << " objects)\n";
    std::vector<double> a3;
    CollectUsedValues(dataSet, 2, nullptr, a3);
    double mean = 0.0, minimum = 0.0, maximum = 0.0, sd = 0.0, sdn = 0.0;
    CBXRCalc::CalcMeanMinMax(a3, mean, minimum, maximum);
    CBXRCalc::CalcStdDev(a3, mean, sd, sdn);
    std::cout << std::setprecision(12) << "mean_a3 " << mean << " sd_a3 " << sd << "\n";

    const std::string script = argc > 1 ? argv[1] : "bench/reports_r.R";
    if (std::system("command -v Rscript >/dev/null 2>&1") != 0) {
        std::cout << "Rscript not found: R not timed\n";
        return 0;
    }
    const std::string csv = "/tmp/bxr_bench_reports_" + std::to_string(::getpid()) + ".csv";
    {
        std::ofstream out(csv);
        out << std::setprecision(17);
        for (int a = 0; a < Attributes; ++a)
            out << (a ? "," : "") << "a" << a + 1;
        out << "\n";
        for (int r = 0; r < Records; ++r) {
            for (int a = 0; a < Attributes; ++a) {
                double v = 0.0;
                dataSet.GetValidValue(a, r, v);
                out << (a ? "," : "") << v;
            }
            out << "\n";
        }
    }
    const std::string command = "Rscript " + script + " " + csv;
    std::fflush(stdout);
    const int status = std::system(command.c_str());
    std::remove(csv.c_str());
    return status == 0 ? 0 : 1;
}
