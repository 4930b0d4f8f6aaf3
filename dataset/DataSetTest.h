#pragma once

#include <string>

class CBXRCalc;
class CBXROutput;
class CPersonalAttribute;

// The data-set check: looks for gaps and contradictions that make analyses meaningless (bids
// without amounts, unnamed attributes, items without codes, population statistics without names or
// frequencies, respondent values that are missing or fit no item or limit). Writes its findings as
// the result "データセット検査　結果レポート" into the output, every faulty respondent value as
// an input error of the output, and, when asked, the same report as the code-page-932 text file
// "データセット検査.txt" (LF line ends) in the folder "検査結果" of the progress-file folder.
//
// Neither the data set nor the output is owned; both must outlive the check. The data set is never
// changed. One object serves one run.
class CDataSetTest
{
public:
    CDataSetTest(const CBXRCalc *dataSet, CBXROutput *output, int reportToFile);
    CDataSetTest(const CDataSetTest &) = delete;
    CDataSetTest &operator=(const CDataSetTest &) = delete;
    virtual ~CDataSetTest() = default;

    // 1 when anything was found, 0 when the data set passed. The output always receives the
    // title and the report header. A report file that cannot be created or written is left out
    // silently; the result and the output do not change.
    int Run();

    // The test of one respondent value of the attribute. False with the reason (code page 932)
    // in message when the value is not set, matches no item code of a choice attribute, or breaks
    // a limit or the decimals of a quantity attribute; true (message untouched) otherwise.
    static bool CheckValue(const CPersonalAttribute &attribute, bool hasValue, double value,
                           std::string &message);

    // The report file's path: <progress-file folder>/検査結果/データセット検査.txt.
    static std::string ReportFilePath();

private:
    void writeHeader();
    bool checkWtpSettings();
    bool checkAttributes();
    bool checkPopulations();
    bool checkRecords();
    void startSection(int section);
    void addFinding(const char *text, bool bullet);
    void addLine(const std::string &text, int fontSize);
    bool openReportFile();

    const CBXRCalc *m_dataSet;
    CBXROutput *m_output;
    int m_reportToFile;
    int m_section = 0;
    bool m_headingWritten = false;
    int m_row = 1;
    std::string m_reportPath;
    // The report file's bytes, written in one piece when the run ends.
    std::string m_report;
};
