// The right-check list: its hit test, toggling by mouse and space bar, drawing when disabled,
// and the item data and checks the entries carry.
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/DlgOls2.h"
#include "dialogs/RightCheckListBox.h"
#include "res/EstimationDialogControls.h"

#include <QImage>
#include <QSignalSpy>

namespace {

// Drives a CRightCheckListBox with synthetic mouse and key events, then reads back its checks, its
// selection and the pixels it paints. The fixture shows three entries with a 40 pixel check column
// at the right, and the geometry tests work out the check square from that width and the item
// height. The last two tests leave that list aside and open the least squares dialog, whose own
// list must keep checks and item data with their entries through deletes and moves. GoogleTest
// builds a new fixture for each test, so no check carries over.
class RightCheckList : public DialogTest
{
protected:
    void SetUp() override
    {
        // The tests repeat this 40 in their own geometry, so the numbers must change together.
        list.SetCheckColumnWidth(40);
        for (const char *text : {"性別", "年齢", "所得"})
            list.addItem(QString::fromUtf8(text));
        list.resize(220, 120);
        showActive(&list);
    }

    CRightCheckListBox list;
};

} // namespace

// The square is as wide as an entry is high and sits centred in the check column. With a height of
// 20 it starts 10 pixels into the column, and both x = left and x = left + 20 count as on it. A
// point beside the square still gives its row, while a point below the last entry gives -1.
TEST_F(RightCheckList, HitTestTakesBothEndsOfTheSquare)
{
    const QRect entry = list.visualItemRect(list.item(1));
    const int height = list.GetItemHeight();
    ASSERT_EQ(entry.height(), height);
    const int columnLeft = entry.left() + entry.width() - 40;
    const int left = columnLeft + (40 - height) / 2;
    const int y = entry.center().y();
    struct Case
    {
        const char *name;
        int x;
        int y;
        int row;
        bool onCheck;
    };
    const Case cases[] = {
        {"left end", left, y, 1, true},
        {"one pixel left of it", left - 1, y, 1, false},
        {"right end", left + height, y, 1, true},
        {"one pixel right of it", left + height + 1, y, 1, false},
        {"the text", entry.left() + 2, y, 1, false},
        {"first entry", left, list.visualItemRect(list.item(0)).center().y(), 0, true},
        {"below every entry", left, list.visualItemRect(list.item(2)).bottom() + 5, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected value, so the call must write the flag in each
        // case, even when it returns -1.
        bool onCheck = !c.onCheck;
        EXPECT_EQ(list.CheckFromPoint(c.x, c.y, &onCheck), c.row);
        EXPECT_EQ(onCheck, c.onCheck);
    }
}

TEST_F(RightCheckList, ClicksToggleOnlyOnTheSquare)
{
    // Attached before the first click, so it counts the double clicks of the whole test.
    const QSignalSpy doubleClicks(&list, &QListWidget::itemDoubleClicked);
    const QRect entry = list.visualItemRect(list.item(1));
    const QPoint square(list.CheckColumnRect(1).center().x(), entry.center().y());
    const QPoint text(entry.left() + 3, entry.center().y());

    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, text);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_TRUE(list.item(1)->isSelected());
    EXPECT_TRUE(list.hasFocus());

    // The click on the text left the entry selected. Clearing that lets the next check show that a
    // click on the square selects by itself.
    list.clearSelection();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, square);
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_TRUE(list.item(1)->isSelected());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, square);
    EXPECT_EQ(list.GetCheck(1), 0);

    // A double click on the square is two presses: toggled twice, and no double click of the
    // list (which would move the entry in the dialogs).
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, square);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(doubleClicks.count(), 0);
    // The same gesture on the text is reported once, which shows that the spy would have caught a
    // double click on the square.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, text);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(RightCheckList, SpaceTogglesTheFocusedEntry)
{
    list.setFocus();
    // The key acts on the current entry, so row 2 is made current first.
    list.setCurrentRow(2);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(list.GetCheck(2), 1);
    EXPECT_EQ(list.GetCheck(0) + list.GetCheck(1), 0);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(list.GetCheck(2), 0);
    // Other keys leave the checks alone.
    QTest::keyClick(&list, Qt::Key_Up);
    // Up moved the current entry from row 2 to row 1, where a stray toggle would show.
    EXPECT_EQ(list.GetCheck(1), 0);
}

// With three entries, -1 and 3 are the nearest indexes outside the list: writing there does
// nothing and reading gives 0. Any nonzero check is held as 1, so 7 reads back as 1.
TEST_F(RightCheckList, SetCheckIgnoresIndexesOutsideTheList)
{
    list.SetCheck(-1, 1);
    list.SetCheck(3, 1);
    list.SetCheck(0, 7);
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_EQ(list.GetCheck(-1), 0);
    EXPECT_EQ(list.GetCheck(3), 0);
}

