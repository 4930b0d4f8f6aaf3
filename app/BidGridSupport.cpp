/*
 * Offers grid helpers as free functions: columns with remembered widths, a callback on entering
 * focus, and small editor tasks. InsertColumns and SaveColumnWidths belong together, as both build
 * the same keys from the column number.
 */
#include "app/BidGridSupport.h"

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "platform/qt/QtText.h"
#include "widgets/ConditionEdit.h"
#include "widgets/GridListEdit.h"

#include <QApplication>

#include <string>

namespace BidGrid {

namespace {

std::string itemKey(int column)
{
    return "Item" + std::to_string(column);
}

bool inside(const QWidget *widget, const CGridListEdit &grid)
{
    return widget != nullptr && (widget == &grid || grid.isAncestorOf(widget));
}

} // namespace

void InsertColumns(CGridListEdit &grid, const char *section, const char *const *titles,
                   const int *formats, const int *defaultWidths, int count)
{
    // Ctrl skips the saved widths. The three arrays must each hold at least count elements.
    const bool defaults = IsCtrlDown() != 0;
    for (int column = 0; column < count; ++column) {
        const int width
            = defaults ? defaultWidths[column]
                       : GetAppProfileInt(section, itemKey(column).c_str(), defaultWidths[column]);
        grid.InsertColumn(column, titles[column], formats[column], width);
    }
}

void SaveColumnWidths(const CGridListEdit &grid, const char *section)
{
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        WriteAppProfileInt(section, itemKey(column).c_str(), grid.GetColumnWidth(column));
}

void OnFocusEntering(CGridListEdit &grid, std::function<void()> clear)
{
    // The grid is the connection's context, so Qt drops the connection when the grid is destroyed.
    // Whatever clear refers to must last until then.
    QObject::connect(qApp, &QApplication::focusChanged, &grid,
                     [&grid, clear = std::move(clear)](QWidget *old, QWidget *now) {
                         if (inside(now, grid) && !inside(old, grid))
                             clear();
                     });
}

void EndEditBeyond(CGridListEdit &grid, int rowCount)
{
    // Rows count from 0: with rowCount 5, row 4 stays in edit and row 5 does not.
    if (grid.IsEditing() && grid.GetCurrentRow() >= rowCount)
        grid.EndEdit();
}

void ShowEditorText(CGridListEdit &grid, const std::string &text)
{
    grid.GetEditor()->SetWindowText(text);
}

void ReportWithoutBeep(CGridListEdit &grid, const std::string &message)
{
    const CBXRApp *app = CBXRApp::current();
    // With no application object the message is still shown; an empty one never is.
    if (message.empty() || (app != nullptr && app->isClosing()))
        return;
    ConditionEditDefaultError(*grid.GetEditor(), message);
}

} // namespace BidGrid
