/*
 * Works directly on the cell texts of a bid grid, keeping no amounts of its own. ColumnDecimals
 * therefore parses the column again on each call, through CellAmount.
 */
#include "app/core/BidGrid.h"

#include "common/NumberText.h"
#include "common/PrintfFormat.h"

#include <algorithm>

const char *const DuplicateBidMessage = "同一の提示額が有ります。";
const char *const AcceptedBidAdjustedMessage = "初回提示額に合わせ、受諾額を調整しました。";
const char *const RefusedBidAdjustedMessage = "初回提示額に合わせ、拒否額を調整しました。";
const char *const BothBidsAdjustedMessage = "初回提示額に合わせ、受諾額と拒否額を調整しました。";

std::string BidRowNumberText(int row)
{
    // Row 0 gives "     1"; should the formatting fail, the text is empty.
    return printfFormat("%6d", row + 1).value_or(std::string());
}

void SetChangedCellText(BidGridCells &cells, int row, int column, const std::string &text)
{
    if (cells.GetCellText(row, column) != text)
        cells.SetCellText(row, column, text);
}

double CellAmount(const BidGridCells &cells, int row, int column)
{
    return TextToNumberOrMissing(cells.GetCellText(row, column));
}

int ColumnDecimals(const BidGridCells &cells, int column)
{
    int most = 0;
    for (int row = 0; row < cells.GetRowCount(); ++row) {
        const double amount = CellAmount(cells, row, column);
        // A missing amount is -1 and is skipped, while 0 takes part. Cells 1.5, empty and 2.25
        // give 2.
        if (amount >= 0.0)
            most = std::max(most, CountDecimals(amount, BidDecimalsLimit));
    }
    return most;
}
