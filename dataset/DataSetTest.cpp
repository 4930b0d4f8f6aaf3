#include "dataset/DataSetTest.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/Clock.h"
#include "platform/core/FsPath.h"
#include "platform/core/SafeFileWriter.h"
#include "platform/core/WaitCursor.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char *ReportTitle = "データセット検査　結果レポート";
constexpr const char *ReportFolderName = "検査結果";
constexpr const char *ReportFileName = "データセット検査.txt";
constexpr const char *UnsetMessage = "未入力の項目です。";
constexpr const char *NoValueMessage = "データが入力されていません。";

enum Section { SectionWtp = 2, SectionAttributes = 3, SectionPopulations = 4, SectionRecords = 5 };

const char *sectionHeading(int section)
{
    switch (section) {
    case SectionWtp:
        return "支払意思額に関する設定";
    case SectionAttributes:
        return "回答及び個人属性に関する設定";
    case SectionPopulations:
        return "母集団に関する統計";
    case SectionRecords:
        return "データ入力";
    }
    return "";
}

std::string twoDigits(int value)
{
    return IntToStringZeroPad(value, 2);
}

// "%Y.%m.%d %H:%M" of the clock's local time.
std::string reportTime()
{
    const LocalDateTime t = currentClock().now();
    return IntToString(t.year) + "." + twoDigits(t.month) + "." + twoDigits(t.day) + " "
           + twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

bool itemIncomplete(const CAttributeItem &item, bool needValue)
{
    return item.GetLabel().empty() || !item.GetCode().IsSet()
           || (needValue && !item.GetValue().IsSet());
}

bool anyItemIncomplete(const CPersonalAttribute &attribute, bool needValue)
{
    for (const CAttributeItem &item : attribute.GetItems()) {
        if (itemIncomplete(item, needValue)) {
            return true;
        }
    }
    return false;
}

// Stored values are compared, so an item whose code or value is empty compares as 0.
bool codeWithTwoValues(const CPersonalAttribute &attribute)
{
    const auto &items = attribute.GetItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[i].GetCode().GetValue() == items[j].GetCode().GetValue()
                && items[i].GetValue().GetValue() != items[j].GetValue().GetValue()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

CDataSetTest::CDataSetTest(const CBXRCalc *dataSet, CBXROutput *output, int reportToFile)
    : m_dataSet(dataSet)
    , m_output(output)
    , m_reportToFile(reportToFile)
{}

std::string CDataSetTest::ReportFilePath()
{
    std::string folder = GetProgressFileFolder();
    AddBackslash(folder);
    folder += ReportFolderName;
    AddBackslash(folder);
    return folder + ReportFileName;
}

bool CDataSetTest::openReportFile()
{
    m_reportPath = ReportFilePath();
    std::filesystem::path folder;
    if (!toFsPath(GetPathDirectory(m_reportPath), folder)) {
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directory(folder, ec);
        if (ec || !std::filesystem::is_directory(folder, ec)) {
            return false;
        }
    }
    return true;
}

int CDataSetTest::Run()
{
    CWaitCursor wait;
    if (m_reportToFile && !openReportFile()) {
        m_reportToFile = 0;
    }
    m_output->SetTitle(ReportTitle);
    writeHeader();

    int found = 0;
    if (checkWtpSettings()) {
        found = 1;
    }
    if (checkAttributes()) {
        found = 1;
    }
    if (checkPopulations()) {
        found = 1;
    }
    if (checkRecords()) {
        found = 1;
    }

    if (m_reportToFile) {
        // A report that cannot be written is left out, as one that cannot be created.
        const SafeFileWriter writer;
        (void)writer.write(m_reportPath, m_report);
        m_reportToFile = 0;
    }
    return found;
}

void CDataSetTest::writeHeader()
{
    const std::string &path = m_dataSet->GetFilePath();
    const std::string fileLine = std::string("　　ファイル名：")
                                 + (path.empty() ? std::string("無題") : GetPathFileName(path));
    const std::string timeLine = std::string("　　レポート作成日時：") + reportTime();
    const char *instruction1
        = "　　データセットウインドウの各画面で、下記の項目を修正してください。";
    const char *instruction2 = "　　修正しなければ、分析ができません。";
    const char *errorsHeading = "エラー項目";

    m_output->AddObject(
        new CBXROutputText(1, 1, std::string("** ") + ReportTitle + " **", 0, 12, false));
    m_output->AddObject(new CBXROutputText(1, 3, fileLine, 0, 11, false));
    m_output->AddObject(new CBXROutputText(1, 4, timeLine, 0, 11, false));
    m_output->AddObject(new CBXROutputBorder(1, 6, 4, 0));
    m_output->AddObject(new CBXROutputText(1, 7, instruction1, 0, 11, false));
    m_output->AddObject(new CBXROutputText(1, 8, instruction2, 0, 11, false));
    m_output->AddObject(new CBXROutputBorder(1, 10, 4, 0));
    m_output->AddObject(new CBXROutputText(1, 11, errorsHeading, 0, 11, false));
    m_row = 12;

    if (m_reportToFile) {
        const std::string rule(71, '-');
        m_report += std::string(ReportTitle) + "\n\n";
        m_report += fileLine + "\n";
        m_report += timeLine + "\n\n";
        m_report += rule + "\n\n";
        m_report += std::string(instruction1) + "\n";
        m_report += std::string(instruction2) + "\n\n";
        m_report += rule + "\n\n";
        m_report += std::string(errorsHeading) + "\n";
    }
}

void CDataSetTest::startSection(int section)
{
    m_section = section;
    m_headingWritten = false;
}

void CDataSetTest::addLine(const std::string &text, int fontSize)
{
    m_output->AddObject(new CBXROutputText(1, m_row++, text, 0, fontSize, false));
    if (m_reportToFile) {
        m_report += text;
        m_report += '\n';
    }
}

void CDataSetTest::addFinding(const char *text, bool bullet)
{
    if (!m_headingWritten) {
        addLine(std::string("*「") + sectionHeading(m_section) + "」", 11);
        m_headingWritten = true;
    }
    addLine(std::string(bullet ? "　　・" : "　　　") + text, 11);
}

bool CDataSetTest::checkWtpSettings()
{
    startSection(SectionWtp);
    if (m_dataSet->GetWtpType() == CBXRCalc::WtpFree) {
        return false;
    }
    const CPersonalAttribute *bids = m_dataSet->GetWtpAnswerAttribute(1);
    if (!bids) {
        return false;
    }
    for (const CAttributeItem &item : bids->GetItems()) {
        if (!item.GetCode().IsSet()) {
            addFinding("提示額が入力されていない欄があります。", true);
            return true;
        }
    }
    return false;
}

bool CDataSetTest::checkAttributes()
{
    startSection(SectionAttributes);
    bool unnamed = false, incomplete = false, incompleteChoices = false, twoValues = false;
    for (int a = 0; a < m_dataSet->GetAttributeCount(); ++a) {
        const CPersonalAttribute &attribute = *m_dataSet->GetAttribute(a);
        const int kind = attribute.GetKind();
        unnamed = unnamed || attribute.GetName().empty();
        if (kind == CPersonalAttribute::QualityChoices || kind == CPersonalAttribute::Quantity) {
            incomplete = incomplete || anyItemIncomplete(attribute, false);
        }
        if (kind == CPersonalAttribute::QuantityChoices) {
            incompleteChoices = incompleteChoices || anyItemIncomplete(attribute, true);
            twoValues = twoValues || codeWithTwoValues(attribute);
        }
    }
    if (unnamed) {
        addFinding("名前がない属性があります。", true);
    }
    if (incomplete) {
        addFinding("属性名またはコードが入力されていない欄があります。", true);
    }
    if (incompleteChoices) {
        addFinding("属性名、コード、または代表値が入力されていない欄があります。", true);
    }
    if (twoValues) {
        addFinding("同一のコードに違う代表値が設定されています。", true);
    }
    return unnamed || incomplete || incompleteChoices || twoValues;
}

bool CDataSetTest::checkPopulations()
{
    startSection(SectionPopulations);
    const int count = m_dataSet->GetPopulationCount();
    bool found = false;

    for (int p = 0; p < count; ++p) {
        if (m_dataSet->GetPopulation(p)->GetName().empty()) {
            addFinding("名前がない統計があります。", true);
            found = true;
        }
    }

    bool marked = false;
    for (int p = 0; p < count && !marked; ++p) {
        for (const CClassData &c : m_dataSet->GetPopulation(p)->GetClasses()) {
            if (c.GetName().empty() || !c.GetFrequency().IsSet()) {
                marked = true;
                break;
            }
        }
    }
    if (marked) {
        addFinding("階級名または度数が入力されていない欄があります。", true);
        found = true;
    }

    for (int p = 0; p < count; ++p) {
        double sum = 0.0;
        for (const CClassData &c : m_dataSet->GetPopulation(p)->GetClasses()) {
            sum += c.GetFrequency().GetValue();
        }
        if (sum == 0.0) {
            addFinding("度数の合計が 0 となる統計があります。", true);
            found = true;
            break;
        }
    }
    return found;
}

bool CDataSetTest::checkRecords()
{
    startSection(SectionRecords);
    const int n = m_dataSet->GetRecordCount();
    const int count = m_dataSet->GetAttributeCount();
    bool found = false;
    if (n == 0) {
        addFinding(NoValueMessage, true);
        found = true;
    }

    const int errorsBefore = m_output->GetInputErrorCount();
    // Made once: a data set of empty cells adds this reason for every value.
    const std::string unset(UnsetMessage);
    for (int a = 0; a < count; ++a) {
        const auto &values = m_dataSet->GetAttribute(a)->GetInputData();
        for (int r = 0; r < n; ++r) {
            if (!values[r].IsSet()) {
                m_output->AddInputError(a, r, unset);
            }
        }
    }
    std::string message;
    for (int a = 0; a < count; ++a) {
        const CPersonalAttribute &attribute = *m_dataSet->GetAttribute(a);
        const auto &values = attribute.GetInputData();
        for (int r = 0; r < n; ++r) {
            if (!CheckValue(attribute, values[r].IsSet(), values[r].GetValue(), message)) {
                m_output->AddInputError(a, r, message);
            }
        }
    }
    if (m_output->GetInputErrorCount() > errorsBefore) {
        addFinding("入力された標本データに不備があります。", true);
        addFinding("「データ入力（表形式）」画面で「データ検査」ボタンを押して", false);
        addFinding("黄色く表示される項目を修正してください。", false);
        addFinding("「データ入力（表形式）」画面で該当するデータを右クリックすると、", false);
        addFinding("それぞれのエラー内容が表示されます。", false);
        found = true;
    }
    return found;
}

bool CDataSetTest::CheckValue(const CPersonalAttribute &attribute, bool hasValue, double value,
                              std::string &message)
{
    if (!hasValue) {
        message = NoValueMessage;
        return false;
    }
    if (attribute.FindItem(value) >= 0) {
        return true;
    }
    const int kind = attribute.GetKind();
    if (kind == CPersonalAttribute::QualityChoices || kind == CPersonalAttribute::QuantityChoices) {
        message = "登録されていないコードです。";
        return false;
    }
    // A kind outside the three has neither codes nor limits to break.
    if (kind != CPersonalAttribute::Quantity) {
        return true;
    }
    if (attribute.HasMax() && value > attribute.GetMax()) {
        message = "最大値を超える数量です。";
        return false;
    }
    if (attribute.HasMin() && value < attribute.GetMin()) {
        message = "最小値よりも小さい数量です。";
        return false;
    }
    if (attribute.HasDecimals() && CountDecimals(value, -1) > attribute.GetDecimals()) {
        message = "小数点以下の桁数が設定された有効桁数を超えています。";
        return false;
    }
    return true;
}
