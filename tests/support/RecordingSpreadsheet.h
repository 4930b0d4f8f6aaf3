#pragma once

#include <string>
#include <vector>

#include "output/SpreadsheetControl.h"

// A spreadsheet control that only records the calls made to it, one text per call such as
// "SelectCells(3,2,3,2)" or "SetCellText(3,2,\"abc\")" (texts as given, code page 932; numbers in
// their shortest exact form). Queries are not recorded and answer as an empty control would
// (one sheet, extent 65536 x 256, nothing selected but cell 1,1).
class RecordingSpreadsheet : public SpreadsheetControl
{
public:
    std::vector<std::string> calls;

    void addObserver(SpreadsheetObserver *) override {}
    void removeObserver(SpreadsheetObserver *) override {}

    void SelectCells(int row1, int col1, int row2, int col2) override;
    void ActivateCell(int row, int col) override;
    void addSelection(int row1, int col1, int row2, int col2) override;
    int selectionCount() const override { return 1; }
    CellRange selectedRange(int index) const override;
    int activeRow() const override { return 1; }
    int activeColumn() const override { return 1; }
    void setActiveCell(int row, int col) override;
    void showActiveCell() override;
    void AlignSelection(int horizontal, bool wordWrap, int vertical, int orientation) override;
    void BorderSelection(int outline, int left, int right, int top, int bottom, int shade,
                         std::int32_t outlineColour, std::int32_t leftColour,
                         std::int32_t rightColour, std::int32_t topColour,
                         std::int32_t bottomColour) override;
    void SetColumnWidths(int firstCol, int lastCol, int width, int flag) override;
    void SetSelectionFontSize(int points) override;
    void SetSelectionNumberFormat(const std::string &format) override;
    CellFill selectionFill() const override { return CellFill{}; }
    void setSelectionFill(const CellFill &fill) override;
    void SetCellNumber(int row, int col, double value) override;
    double CellNumber(int, int) const override { return 0.0; }
    void SetCellText(int row, int col, const std::string &text) override;
    std::string CellText(int, int) const override { return std::string(); }
    void SetCellEntry(int row, int col, const std::string &text) override;
    int cellType(int, int) const override { return 0; }
    std::string SheetCellText(int, int, int) const override { return std::string(); }
    void SetSheetCellText(int sheet, int row, int col, const std::string &text) override;
    int maxRow() const override { return Sheet::MaxRows; }
    void setMaxRow(int rows) override;
    int maxColumn() const override { return Sheet::MaxColumns; }
    void setMaxColumn(int columns) override;
    std::string columnHeading(int) const override { return std::string(); }
    void setColumnHeading(int col, const std::string &text) override;
    int LastUsedRow() const override { return 0; }
    int LastUsedColumn() const override { return 0; }
    void deleteRange(int row1, int col1, int row2, int col2, int kind) override;
    void insertRange(int row1, int col1, int row2, int col2, int kind) override;
    void setCellMarkColour(std::int32_t colour) override;
    void setCellMarkShown(bool shown) override;
    int SheetCount() const override { return 1; }
    void SetSheetCount(int count) override;
    int CurrentSheet() const override { return 1; }
    void SetCurrentSheet(int sheet) override;
    std::string SheetTitle(int) const override { return std::string(); }
    void SetSheetTitle(int sheet, const std::string &title) override;
    void AddSheetsAt(int position, int count) override;
    void ClearBook() override;
    void FinishCellEdit() override;
    bool BookModified() const override { return false; }
    void SetBookModified(bool modified) override;
    void setControlProperty(int id, int value) override;
    int controlProperty(int) const override { return 0; }
    void recalculate() override;
    BookFileResult ReadBookFile(const std::string &path) override;
    BookFileResult WriteBookFile(const std::string &path, int type) override;
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    bool PastePossible() const override { return false; }
    void PrintBook(int flag) override;
    void PrintBookArea(int flag, const SheetPrintArea &area) override;
    void PageSetupDialog() override;
};
