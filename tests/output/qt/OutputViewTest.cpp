/*
 * Drives the results view through real Qt widgets found by control number. Results are built as
 * CBXROutput objects and handed to the view's core, after which the list, the core and the
 * workbook must agree on the current one. Other cases cover layout, help hit testing, a graph list
 * that closes its owner, PDF printing and a large workbook sheet. Pictures are saved only when the
 * environment names a folder.
 */
#include "output/qt/OutputView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "dataset/DataSetTest.h"
#include "output/BXROutput.h"
#include "output/qt/OutputBook.h"
#include "output/qt/SingleListCtrl.h"
#include "output/qt/WorkbookPrinter.h"
#include "output/qt/WorkbookView.h"
#include "platform/qt/QtText.h"
#include "reports/Fundamental.h"
#include "platform/qt/WindowHelpers.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/TempFolder.h"

namespace {

// findChildren searches the whole tree below the parent, so nested controls are found too. The
// parent itself is not looked at, and null comes back when no control has the id.
QWidget *findById(QWidget *parent, int id)
{
    for (QWidget *w : parent->findChildren<QWidget *>())
        if (GetControlId(w) == id)
            return w;
    return nullptr;
}

void titled(CBXROutput &o, const std::string &title)
{
    o.SetTitle(title);
    o.AddText(1, 1, title);
}

// Where the pictures of the screens go when asked for (BXR_SCREENSHOT_DIR); empty: none.
QString screenshotFolder()
{
    return QString::fromLocal8Bit(qgetenv("BXR_SCREENSHOT_DIR"));
}

// Members are built in declaration order and destroyed in reverse, so the profile, the application
// and the message service exist for the whole life of the view.
class OutputViewWindow : public ::testing::Test
{
protected:
    OutputViewWindow()
    {
        view.resize(900, 500);
        view.OnInitialUpdate();
        view.OnUpdate(4, nullptr, 9);
    }
    // The result is dereferenced at once, so the id must exist; the first test asserts that before
    // it uses these helpers.
    CSingleListCtrl &list() { return *static_cast<CSingleListCtrl *>(findById(&view, 1352)); }
    COutputBook &book() { return *static_cast<COutputBook *>(findById(&view, 1439)); }

    IsolatedProfile profile;
    CBXRApp app;
    ScriptedMessageService messages;
    COutputView view;
};

} // namespace

TEST_F(OutputViewWindow, ControlsByIdListFollowsTheOutputs)
{
    ASSERT_NE(findById(&view, 1352), nullptr);
    ASSERT_NE(findById(&view, 1439), nullptr);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(list().headerItem()->text(0), toQString("統計一覧"));
    EXPECT_EQ(list().columnWidth0(), 110);
    // The three titles are equal on purpose of the check: entries must stay separate, told apart
    // by their item data 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        CBXROutput o;
        titled(o, "基本統計-相関係数");
        view.core().ShowOutput(o);
    }
    ASSERT_EQ(GetListItemCount(list()), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list().topLevelItem(i)->text(0), toQString("基本統計-相関係数"));
        EXPECT_EQ(list().topLevelItem(i)->data(0, Qt::UserRole).toInt(), i + 1);
    }
    EXPECT_TRUE(list().topLevelItem(2)->isSelected());
    EXPECT_EQ(list().currentItem(), 2);
    // Clicking a result shows its sheet.
    const QRect first = list().visualItemRect(list().topLevelItem(0));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, first.center());
    // The core counts items from 0 and the workbook counts sheets from 1, so the first entry is
    // item 0 and sheet 1.
    EXPECT_EQ(view.core().currentItem(), 0);
    EXPECT_EQ(book().control().CurrentSheet(), 1);
    EXPECT_EQ(toQString(book().control().SheetTitle(book().control().CurrentSheet())),
              toQString("基本統計-相関係数"));
    // Hint 1 empties the list.
    view.OnUpdate(1);
    EXPECT_EQ(GetListItemCount(list()), 0);
    // Hint 5 hides the view and stores the list's width.
    list().setColumnWidth(0, 150);
    view.OnUpdate(5);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(GetAppProfileInt("SingleListCtrl", "OutputView", 0), 150);
}

