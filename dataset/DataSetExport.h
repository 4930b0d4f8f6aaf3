#pragma once

#include "platform/core/DialogService.h"
#include "platform/core/SafeFileWriter.h"
#include "res/DialogIds.h"

#include <string>
#include <vector>

class CBXRCalc;
class SpreadsheetControl;

// What the export dialog (template 166) edits: 0 data and settings, 1 data only, 2 settings
// (answer and personal attributes with the population statistics) only.
struct DataSetExportSettings : CopyableDialogRecord<DataSetExportSettings>
{
    static constexpr unsigned TemplateId = IddDataSetExport;
    enum Choice { DataAndSettings = 0, DataOnly = 1, SettingsOnly = 2 };
    int choice = DataAndSettings;
};

// The export command: writes the data set for other programs as an Excel workbook (sheets
// "データ", "回答および個人属性", "母集団に関する統計") or as comma-separated text (code page
// 932, LF line ends, no byte-order mark; every non-empty cell between double quotes with a quote
// inside doubled). The content is laid out on the sheets of a hidden spreadsheet control, every
// cell as text. The data set is never changed. Paths are code page 932 with '/'.
class CDataSetExport
{
public:
    CDataSetExport() = default;
    // Text files go through `writer` (tests make one of its steps fail).
    explicit CDataSetExport(SafeFileWriter writer)
        : m_writer(std::move(writer))
    {}
    virtual ~CDataSetExport() = default;

    // The whole command, under the wait cursor: the export dialog (through the dialog service),
    // the file dialog (its folder remembered as "Application"/"InOutPath"), for text with both
    // parts the question naming the settings file, then Write. Cancel in any dialog ends it
    // without writing.
    void Run(const CBXRCalc &dataSet);
    // Writes the choice to path, as text or as a workbook. False when a file could not be written;
    // the failure has been told in a warning ("ﾌｧｲﾙを開けません。" for text, the workbook's
    // file-error text for a workbook).
    bool Write(const CBXRCalc &dataSet, int choice, const std::string &path, bool asText);
    bool WriteWorkbook(const CBXRCalc &dataSet, SpreadsheetControl &control, int choice,
                       const std::string &path);
    bool WriteText(const CBXRCalc &dataSet, SpreadsheetControl &control, int choice,
                   const std::string &path);

    // Lay out one sheet and raise lastColumn and lastRow to at least its used range.
    static void FillDataSheet(const CBXRCalc &dataSet, SpreadsheetControl &control, int sheet,
                              int &lastColumn, int &lastRow);
    static void FillAttributeSheet(const CBXRCalc &dataSet, SpreadsheetControl &control, int sheet,
                                   int &lastColumn, int &lastRow);
    static void FillPopulationSheet(const CBXRCalc &dataSet, SpreadsheetControl &control, int sheet,
                                    int &lastColumn, int &lastRow);
    // Appends one comma-separated line per row 1 to lastRow of the sheet, with columns 1 to
    // lastColumn; each line ends in '\n'.
    static void SheetToCsvLines(const SpreadsheetControl &control, int sheet, int lastColumn,
                                int lastRow, std::vector<std::string> &lines);
    // The settings file beside the data file: "a/b.csv" gives "a/b_2.csv".
    static std::string MakeSettingsFileName(const std::string &path);
    // Whether the chosen name is written as a workbook: its extension is exactly "xls".
    static bool IsWorkbookPath(const std::string &path);

private:
    // Every text file replaces its target through a temporary file, so a failed write, sync or
    // close leaves the old content and is reported like a failed create.
    bool writeLines(const std::string &path, const std::vector<std::string> &lines) const;

    SafeFileWriter m_writer;
};
