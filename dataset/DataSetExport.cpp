#include "dataset/DataSetExport.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "output/BookFile.h"
#include "output/WorkbookControl.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/MessageService.h"
#include "platform/core/SafeFileWriter.h"
#include "platform/core/WaitCursor.h"

#include <algorithm>

namespace {

constexpr const char *CannotOpenMessage = "ﾌｧｲﾙを開けません。";
constexpr int FirstColumnWidth = 3000;

std::string numberText(double value)
{
    return FormatNumber(value, -1);
}

std::string optionalText(const OptionalNumber &number)
{
    return number.IsSet() ? numberText(number.GetValue()) : std::string();
}

const char *kindText(int kind)
{
    switch (kind) {
    case CPersonalAttribute::QualityChoices:
        return "質を示す選択肢";
    case CPersonalAttribute::QuantityChoices:
        return "数量を示す選択肢";
    case CPersonalAttribute::Quantity:
        return "数量";
    }
    return "";
}

int sheetCountOf(int choice)
{
    switch (choice) {
    case DataSetExportSettings::DataOnly:
        return 1;
    case DataSetExportSettings::SettingsOnly:
        return 2;
    }
    return 3;
}

void startSheet(SpreadsheetControl &control, int sheet, const char *title)
{
    control.SetCurrentSheet(sheet);
    control.SetSheetTitle(sheet, title);
    control.SetColumnWidths(1, 1, FirstColumnWidth, 1);
}

// The field between quotes, a quote inside doubled. Neither '"' nor ',' is ever the trail byte of
// a double-byte character, so a byte-wise scan is safe.
void appendCsvField(std::string &line, const std::string &text)
{
    if (text.empty()) {
        return;
    }
    line += '"';
    for (char c : text) {
        if (c == '"') {
            line += '"';
        }
        line += c;
    }
    line += '"';
}

} // namespace

bool CDataSetExport::writeLines(const std::string &path,
                                const std::vector<std::string> &lines) const
{
    std::string bytes;
    for (const std::string &line : lines) {
        bytes += line;
    }
    return m_writer.write(path, bytes).ok;
}

void CDataSetExport::Run(const CBXRCalc &dataSet)
{
    CWaitCursor wait;
    DataSetExportSettings settings;
    if (dialogService().runDialog(DataSetExportSettings::TemplateId, settings, {}) != IDOK) {
        return;
    }

    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.title = "エクスポート";
    request.filters = {{"Excel5/7ファイル形式", "*.xls"}, {"CSVファイル形式", "*.csv"}};
    request.defaultExtension = "xls";
    request.initialFolder
        = GetAppProfileString("Application", "InOutPath", GetProgramFolder().c_str());
    RemoveTrailingSlash(request.initialFolder);
    request.okButtonText = "エクスポート";

    std::string path;
    bool asText = false;
    for (;;) {
        const FileDialogResult chosen = fileDialogService().run(request);
        if (!chosen.accepted) {
            return;
        }
        path = chosen.path;
        WriteAppProfileString("Application", "InOutPath", GetPathDirectory(path).c_str());
        asText = !IsWorkbookPath(path);
        if (!asText || settings.choice != DataSetExportSettings::DataAndSettings) {
            break;
        }
        const std::string question
            = std::string(
                  "データと属性の両方を出力するため、属性データは以下のファイルに出力されます。\n"
                  "既にファイルが存在する場合は上書きされますがよろしいですか？\n\n")
              + MakeSettingsFileName(path);
        if (AskYesNoDefaultNo(question) == IDYES) {
            break;
        }
    }
    (void)Write(dataSet, settings.choice, path, asText);
}

bool CDataSetExport::Write(const CBXRCalc &dataSet, int choice, const std::string &path,
                           bool asText)
{
    WorkbookControl control;
    return asText ? WriteText(dataSet, control, choice, path)
                  : WriteWorkbook(dataSet, control, choice, path);
}