TEST_F(OutputViewWindow, LayoutFollowsTheListColumnAndTheTimer)
{
    QRect l = list().geometry();
    // The list is 24 pixels wider than its column: 110 gives 134 here and 200 gives 224 below. The
    // book starts 8 pixels further right, at left + 142, and takes the rest of the 900.
    EXPECT_EQ(l.width(), 134);
    EXPECT_EQ(l.height(), 500 - 2 * l.top());
    EXPECT_EQ(book().geometry(), QRect(l.left() + 134 + 8, 0, 900 - (l.left() + 142), 500));
    list().setColumnWidth(0, 200);
    // qWait runs the event loop for 300 ms, within which the view must notice the new column width
    // by itself.
    QTest::qWait(300);
    EXPECT_EQ(list().geometry().width(), 224);
    view.resize(1000, 600);
    EXPECT_EQ(book().geometry().right() + 1, 1000);
    EXPECT_EQ(book().geometry().height(), 600);
}

TEST_F(OutputViewWindow, HelpHitTestNamesTheControlUnderThePoint)
{
    const QPoint inList = list().geometry().center();
    const QPoint inBook = book().geometry().center();
    // right() is left + 133, so this point is at left + 137, inside the gap that ends where the
    // book begins at left + 142.
    const QPoint between(list().geometry().right() + 4, 10);
    // Over a control the view's number 143 is in the high word and the control's id in the low
    // word; over the gap 143 comes back unshifted.
    EXPECT_EQ(view.helpContextAt(inList), (143 << 16) | 1352);
    EXPECT_EQ(view.helpContextAt(inBook), (143 << 16) | 1439);
    EXPECT_EQ(view.helpContextAt(between), 143);
}

