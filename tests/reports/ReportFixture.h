#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;

// The report fixtures of tests/data/reports/report_fixtures.txt: the data sets built in memory
// and the runs, each run executed through the scripted dialog service as a person would fill
// the dialog. Texts are converted to code page 932 as they are read.
struct ReportRun
{
    std::string golden;  // the name of its golden section (ASCII)
    std::string report;  // basic, means, correlation, frequency, crosstab, independence
    std::string dataSet; // the name of a data set (ASCII)
    std::vector<std::pair<std::string, std::string>> settings; // key, value (code page 932)
    std::string get(const std::string &key) const;
    std::vector<std::string> all(const std::string &key) const;
};

class ReportFixture
{
public:
    // Reads the file; a line it cannot read is a test failure.
    explicit ReportFixture(const std::string &path);
    ~ReportFixture();

    const std::vector<ReportRun> &runs() const { return m_runs; }
    // The data set of that name, built fresh.
    std::unique_ptr<CBXRCalc> build(const std::string &name) const;
    // Runs the report of the run on its data set into output.
    void execute(const ReportRun &run, CBXRCalc &dataSet, CBXROutput &output) const;

private:
    std::map<std::string, std::vector<std::vector<std::string>>> m_dataSets;
    std::vector<ReportRun> m_runs;
};

// The golden sections of a golden file: "== <name>" lines, each followed by its sheet text.
std::map<std::string, std::string> readGoldenSections(const std::string &path);

// Compares two sheet texts line by line: addresses, texts and formats exactly, each number to 9
// significant digits; a number without "shown" is taken as showing its own text. An empty
// result means equal; otherwise it names the first difference (UTF-8).
std::string compareSheets(const std::string &expected, const std::string &actual);
