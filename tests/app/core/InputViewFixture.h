#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/core/InputViewCore.h"
#include "common/BXRApp.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "output/WorkbookControl.h"
#include "tests/app/core/InputTestDataSet.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingStatusSink.h"
#include "tests/support/ScriptedMessageService.h"

// The window side of the input screen: records what it was asked, keeps posted commands until
// the test runs them (as the event loop would) and answers the sort dialog from its fields.
class RecordingInputHost : public InputViewHost
{
public:
    std::vector<std::string> calls;
    std::deque<int> posted;
    std::vector<std::string> popups;
    int sortKey = -1;
    bool sortAscending = true;
    bool sortConfirmed = false;
    int cardRow = 0, cardColumn = 0;
    int codeAttribute = -2;
    bool switchEnabled = true;

    void showScreen(bool shown) override { calls.push_back(shown ? "show" : "hide"); }
    void enableViewSwitch(bool enable) override
    {
        switchEnabled = enable;
        calls.push_back(enable ? "switch on" : "switch off");
    }
    void acceptViewLeave() override { calls.push_back("accept"); }
    void postCommand(int id) override { posted.push_back(id); }
    void showCardRecord(int row, int column) override
    {
        cardRow = row;
        cardColumn = column;
    }
    void showAttributeCodes(int attribute) override { codeAttribute = attribute; }
    void showPopup(const std::string &text) override { popups.push_back(text); }
    void closePopup() override { calls.push_back("close popup"); }
    bool askSortOrder(int &key, bool &ascending) override
    {
        key = sortKey;
        ascending = sortAscending;
        return sortConfirmed;
    }
};

// The test data set (InputTestDataSet.h) shown on an input screen over its own sheet.
class InputViewTest : public ::testing::Test
{
protected:
    InputViewTest()
    {
        app.setStatusSink(&status);
        buildInputTestDataSet(calc);
        sheet.setWideNumberEntry(true);
        view.setHost(&host);
        view.OnInitialUpdate();
        view.OnUpdate(0, &calc);
        view.OnUpdate(1);
    }
    ~InputViewTest() override { view.setHost(nullptr); }

    void show() { view.OnUpdate(4, nullptr, InputViewCore::ViewIndex); }
    void hide() { view.OnUpdate(4, nullptr, 0); }
    // Runs the commands posted meanwhile, in order.
    void runPosted()
    {
        while (!host.posted.empty()) {
            const int id = host.posted.front();
            host.posted.pop_front();
            view.onCommand(id);
        }
    }
    // Types `text` into the cell as the widget does: click, edit, commit, then the posted
    // commands.
    void type(int row, int column, const std::string &text)
    {
        sheet.ActivateCell(row, column);
        ASSERT_TRUE(sheet.beginCellEdit());
        sheet.setEditText(text);
        sheet.endCellEdit(true);
        runPosted();
    }
    // The record's values as text ("-" for an empty value).
    std::vector<std::string> record(int index) const
    {
        std::vector<std::string> out;
        for (int a = 0; a < calc.GetAttributeCount(); ++a) {
            double v = 0.0;
            out.push_back(calc.GetAttribute(a)->GetInputValue(index, v) ? sheetNumber(v) : "-");
        }
        return out;
    }
    // The row's display texts, columns 1 to 4.
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> out;
        for (int c = 1; c <= 4; ++c)
            out.push_back(sheet.CellText(r, c));
        return out;
    }
    static std::string sheetNumber(double v) { return FormatNumber(v, -1); }
    CellFill fillAt(int r, int c)
    {
        const Cell *cell = sheet.sheet(1).cell(r, c);
        return cell ? sheet.book().format(cell->format).fill : CellFill{};
    }
    std::string lastStatus() const { return status.texts.empty() ? "" : status.texts.back(); }

    IsolatedProfile profile;
    CBXRApp app;
    RecordingStatusSink status;
    ScriptedMessageService messages;
    CBXRCalc calc;
    WorkbookControl sheet;
    RecordingInputHost host;
    InputViewCore view{sheet};
};
