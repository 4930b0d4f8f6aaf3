#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "output/CompactText.h"

// The content of a workbook as the spreadsheet control keeps it and its files store it: sheets of
// cells that hold nothing, a number or a text, each with a cell format. Rows and columns count
// from 1. Texts are code page 932. No view state (selection, active cell) lives here.

// Control codes, the same in every operation of the control and in its files.
enum HorizontalAlign : int {
    AlignGeneral = 1,
    AlignLeft = 2,
    AlignCentre = 3,
    AlignRight = 4,
    AlignFill = 5,
    AlignJustify = 6,
    AlignCentreAcross = 7
};
enum VerticalAlign : int { AlignTop = 1, AlignMiddle = 2, AlignBottom = 3 };

// Colours are 0x00BBGGRR; AutoColour means the control's default (black lines, no fill colour).
constexpr std::int32_t AutoColour = -1;
constexpr std::int32_t Black = 0x000000;
constexpr std::int32_t White = 0xFFFFFF;

// Line styles: 0 none, 1 thin, 2 medium, 3 dashed, 4 dotted, 5 thick, 6 double, 7 hair.
constexpr int MaxLineStyle = 7;
// Fill patterns: 0 none, 1 solid, 2 to 18 the hatch and dot patterns of the Excel workbook.
constexpr int MaxFillPattern = 18;

struct BorderLine
{
    int style = 0;
    std::int32_t colour = AutoColour;
    bool operator==(const BorderLine &o) const { return style == o.style && colour == o.colour; }
    bool operator<(const BorderLine &o) const
    {
        return style != o.style ? style < o.style : colour < o.colour;
    }
};

struct CellFill
{
    int pattern = 0;
    std::int32_t foreground = AutoColour;
    std::int32_t background = AutoColour;
    bool operator==(const CellFill &o) const
    {
        return pattern == o.pattern && foreground == o.foreground && background == o.background;
    }
};

struct CellFormat
{
    // Spreadsheet number format; the empty text is the general format.
    std::string numberFormat;
    int fontSize = 11; // points, 1 to 409
    int horizontal = AlignGeneral;
    int vertical = AlignBottom;
    bool wordWrap = false;
    int orientation = 0; // 0 horizontal, 1 to 3 the control's turned texts
    BorderLine left, right, top, bottom;
    CellFill fill;

    bool operator==(const CellFormat &o) const;
    bool operator<(const CellFormat &o) const;
};

enum class CellKind : std::uint8_t { Empty = 0, Number = 1, Text = 2 };

// 32 bytes: a loaded sheet of a million cells is mostly this.
struct Cell
{
    std::uint16_t column = 0; // 1 to Sheet::MaxColumns
    CellKind kind = CellKind::Empty;
    std::uint32_t format = 0; // index into Workbook::formats()
    double number = 0.0;
    CompactText text;
};
static_assert(sizeof(Cell) == 32, "a cell is 32 bytes");

class Sheet
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    static constexpr int DefaultColumnWidth = 2304; // 1/256 of a character width, 9 characters

    std::string title;

    // The cell at (row, column), or null when the place was never written or formatted.
    const Cell *cell(int row, int column) const;
    // The cell at (row, column), created empty with format 0 when absent. Outside 1..MaxRows and
    // 1..MaxColumns it returns null.
    Cell *touch(int row, int column)
    {
        // Cells mostly arrive in order: one after the last of the last row, with room left, is
        // added here, inline.
        if (!m_rows.empty() && m_rows.back().index == row && column <= MaxColumns) {
            std::vector<Cell> &cells = m_rows.back().cells;
            if (!cells.empty() && cells.back().column < column
                && cells.size() < cells.capacity()) {
                Cell &c = cells.emplace_back();
                c.column = static_cast<std::uint16_t>(column);
                return &c;
            }
        }
        return touchAnywhere(row, column);
    }
    void removeCell(int row, int column);

    // The cells of a row, sorted by column (empty for a row never written). Only rows that were
    // written are stored, so a sheet costs what its cells take however far down they lie.
    const std::vector<Cell> &row(int row) const;
    // The highest row stored (written at some time, perhaps emptied since); 0 when none.
    int rowCount() const { return m_rows.empty() ? 0 : m_rows.back().index; }
    void insertRows(int row, int count);
    void removeRows(int row, int count);
    void clearCells() { m_rows.clear(); }
    // Highest row and column holding a value or a format other than format 0; 0 when none.
    int lastUsedRow() const;
    int lastUsedColumn() const;

    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    const std::map<int, int> &columnWidths() const { return m_widths; }

    std::string columnHeading(int column) const;
    void setColumnHeading(int column, std::string text);
    const std::map<int, std::string> &columnHeadings() const { return m_headings; }

    // Extent the sheet shows and accepts writes into.
    int maxRow = MaxRows;
    int maxColumn = MaxColumns;

    // A stored row: its index (from 1) and its cells sorted by column.
    struct Row
    {
        int index = 0;
        std::vector<Cell> cells;
    };
    // The stored rows in increasing index; a walk over them skips the rows never written.
    const std::vector<Row> &rows() const { return m_rows; }

private:
    // touch() for every other place.
    Cell *touchAnywhere(int row, int column);
    // The first stored row whose index is `row` or more.
    std::vector<Row>::iterator lowerRow(int row);
    // The stored row, or null.
    const Row *findRow(int row) const;

    std::vector<Row> m_rows;               // sorted by index
    std::map<int, int> m_widths;           // only widths that differ from the default
    std::map<int, std::string> m_headings; // only non-empty headings
};

class Workbook
{
public:
    Workbook();

    std::vector<Sheet> sheets;

    // Formats are shared by all sheets and never removed; index 0 is the default format.
    const std::vector<CellFormat> &formats() const { return m_formats; }
    const CellFormat &format(std::uint32_t index) const;
    std::uint32_t formatIndex(const CellFormat &format);
    // Replaces the format table, for readers; the first entry becomes format 0.
    void setFormats(std::vector<CellFormat> formats);

    // One empty sheet named "Sheet1", the default formats only.
    void clear();

private:
    std::vector<CellFormat> m_formats;
    std::map<CellFormat, std::uint32_t> m_index;
};
