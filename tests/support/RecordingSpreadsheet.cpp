#include "tests/support/RecordingSpreadsheet.h"

#include <charconv>

namespace {

std::string arg(int v)
{
    return std::to_string(v);
}

std::string arg(double v)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

std::string arg(const std::string &text)
{
    return "\"" + text + "\"";
}

std::string join()
{
    return std::string();
}

template <typename T, typename... Rest> std::string join(const T &first, const Rest &...rest)
{
    std::string tail = join(rest...);
    return arg(first) + (tail.empty() ? "" : "," + tail);
}

template <typename... Args> std::string call(const char *name, const Args &...args)
{
    return std::string(name) + "(" + join(args...) + ")";
}

} // namespace

void RecordingSpreadsheet::SelectCells(int row1, int col1, int row2, int col2)
{
    calls.push_back(call("SelectCells", row1, col1, row2, col2));
}

void RecordingSpreadsheet::ActivateCell(int row, int col)
{
    calls.push_back(call("ActivateCell", row, col));
}

void RecordingSpreadsheet::addSelection(int row1, int col1, int row2, int col2)
{
    calls.push_back(call("addSelection", row1, col1, row2, col2));
}

CellRange RecordingSpreadsheet::selectedRange(int index) const
{
    return index == 0 ? CellRange{1, 1, 1, 1} : CellRange{};
}

void RecordingSpreadsheet::setActiveCell(int row, int col)
{
    calls.push_back(call("setActiveCell", row, col));
}

void RecordingSpreadsheet::showActiveCell()
{
    calls.push_back(call("showActiveCell"));
}

void RecordingSpreadsheet::AlignSelection(int horizontal, bool wordWrap, int vertical,
                                          int orientation)
{
    calls.push_back(call("AlignSelection", horizontal, wordWrap ? 1 : 0, vertical, orientation));
}

void RecordingSpreadsheet::BorderSelection(int outline, int left, int right, int top, int bottom,
                                           int shade, std::int32_t outlineColour,
                                           std::int32_t leftColour, std::int32_t rightColour,
                                           std::int32_t topColour, std::int32_t bottomColour)
{
    calls.push_back(call("BorderSelection", outline, left, right, top, bottom, shade,
                         int(outlineColour), int(leftColour), int(rightColour), int(topColour),
                         int(bottomColour)));
}

void RecordingSpreadsheet::SetColumnWidths(int firstCol, int lastCol, int width, int flag)
{
    calls.push_back(call("SetColumnWidths", firstCol, lastCol, width, flag));
}

void RecordingSpreadsheet::SetSelectionFontSize(int points)
{
    calls.push_back(call("SetSelectionFontSize", points));
}

void RecordingSpreadsheet::SetSelectionNumberFormat(const std::string &format)
{
    calls.push_back(call("SetSelectionNumberFormat", format));
}

void RecordingSpreadsheet::setSelectionFill(const CellFill &fill)
{
    calls.push_back(
        call("setSelectionFill", fill.pattern, int(fill.foreground), int(fill.background)));
}

void RecordingSpreadsheet::SetCellNumber(int row, int col, double value)
{
    calls.push_back(call("SetCellNumber", row, col, value));
}

void RecordingSpreadsheet::SetCellText(int row, int col, const std::string &text)
{
    calls.push_back(call("SetCellText", row, col, text));
}

void RecordingSpreadsheet::SetCellEntry(int row, int col, const std::string &text)
{
    calls.push_back(call("SetCellEntry", row, col, text));
}

void RecordingSpreadsheet::SetSheetCellText(int sheet, int row, int col, const std::string &text)
{
    calls.push_back(call("SetSheetCellText", sheet, row, col, text));
}

void RecordingSpreadsheet::setMaxRow(int rows)
{
    calls.push_back(call("setMaxRow", rows));
}

void RecordingSpreadsheet::setMaxColumn(int columns)
{
    calls.push_back(call("setMaxColumn", columns));
}

void RecordingSpreadsheet::setColumnHeading(int col, const std::string &text)
{
    calls.push_back(call("setColumnHeading", col, text));
}

void RecordingSpreadsheet::deleteRange(int row1, int col1, int row2, int col2, int kind)
{
    calls.push_back(call("deleteRange", row1, col1, row2, col2, kind));
}

void RecordingSpreadsheet::insertRange(int row1, int col1, int row2, int col2, int kind)
{
    calls.push_back(call("insertRange", row1, col1, row2, col2, kind));
}

void RecordingSpreadsheet::setCellMarkColour(std::int32_t colour)
{
    calls.push_back(call("setCellMarkColour", int(colour)));
}

void RecordingSpreadsheet::setCellMarkShown(bool shown)
{
    calls.push_back(call("setCellMarkShown", shown ? 1 : 0));
}

void RecordingSpreadsheet::SetSheetCount(int count)
{
    calls.push_back(call("SetSheetCount", count));
}

void RecordingSpreadsheet::SetCurrentSheet(int sheet)
{
    calls.push_back(call("SetCurrentSheet", sheet));
}

void RecordingSpreadsheet::SetSheetTitle(int sheet, const std::string &title)
{
    calls.push_back(call("SetSheetTitle", sheet, title));
}

void RecordingSpreadsheet::AddSheetsAt(int position, int count)
{
    calls.push_back(call("AddSheetsAt", position, count));
}

void RecordingSpreadsheet::ClearBook()
{
    calls.push_back(call("ClearBook"));
}

void RecordingSpreadsheet::FinishCellEdit()
{
    calls.push_back(call("FinishCellEdit"));
}

void RecordingSpreadsheet::SetBookModified(bool modified)
{
    calls.push_back(call("SetBookModified", modified ? 1 : 0));
}

void RecordingSpreadsheet::setControlProperty(int id, int value)
{
    calls.push_back(call("setControlProperty", id, value));
}

void RecordingSpreadsheet::recalculate()
{
    calls.push_back(call("recalculate"));
}

BookFileResult RecordingSpreadsheet::ReadBookFile(const std::string &path)
{
    calls.push_back(call("ReadBookFile", path));
    return BookFileResult();
}

BookFileResult RecordingSpreadsheet::WriteBookFile(const std::string &path, int type)
{
    calls.push_back(call("WriteBookFile", path, type));
    return BookFileResult();
}

void RecordingSpreadsheet::CopyToClipboard()
{
    calls.push_back(call("CopyToClipboard"));
}

void RecordingSpreadsheet::CutToClipboard()
{
    calls.push_back(call("CutToClipboard"));
}

void RecordingSpreadsheet::PasteFromClipboard()
{
    calls.push_back(call("PasteFromClipboard"));
}

void RecordingSpreadsheet::PrintBook(int flag)
{
    calls.push_back(call("PrintBook", flag));
}

void RecordingSpreadsheet::PrintBookArea(int flag, const SheetPrintArea &area)
{
    calls.push_back(call("PrintBookArea", flag, area.range.row1, area.range.col1, area.range.row2,
                         area.range.col2, area.headingRow ? 1 : 0));
}

void RecordingSpreadsheet::PageSetupDialog()
{
    calls.push_back(call("PageSetupDialog"));
}