TEST(GraphListCtrl, CtrlGClosesTheOwner)
{
    QWidget owner;
    CGraphListCtrl list(&owner);
    owner.show();
    QTest::keyClick(&list, Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(owner.isVisible()); // no owner set yet
    list.setOwnerWindow(&owner);
    QTest::keyClick(&list, Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(owner.isVisible());
}

// The results screen with the data-set check's report, printed to PDF; with BXR_SCREENSHOT_DIR
// set the screen and the PDF are kept there for a look.
TEST_F(OutputViewWindow, ResultSheetOnScreenAndPrinted)
{
    CBXRCalc calc;
    buildFaultyDataSet(calc);
    CBXROutput report;
    CDataSetTest(&calc, &report, 0).Run();
    view.core().ShowOutput(report);
    CBXROutput table;
    table.SetTitle("基本統計-相関係数");
    table.AddObject(new CBXROutputText(1, 1, "** 相関係数 **", 0, 12, false));
    table.AddBorder(3, 2, 4, 1);
    CBXROutputTable *t = table.AddTable(2, 3, 4, 3);
    const char *heads[] = {"", "年齢", "世帯人数", "支払意思額"};
    // Table cells are addressed column first, then row, both from 0: SetDouble(3, 1, ...) below
    // puts -0.0871 under 支払意思額 in the 年齢 row.
    for (int j = 0; j < 4; ++j)
        t->SetText(j, 0, heads[j], 1, 11, true);
    t->SetText(0, 1, "年齢", 2, 11, true);
    t->SetDouble(1, 1, 1.0, "0.000", 3, 11);
    t->SetDouble(2, 1, 0.2345, "0.000", 3, 11);
    t->SetDouble(3, 1, -0.0871, "0.000", 3, 11);
    t->SetText(0, 2, "世帯人数", 2, 11, true);
    t->SetDouble(1, 2, 0.2345, "0.000", 3, 11);
    t->SetDouble(2, 2, 1.0, "0.000", 3, 11);
    t->SetDouble(3, 2, 0.3120, "0.000", 3, 11);
    table.AddBorder(4, 2, 4, 0);
    table.AddBorder(6, 2, 4, 1);
    table.AddText(2, 7, "注意：相関係数は欠損値を除いたペアで計算しています。");
    view.core().ShowOutput(table);
    CBXRCalc clean;
    buildCleanDataSet(clean);
    CBXROutput basic;
    CalcFundamental(clean, basic, 1);
    view.core().ShowOutput(basic);
    // Showing a result selects it, so the selection has to go back to the first one, the check
    // report, for the picture below.
    view.core().SelectItem(0);
    ASSERT_EQ(GetListItemCount(list()), 3);

    TempFolder folder;
    const QString pdf = toQString(folder.file("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(book().printer().printTo(printer));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The line end is part of the pattern because the page tree's "/Type /Pages" would otherwise
    // be counted as a page.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);

    const QString keep = screenshotFolder();
    if (keep.isEmpty())
        return;
    QDir().mkpath(keep);
    // QFile::copy does not overwrite, so a PDF kept from an earlier run has to go first.
    QFile::remove(keep + QStringLiteral("/output_sheet.pdf"));
    QFile::copy(pdf, keep + QStringLiteral("/output_sheet.pdf"));
    view.show();
    QTest::qWait(100);
    view.grab().save(keep + QStringLiteral("/results_check_report.png"));
    view.core().SelectItem(1);
    QTest::qWait(100);
    view.grab().save(keep + QStringLiteral("/results_correlation.png"));
    view.core().SelectItem(2);
    QTest::qWait(100);
    view.grab().save(keep + QStringLiteral("/results_basic_data.png"));
}

// An input-style sheet: 16384 rows, attribute headings, numbers, two abnormal marks (pattern 2)
// and the current-cell mark.
TEST(InputStyleSheet, HeadingsAbnormalFillAndCurrentCellMark)
{
    WorkbookWidget widget;
    widget.resize(760, 420);
    WorkbookControl &c = widget.control();
    {
        // The batch ends with this block, so the checks after it see the finished sheet.
        WorkbookBatch batch(c);
        c.deleteRange(-1, -1, 0, 0, 0);
        c.setMaxRow(16384);
        c.setMaxColumn(5);
        const char *names[] = {"支払意思額回答", "性別", "年齢", "世帯人数", "年収"};
        for (int col = 1; col <= 5; ++col)
            c.setColumnHeading(col, names[col - 1]);
        // The values stay within 1 to 90; row 3, column 2 gets (111 + 22) % 90 + 1 = 44.
        for (int row = 1; row <= 12; ++row)
            for (int col = 1; col <= 5; ++col)
                c.SetCellNumber(row, col, (row * 37 + col * 11) % 90 + 1);
        c.setControlProperty(-504, 1);
        for (const auto &[row, col] : {std::pair{3, 2}, std::pair{7, 4}}) {
            c.SelectCells(row, col, row, col);
            c.setSelectionFill(CellFill{2, 0x00FFFF, 0xFFFFFF});
        }
        c.SelectCells(5, 3, 5, 3);
        c.setCellMarkColour(255);
        c.setCellMarkShown(true);
    }
    // The fill is read from the selection, which is now the unmarked cell 5, 3; selecting 3, 2
    // again must bring back pattern 2.
    EXPECT_EQ(c.selectionFill().pattern, 0);
    c.SelectCells(3, 2, 3, 2);
    EXPECT_EQ(c.selectionFill().pattern, 2);
    c.SelectCells(5, 3, 5, 3);
    EXPECT_EQ(widget.view()->model()->rowCount(), 16384);
    EXPECT_EQ(widget.view()->model()->headerData(0, Qt::Horizontal).toString(),
              toQString("支払意思額回答"));

    const QString keep = screenshotFolder();
    if (keep.isEmpty())
        return;
    widget.show();
    QTest::qWait(100);
    widget.grab().save(keep + QStringLiteral("/input_style_sheet.png"));
}