bool CDataSetExport::WriteWorkbook(const CBXRCalc &dataSet, SpreadsheetControl &control, int choice,
                                   const std::string &path)
{
    control.SetSheetCount(sheetCountOf(choice));
    int lastColumn = 0;
    int lastRow = 0;
    int sheet = 1;
    if (choice != DataSetExportSettings::SettingsOnly) {
        FillDataSheet(dataSet, control, sheet++, lastColumn, lastRow);
    }
    if (choice != DataSetExportSettings::DataOnly) {
        lastColumn = 0;
        lastRow = 0;
        FillAttributeSheet(dataSet, control, sheet++, lastColumn, lastRow);
        lastRow = 0;
        FillPopulationSheet(dataSet, control, sheet, lastColumn, lastRow);
    }
    const BookFileResult result = control.WriteBookFile(path, ExcelBookFile);
    if (!result.ok()) {
        ShowWarning(bookFileErrorMessage(path, result));
        return false;
    }
    return true;
}

bool CDataSetExport::WriteText(const CBXRCalc &dataSet, SpreadsheetControl &control, int choice,
                               const std::string &path)
{
    control.SetSheetCount(sheetCountOf(choice));
    int sheet = 1;
    if (choice != DataSetExportSettings::SettingsOnly) {
        int lastColumn = 0;
        int lastRow = 0;
        FillDataSheet(dataSet, control, sheet, lastColumn, lastRow);
        std::vector<std::string> lines;
        SheetToCsvLines(control, sheet, lastColumn, lastRow, lines);
        if (!writeLines(path, lines)) {
            ShowWarning(CannotOpenMessage);
            return false;
        }
        ++sheet;
    }
    if (choice == DataSetExportSettings::DataOnly) {
        return true;
    }

    int lastColumn = 0;
    int attributeRows = 0;
    int populationRows = 0;
    FillAttributeSheet(dataSet, control, sheet, lastColumn, attributeRows);
    FillPopulationSheet(dataSet, control, sheet + 1, lastColumn, populationRows);
    std::vector<std::string> lines;
    SheetToCsvLines(control, sheet, lastColumn, attributeRows, lines);
    SheetToCsvLines(control, sheet + 1, lastColumn, populationRows, lines);
    const std::string settingsPath
        = choice == DataSetExportSettings::SettingsOnly ? path : MakeSettingsFileName(path);
    if (!writeLines(settingsPath, lines)) {
        ShowWarning(CannotOpenMessage);
        return false;
    }
    return true;
}

void CDataSetExport::FillDataSheet(const CBXRCalc &dataSet, SpreadsheetControl &control, int sheet,
                                   int &lastColumn, int &lastRow)
{
    startSheet(control, sheet, "データ");
    const int attributes = dataSet.GetAttributeCount();
    const int records = dataSet.GetRecordCount();
    for (int a = 0; a < attributes; ++a) {
        const CPersonalAttribute &attribute = *dataSet.GetAttribute(a);
        control.SetSheetCellText(sheet, 1, a + 1, attribute.GetName());
        const auto &values = attribute.GetInputData();
        for (int r = 0; r < records; ++r) {
            if (values[r].IsSet()) {
                control.SetSheetCellText(sheet, r + 2, a + 1, numberText(values[r].GetValue()));
            }
        }
    }
    lastColumn = std::max(lastColumn, attributes);
    lastRow = std::max(lastRow, records + 1);
}

