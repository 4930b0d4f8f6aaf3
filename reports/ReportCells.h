#pragma once

#include <string>

class CBXROutput;

// Cells of the report sheets, as every statistics report writes them: font size 11 unless
// given, alignment 0 default, 1 centred, 2 left, 3 right. Texts are code page 932. A number that
// is not finite (an undefined statistic) gets no cell at all.

constexpr int AlignDefault = 0;
constexpr int AlignCentre = 1;
constexpr int AlignLeft = 2;
constexpr int AlignRight = 3;

void AddTextCell(CBXROutput &output, int col, int row, const std::string &text,
                 int alignment = AlignDefault, bool asText = false, int fontSize = 11);
// A name or another user text: always written as text, so "01" stays "01".
void AddNameCell(CBXROutput &output, int col, int row, const std::string &text,
                 int alignment = AlignDefault);
// The "** title **" heading of a section in column 1 at 12 points.
void AddHeading(CBXROutput &output, int row, const std::string &name);
void AddIntCell(CBXROutput &output, int col, int row, int value, int alignment = AlignDefault);
void AddNumberCell(CBXROutput &output, int col, int row, double value, const std::string &format,
                   int alignment = AlignDefault);
// numerator / denominator with the format "0.0%"; no cell when the quotient is not finite.
void AddShareCell(CBXROutput &output, int col, int row, double numerator, double denominator);

// One counting row pair of the status tables: in row, columns col .. col + 2, the total, the
// counted and the excluded number (total - counted); in the row below their shares of the total.
void WriteCountRows(CBXROutput &output, int row, int col, int total, int counted);
// The status table of the means and frequency reports from row: heads 全数, 集計対象数, 除外数
// in columns 2 to 4 between borders, the counts of WriteCountRows and the closing border; 4 rows.
void WriteCountingStatus(CBXROutput &output, int row, int total, int counted);
