#pragma once

#include <memory>
#include <string>
#include <vector>

class SpreadsheetControl;

// A positioned object of an analysis result: a cell (text, integer, real number), a small table of
// cells, a border line or a column width, put into the current sheet of a spreadsheet control.
// Rows and columns count from 1; font sizes are points; texts are code page 932. Alignment 0 leaves
// the cell's alignment, 1 centres, 2 aligns left, 3 aligns right.
class CBXROutputObj
{
public:
    CBXROutputObj() = default;
    CBXROutputObj(int col, int row, int alignment, int fontSize)
        : m_col(col)
        , m_row(row)
        , m_alignment(alignment)
        , m_fontSize(fontSize)
    {}
    virtual ~CBXROutputObj() = default;

    // Writes the object with its row moved down by rowOffset and raises maxRow to the object's own
    // row (without the offset) when that is larger. The control's own failures are not detected.
    virtual void Put(SpreadsheetControl &book, int rowOffset, int &maxRow) = 0;

    int GetCol() const { return m_col; }
    int GetRow() const { return m_row; }
    int GetAlignment() const { return m_alignment; }
    int GetFontSize() const { return m_fontSize; }
    // A table places its cells when it is put.
    void SetPosition(int col, int row)
    {
        m_col = col;
        m_row = row;
    }

protected:
    // Selects the cell, applies alignment and font size, and selects the sheet's first cell of the
    // offset again (steps shared by the cells).
    void PutCellFormat(SpreadsheetControl &book, int rowOffset) const;
    void RaiseMaxRow(int &maxRow) const;

    int m_col = 0;
    int m_row = 0;
    int m_alignment = 0;
    int m_fontSize = 0;
};

class CBXROutputText : public CBXROutputObj
{
public:
    CBXROutputText(int col, int row, const std::string &text, int alignment, int fontSize,
                   bool asText);
    // A text that reads as a decimal number (ParseDecimal) is written as that number with the
    // format of its decimals, unless the as-text flag is set; any other text is entered as typed.
    void Put(SpreadsheetControl &book, int rowOffset, int &maxRow) override;
    const std::string &GetText() const { return m_text; }
    bool IsAsText() const { return m_asText; }

private:
    std::string m_text;
    bool m_asText = false;
};

class CBXROutputInt : public CBXROutputObj
{
public:
    CBXROutputInt(int col, int row, int value, int alignment, int fontSize);
    void Put(SpreadsheetControl &book, int rowOffset, int &maxRow) override;
    int GetValue() const { return m_value; }

private:
    int m_value = 0;
};

class CBXROutputDouble : public CBXROutputObj
{
public:
    CBXROutputDouble(int col, int row, double value, const std::string &numberFormat, int alignment,
                     int fontSize);
    void Put(SpreadsheetControl &book, int rowOffset, int &maxRow) override;
    double GetValue() const { return m_value; }
    const std::string &GetNumberFormat() const { return m_numberFormat; }

private:
    std::string m_numberFormat;
    double m_value = 0.0;
};

// A grid of owned cells; indices of the setters count from 0 and places outside the grid are
// ignored (the object given is deleted).
class CBXROutputTable : public CBXROutputObj
{
public:
    CBXROutputTable(int col, int row, int columns, int rows);
    void Put(SpreadsheetControl &book, int rowOffset, int &maxRow) override;

    // Takes ownership; replaces (and deletes) the cell already at that place.
    void SetCell(int colIndex, int rowIndex, CBXROutputObj *cell);
    void SetText(int colIndex, int rowIndex, const std::string &text, int alignment, int fontSize,
                 bool asText);
    void SetInt(int colIndex, int rowIndex, int value, int alignment, int fontSize);
    void SetDouble(int colIndex, int rowIndex, double value, const std::string &numberFormat,
                   int alignment, int fontSize);
    // The cell at a place, null when empty or outside.
    CBXROutputObj *GetCell(int colIndex, int rowIndex) const;
    int GetColumnCount() const { return m_columns; }
    int GetRowCount() const { return m_rows; }

private:
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::vector<std::unique_ptr<CBXROutputObj>>> m_grid; // [row][column]
};

// A line along the top edge of cells (row, firstCol) to (row, firstCol + columns - 1): line style 2
// for style 1, line style 1 for any other style.
class CBXROutputBorder : public CBXROutputObj
{
public:
    CBXROutputBorder(int firstCol, int row, int columns, int style);
    void Put(SpreadsheetControl &book, int rowOffset, int &maxRow) override;
    int GetFirstColumn() const { return m_firstCol; }
    int GetBorderRow() const { return m_borderRow; }
    int GetColumns() const { return m_columns; }
    int GetStyle() const { return m_style; }

private:
    int m_firstCol = 0;
    int m_borderRow = 0;
    int m_columns = 0;
    int m_style = 0;
};

// Column widths in the control's unit; a width of 0 or less leaves the columns unchanged.
class CBXROutputColsWidth : public CBXROutputObj
{
public:
    CBXROutputColsWidth(int firstCol, int lastCol, int width, int flag);
    void Put(SpreadsheetControl &book, int rowOffset, int &maxRow) override;

private:
    int m_firstCol = 0;
    int m_lastCol = 0;
    int m_width = 0;
    int m_flag = 0;
};