void CDataSetExport::FillAttributeSheet(const CBXRCalc &dataSet, SpreadsheetControl &control,
                                        int sheet, int &lastColumn, int &lastRow)
{
    startSheet(control, sheet, "回答および個人属性");
    const char *notSet = "設定なし";
    bool anyQuantityChoices = false;
    int r0 = 1;
    for (int a = 0; a < dataSet.GetAttributeCount(); ++a) {
        const CPersonalAttribute &attribute = *dataSet.GetAttribute(a);
        const int kind = attribute.GetKind();
        const bool quantityChoices = kind == CPersonalAttribute::QuantityChoices;
        anyQuantityChoices = anyQuantityChoices || quantityChoices;
        auto put = [&](int row, int col, const std::string &text) {
            control.SetSheetCellText(sheet, row, col, text);
        };
        put(r0, 1, "ID: " + IntToString(a + 1));
        put(r0 + 1, 2, "属性名：");
        put(r0 + 1, 3, attribute.GetName());
        put(r0 + 2, 2, "データの種類：");
        put(r0 + 2, 3, kindText(kind));
        put(r0 + 3, 2, "データの単位：");
        put(r0 + 3, 3, attribute.GetUnit());
        put(r0 + 4, 2, "データの入力条件");
        put(r0 + 5, 2, "　　最大値：");
        put(r0 + 5, 3, attribute.HasMax() ? numberText(attribute.GetMax()) : notSet);
        put(r0 + 6, 2, "　　最小値：");
        put(r0 + 6, 3, attribute.HasMin() ? numberText(attribute.GetMin()) : notSet);
        put(r0 + 7, 2, "　　小数点以下有効桁数：");
        put(r0 + 7, 3, attribute.HasDecimals() ? IntToString(attribute.GetDecimals()) : notSet);
        put(r0 + 9, 3, "項目名（選択肢名）");
        put(r0 + 9, 4, "コード");
        if (quantityChoices) {
            put(r0 + 9, 5, "代表値");
        }
        const int items = attribute.GetItemCount();
        for (int j = 0; j < items; ++j) {
            const int row = r0 + 10 + j;
            const CAttributeItem &item = attribute.GetItems()[j];
            put(row, 3, item.GetLabel());
            // The first item of a quantity stands for the number itself.
            put(row, 4,
                kind == CPersonalAttribute::Quantity && j == 0 ? std::string("数値を入力")
                                                               : optionalText(item.GetCode()));
            if (quantityChoices) {
                put(row, 5, numberText(attribute.GetValueOfCode(item.GetCode().GetValue())));
            }
        }
        r0 += 10 + items + 1;
        lastRow = std::max(lastRow, r0);
    }
    lastColumn = std::max(lastColumn, anyQuantityChoices ? 5 : 4);
}

void CDataSetExport::FillPopulationSheet(const CBXRCalc &dataSet, SpreadsheetControl &control,
                                         int sheet, int &lastColumn, int &lastRow)
{
    startSheet(control, sheet, "母集団に関する統計");
    int r0 = 1;
    for (int p = 0; p < dataSet.GetPopulationCount(); ++p) {
        const CPopulation &population = *dataSet.GetPopulation(p);
        auto put = [&](int row, int col, const std::string &text) {
            control.SetSheetCellText(sheet, row, col, text);
        };
        put(r0, 1, "ID: " + IntToString(p + 1));
        put(r0 + 1, 2, "統計名：");
        put(r0 + 1, 3, population.GetName());
        put(r0 + 2, 2, "度数の単位：");
        put(r0 + 2, 3, population.GetUnit());
        put(r0 + 3, 2, "出典：");
        put(r0 + 3, 3, population.GetSource());
        put(r0 + 4, 2, "メモ：");
        put(r0 + 4, 3, population.GetMemo());
        put(r0 + 6, 3, "階級番号");
        put(r0 + 6, 4, "階級名");
        put(r0 + 6, 5, "度数");
        const int classes = population.GetClassCount();
        for (int c = 0; c < classes; ++c) {
            const int row = r0 + 7 + c;
            put(row, 3, IntToString(c + 1));
            put(row, 4, population.GetClassName(c));
            put(row, 5, optionalText(population.GetClasses()[c].GetFrequency()));
        }
        r0 += 7 + classes + 1;
        lastRow = std::max(lastRow, r0);
    }
    lastColumn = std::max(lastColumn, 5);
}

void CDataSetExport::SheetToCsvLines(const SpreadsheetControl &control, int sheet, int lastColumn,
                                     int lastRow, std::vector<std::string> &lines)
{
    for (int row = 1; row <= lastRow; ++row) {
        std::string line;
        for (int col = 1; col <= lastColumn; ++col) {
            if (col > 1) {
                line += ',';
            }
            appendCsvField(line, control.SheetCellText(sheet, row, col));
        }
        line += '\n';
        lines.push_back(std::move(line));
    }
}

std::string CDataSetExport::MakeSettingsFileName(const std::string &path)
{
    // Whatever precedes the file name (a folder and its '/') is kept as it is.
    const std::size_t slash = path.rfind('/');
    const std::string prefix
        = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string extension = GetPathExtension(path);
    return prefix + GetPathTitle(path) + "_2" + (extension.empty() ? "" : "." + extension);
}

bool CDataSetExport::IsWorkbookPath(const std::string &path)
{
    return GetPathExtension(path) == "xls";
}
