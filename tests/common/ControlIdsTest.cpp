#include "res/DataSetDialogControls.h"
#include "res/DialogIds.h"
#include "res/EstimationDialogControls.h"
#include "res/FrameDialogControls.h"
#include "res/OutputControls.h"
#include "res/ReportDialogControls.h"
#include "res/ScreenControls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

struct Entry
{
    unsigned templateId;
    const char *dialog;
    const char *name;
    int id;
};

const Entry kControls[] = {
#define BXR_CONTROL(templateId, dialog, name, id) {templateId, #dialog, #name, id},
#include "res/ControlTable.inc"
#undef BXR_CONTROL
};

} // namespace

TEST(ControlIds, EachTemplateNamesEachIdOnceUnderOneDialogName)
{
    std::set<std::pair<unsigned, int>> ids;
    std::set<std::pair<unsigned, std::string>> names;
    std::set<std::pair<std::string, unsigned>> dialogs;
    std::set<std::string> dialogNames;
    for (const Entry &e : kControls) {
        SCOPED_TRACE(std::to_string(e.templateId) + " " + e.name);
        EXPECT_TRUE(ids.insert({e.templateId, e.id}).second);
        EXPECT_TRUE(names.insert({e.templateId, e.name}).second);
        // One namespace per template.
        if (dialogs.insert({e.dialog, e.templateId}).second) {
            EXPECT_TRUE(dialogNames.insert(e.dialog).second);
        }
        EXPECT_GT(e.id, 0);
        EXPECT_LT(e.id, 0x10000);
    }
    // The constants are the table's numbers.
    EXPECT_EQ(IdcSetup::SkipDataCheck, 1415);
    EXPECT_EQ(IdcSetDivisionCode::ClassCountSpin, 1270);
    EXPECT_EQ(IdcSetInitialValueTobit::Manual, 1223);
    EXPECT_EQ(IdcWtpDoubleView::SecondNote2Memo, 1336);
    EXPECT_EQ(IdcCommon::Help, 57670);
    EXPECT_EQ(IddShtDivision, 1287u);
    EXPECT_TRUE(dialogs.count({"Setup", IddSetup}) == 1);
}