namespace {

struct Shades
{
    int darkest = 255;
    bool allGrey = true;       // every pixel has R = G = B
    bool highlighted = false;  // a pixel of the highlight colour
};

// The right and bottom of a QRect are the last pixels inside it, hence the <= in both loops. Only
// red is compared for the darkest value, so that value describes a grey level only when allGrey
// holds as well. An empty rectangle leaves the starting values: 255, grey, not highlighted.
Shades shadesOf(const QImage &image, const QRect &rect, const QColor &highlight)
{
    Shades s;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            s.darkest = std::min(s.darkest, c.red());
            s.allGrey = s.allGrey && c.red() == c.green() && c.green() == c.blue();
            s.highlighted = s.highlighted || c == highlight;
        }
    }
    return s;
}

} // namespace

TEST_F(RightCheckList, DisabledListDrawsGreyTextsAndNoHighlight)
{
    // Antialiasing would blend the edges of the letters with the background. Without it the text
    // colour appears as exact pixels, which the comparison with 128 needs.
    QFont font = list.font();
    font.setStyleStrategy(QFont::NoAntialias);
    list.setFont(font);
    list.setCurrentRow(0);
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    const QRect entry = list.visualItemRect(list.item(0));
    // Leaves out the 40 pixel check column, so the square and its mark don't affect the shades.
    const QRect text(entry.left(), entry.top(), entry.width() - 40, entry.height());

    // The enabled picture comes first as a control: it shows that the highlight can be found, so
    // its absence afterwards means something.
    const Shades enabled = shadesOf(list.viewport()->grab().toImage(), text, highlight);
    EXPECT_TRUE(enabled.highlighted);

    list.setEnabled(false);
    const Shades disabled = shadesOf(list.viewport()->grab().toImage(), text, highlight);
    EXPECT_FALSE(disabled.highlighted);
    EXPECT_TRUE(disabled.allGrey);
    // The text is there, in RGB(128, 128, 128) and nothing darker.
    EXPECT_EQ(disabled.darkest, 128);
}

// The list inside its dialog, through the dialogs' list verbs.
TEST_F(RightCheckList, EntriesKeepTheirItemDataAndChecks)
{
    // Declared before the dialog that is built on it, and so destroyed after it.
    CBXRCalc calc;
    makeDataSet(calc, CBXRCalc::WtpSingle, {"性別", "年齢", "所得", "職業"});
    auto dialog = openDialog<CDlgOls2>(Ols2Settings(&calc));
    CDlgOls2 &d = *dialog;
    const int id = IdcOls2::ExplanatoryList;
    auto *box = d.Item<CRightCheckListBox>(id);
    ASSERT_NE(box, nullptr);

    // Data never set reads 0.
    d.ListAddString(id, "甲");
    EXPECT_EQ(d.ListGetItemData(id, 0), 0);
    d.ListResetContent(id);

    for (int i = 0; i < 4; ++i) {
        d.ListAddString(id, "項目" + std::to_string(i));
        // Gives the rows the data 10, 20, 30 and 40, so each value tells which entry it came from.
        d.ListSetItemData(id, i, 10 * (i + 1));
    }
    box->SetCheck(1, 1);
    box->SetCheck(3, 1);
    // Deleting row 1 takes its check and its 20 with it. Old row 3 becomes row 2 and brings its
    // check along, and index 3 now lies past the end and reads 0.
    d.ListDeleteString(id, 1);
    EXPECT_EQ(listData(d, id), (std::vector<long long>{10, 30, 40}));
    EXPECT_EQ(box->GetCheck(0), 0);
    EXPECT_EQ(box->GetCheck(1), 0);
    EXPECT_EQ(box->GetCheck(2), 1);
    EXPECT_EQ(box->GetCheck(3), 0);
}

TEST_F(RightCheckList, AnEntryMovedOutAndBackComesBackUnchecked)
{
    CBXRCalc calc;
    makeDataSet(calc, CBXRCalc::WtpSingle, {"性別", "年齢"});
    auto dialog = openDialog<CDlgOls2>(Ols2Settings(&calc));
    CDlgOls2 &d = *dialog;
    auto *attributes = d.Item<QListWidget>(IdcOls2::AttributeList);
    auto *explanatory = d.Item<CRightCheckListBox>(IdcOls2::ExplanatoryList);
    clickEntry(attributes, 2);
    clickControl(d, IdcOls2::ToExplanatory);
    ASSERT_EQ(listTexts(d, IdcOls2::ExplanatoryList), std::vector<std::string>{"性別"});
    explanatory->SetCheck(0, 1);
    clickEntry(explanatory, 0);
    clickControl(d, IdcOls2::BackFromExplanatory);
    // The entry has returned to its old place, so row 2 picks it again.
    clickEntry(attributes, 2);
    clickControl(d, IdcOls2::ToExplanatory);
    EXPECT_EQ(explanatory->GetCheck(0), 0);
}
