/*
 * Drives the exclusion dialog and its code windows with simulated keys, clicks and direct text
 * writes, then checks texts, focus, beeps and the condition left behind. The tests share a fixture
 * whose data set has one quantity attribute and one choice attribute, and most of them open a
 * modeless dialog on one of the two, so it can still be inspected after OK has closed it. The last
 * test goes through EditExcludeCondition with a dialog service installed; there the dialog is
 * modal, so the user's steps have to be queued before the call that blocks.
 */
#include "tests/dialogs/ReportDialogTestSupport.h"

#include "dialogs/DlgReferCodes.h"
#include "dialogs/DlgSelectExcept.h"
#include "dialogs/ReportDialogs.h"
#include "platform/qt/QtServices.h"
#include "res/ReportDialogControls.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/SurveyBuilder.h"
#include "widgets/ConditionEdit.h"
#include "widgets/ListCtrl.h"
#include "widgets/MultiLineEdit.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QPointer>
#include <QTextCursor>

#include <memory>

// The exclusion dialog (140) and its code windows (141), offscreen: the list filter as the user
// types and pastes, the bounds and their kinds, OK's refusals in the status line, the code
// windows, and the dialog run through the registered service on a copy of the condition.

namespace {

namespace Id = IdcSelectExcept;

// The kind constants double as combo indexes: the tests compare this one with ComboGetCurSel and
// pass 0, 1 and 2 to chooseCombo.
constexpr int Unset = ExcludeCondition::NotSet;

class ExclusionDialog : public testing::Test
{
protected:
    // The values matter to the refusal cases. The amounts run from 1 to 6, so a lower bound of 0
    // 以上 covers each record, and the choices have the codes 1 to 5, so neither 7 nor 2.5 is an
    // item.
    ExclusionDialog()
    {
        m_calc.Reset();
        m_amount = AddTestAttribute(m_calc, "金額", CPersonalAttribute::Quantity,
                                    {{"金額", 0}, {"不明", 999}}, {1, 2, 3, 4, 5, 6});
        m_choice = AddTestAttribute(m_calc, "評価", CPersonalAttribute::QualityChoices,
                                    {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}},
                                    {1, 2, 3, 4, 5, 1});
    }

    std::unique_ptr<CDlgSelectExcept> open(int attribute, const ExcludeCondition &stored = {})
    {
        auto dialog = std::make_unique<CDlgSelectExcept>();
        // The dialog derives from its settings, so the cast assigns just that base part. It is
        // done before the dialog is shown, so that the controls start from these settings. They
        // hold a pointer to m_calc, which outlives the dialog because dialogs are locals of the
        // test bodies.
        static_cast<SelectExceptSettings &>(*dialog)
            = SelectExceptSettings(&m_calc, attribute, stored);
        showModeless(*dialog);
        return dialog;
    }

    static CMultiLineEdit *listEdit(CDlgSelectExcept &d)
    {
        return d.Item<CMultiLineEdit>(Id::ValueList);
    }

    static QString listText(CDlgSelectExcept &d) { return listEdit(d)->toPlainText(); }

    // The beep count runs on through a test, so checks inside a loop compare it with a count taken
    // just before the click.
    ScriptedMessageService m_messages;
    CBXRCalc m_calc;
    int m_amount = -1;
    int m_choice = -1;
};

} // namespace

TEST_F(ExclusionDialog, ListFilterUndoesTheChangeThatBreaksIt)
{
    auto d = open(m_amount);
    CMultiLineEdit *edit = listEdit(*d);
    // Puts a text in the status line, so that the check for an empty one after the loop proves
    // that editing cleared it.
    d->SetStatusText("前の表示");
    // Anchor and caret are cursor positions, and the text between them is selected. In the last
    // case 2 and 0 select "12" backwards; typing 7 replaces both digits and leaves the caret at 1.
    // In the case before it the letter is refused, and the selection 0 to 2 comes back along with
    // the text.
    struct Case
    {
        const char *name;
        const char *start;
        int anchor, caret;
        const char *typed;
        const char *text;
        int anchorAfter, caretAfter;
    };
    // Whether a minus is kept depends on its place. After "1,2," it opens a new entry and stays,
    // while after "3" it would stand behind a digit and is undone.
    const Case cases[] = {
        {"a comma after 1,2", "1,2", 3, 3, ",", "1,2,", 4, 4},
        {"a second comma undone", "1,2,", 4, 4, ",", "1,2,", 4, 4},
        {"an entry -3", "1,2,", 4, 4, "-3", "1,2,-3", 6, 6},
        {"3- undone at the minus", "3", 1, 1, "-", "3", 1, 1},
        {"1.5.2 undone at the second point", "1.5", 3, 3, ".", "1.5", 3, 3},
        {"a minus inside an entry", "12", 1, 1, "-", "12", 1, 1},
        {"a letter over a selection", "12", 0, 2, "x", "12", 0, 2},
        {"a digit over a selection", "12", 2, 0, "7", "7", 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->setFocus();
        edit->setPlainText(q(c.start));
        // The cursor is set after setPlainText, because that call replaces the document and resets
        // the cursor.
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(c.anchor);
        cursor.setPosition(c.caret, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        typeText(edit, q(c.typed));
        EXPECT_EQ(listText(*d), q(c.text));
        EXPECT_EQ(edit->textCursor().anchor(), c.anchorAfter);
        EXPECT_EQ(edit->textCursor().position(), c.caretAfter);
        // The dialog's own listText follows the edit after each change, undone ones included,
        // without waiting for OK.
        EXPECT_EQ(d->listText, c.text);
    }
    // Any change empties the status line.
    EXPECT_EQ(d->GetDlgItemText(Id::StatusLine), "");
    // A paste that breaks the list goes as a whole.
    edit->setPlainText(q("1"));
    edit->moveCursor(QTextCursor::End);
    // Pasted behind "1" this would give "1,,2", which has an empty entry. None of it is kept, not
    // even the first comma, which would have been accepted if typed alone.
    QGuiApplication::clipboard()->setText(QStringLiteral(",,2"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(listText(*d), q("1"));
    // The accepted paste also shows that the undo put the caret back at the end: at position 0 the
    // same text would have gone in front of the 1.
    QGuiApplication::clipboard()->setText(QStringLiteral(",2,3"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(listText(*d), q("1,2,3"));
}

TEST_F(ExclusionDialog, EnterInTheListPressesOk)
{
    ExcludeCondition stored;
    stored.listText = "1";
    auto d = open(m_amount, stored);
    listEdit(*d)->setFocus();
    listEdit(*d)->moveCursor(QTextCursor::End);
    typeText(listEdit(*d), QStringLiteral(",2"));
    // Return has to reach OK and not the multi-line edit, where it would add a line break to the
    // list. The text is compared again afterwards for that reason.
    QTest::keyClick(listEdit(*d), Qt::Key_Return);
    EXPECT_EQ(listText(*d), q("1,2"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), IDOK);
    EXPECT_EQ(d->condition.listText, "1,2");
}

TEST_F(ExclusionDialog, KindsEmptyAndFillTheirBounds)
{
    ExcludeCondition stored;
    stored.upperText = "5";
    stored.upperKind = ExcludeCondition::UpperInclusive;
    auto d = open(m_amount, stored);
    // A bound of kind 設定せず starts empty and disabled.
    EXPECT_EQ(enabledIds(*d, {Id::LowerBound, Id::UpperBound}), std::vector<int>{Id::UpperBound});
    EXPECT_EQ(d->GetDlgItemText(Id::LowerBound), "");
    EXPECT_EQ(d->GetDlgItemText(Id::UpperBound), "5");
    // No lower bound is stored, so choosing a kind enables the edit and fills it with 0.
    chooseCombo(*d, Id::LowerKind, 1);
    EXPECT_TRUE(d->IsDlgItemEnabled(Id::LowerBound));
    EXPECT_EQ(d->GetDlgItemText(Id::LowerBound), "0");
    // Index 2 is 設定せず. The edit is emptied and disabled, but the stored 5 is not lost: it returns
    // when another kind is chosen below.
    chooseCombo(*d, Id::UpperKind, 2);
    EXPECT_FALSE(d->IsDlgItemEnabled(Id::UpperBound));
    EXPECT_EQ(d->GetDlgItemText(Id::UpperBound), "");
    // Back again: the stored bound.
    chooseCombo(*d, Id::UpperKind, 1);
    EXPECT_EQ(d->GetDlgItemText(Id::UpperBound), "5");
    // A bound left empty becomes 設定せず.
    d->GotoDlgCtrl(Id::LowerBound);
    d->Item<CConditionEdit>(Id::LowerBound)->clear();
    // Tab makes the edit lose the focus, and that is when an empty bound switches its kind.
    QTest::keyClick(d->GetDlgItem(Id::LowerBound), Qt::Key_Tab);
    EXPECT_EQ(d->ComboGetCurSel(Id::LowerKind), Unset);
    EXPECT_FALSE(d->IsDlgItemEnabled(Id::LowerBound));
    // Cleared and Enter pressed, the focus never leaving: stored as 設定せず too.
    d->GotoDlgCtrl(Id::UpperBound);
    d->Item<CConditionEdit>(Id::UpperBound)->clear();
    // Return leaves the focus where it is, so the switch made on leaving an edit can't be relied
    // on here; OK has to treat the empty bound as not set by itself.
    QTest::keyClick(d->GetDlgItem(Id::UpperBound), Qt::Key_Return);
    EXPECT_EQ(d->result(), IDOK);
    EXPECT_EQ(d->condition.upperKind, Unset);
    EXPECT_EQ(d->condition.lowerKind, Unset);
    EXPECT_EQ(d->condition.upperText, "");
}

TEST_F(ExclusionDialog, RefusalsGoToTheStatusLineWithABeep)
{
    struct Case
    {
        const char *name;
        int attribute;
        const char *list;
        const char *lower;
        int lowerKind;
        const char *upper;
        int upperKind;
        std::string message;
        int focus;
    };
    // Kind 0 includes the bound and kind 1 excludes it. No number is at least 10 and at most 5,
    // nor above 5 and at most 5, so both ranges are empty. The last case is a valid range, refused
    // because the amounts 1 to 6 are all at least 0 and no record would be left.
    const Case cases[] = {
        {"not an item", m_choice, "1,7", "", Unset, "", Unset, NotAnItemMessage(7), Id::ValueList},
        {"not whole", m_choice, "2.5", "", Unset, "", Unset,
         "入力された数値2.500000は選択肢にありません。入力しなおしてください。", Id::ValueList},
        {"10 以上 5 以下", m_amount, "", "10", 0, "5", 0, "範囲の設定が間違っています。",
         Id::LowerBound},
        {"5 より大きく 5 以下", m_amount, "", "5", 1, "5", 0, "範囲の設定が間違っています。",
         Id::LowerBound},
        {"0 以上 leaves nothing", m_amount, "", "0", 0, "", Unset,
         "全てのレコードが除外されます。入力した条件を確認してください。", Id::LowerBound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open(c.attribute);
        d->SetDlgItemText(Id::ValueList, c.list);
        // The kinds are chosen before the bounds are written, because choosing a kind rewrites its
        // edit: it fills in a bound or empties it, and would overwrite the text of the case.
        chooseCombo(*d, Id::LowerKind, c.lowerKind);
        chooseCombo(*d, Id::UpperKind, c.upperKind);
        d->SetDlgItemText(Id::LowerBound, c.lower);
        d->SetDlgItemText(Id::UpperBound, c.upper);
        const int beeps = m_messages.beeps();
        clickId(*d, Id::Ok);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->GetDlgItemText(Id::StatusLine), c.message);
        EXPECT_EQ(m_messages.beeps(), beeps + 1);
        EXPECT_EQ(d->GetFocusId(), c.focus);
        // The refused entry is selected as a whole, so the next key replaces it.
        if (c.focus == Id::ValueList) {
            EXPECT_EQ(listEdit(*d)->textCursor().selectedText(), q(c.list));
        } else {
            EXPECT_EQ(d->Item<CConditionEdit>(Id::LowerBound)->selectedText(), q(c.lower));
        }
        // A refused OK must not have written part of its input into the condition.
        EXPECT_EQ(d->condition.listText, "");
        EXPECT_EQ(d->condition.lowerKind, Unset);
    }
    // The bound edits' own refusals arrive in the status line.
    auto d = open(m_amount);
    // A bound that is not set is disabled, so a kind has to be chosen before the edit can take the
    // focus. A lone minus is no number, and Tab therefore leaves the focus in place.
    chooseCombo(*d, Id::LowerKind, 0);
    d->GotoDlgCtrl(Id::LowerBound);
    typeText(d->GetDlgItem(Id::LowerBound), QStringLiteral("-"));
    QTest::keyClick(d->GetDlgItem(Id::LowerBound), Qt::Key_Tab);
    EXPECT_EQ(d->GetFocusId(), Id::LowerBound);
    EXPECT_NE(d->GetDlgItemText(Id::StatusLine), "");
}

TEST_F(ExclusionDialog, CodeWindowsOnePerPressOwnedByTheDialog)
{
    auto d = open(m_amount);
    clickId(*d, Id::ReferCodes);
    clickId(*d, Id::ReferCodes);
    ASSERT_EQ(d->CodeWindows().size(), 2u);
    CDlgReferCodes *first = d->CodeWindows()[0];
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(d->CodeWindows()[1]->isVisible());
    EXPECT_EQ(first->GetDlgItemText(IdcReferCodes::AttributeName), "金額");
    auto *list = first->Item<CListCtrl>(IdcReferCodes::CodeList);
    ASSERT_EQ(list->GetColumnCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 0), "金額");
    // The first item of a quantity attribute stands for free input, so its code 0 is not shown;
    // the second shows its code with six decimals.
    EXPECT_EQ(list->GetItemText(0, 1), "任意の数値");
    EXPECT_EQ(list->GetItemText(1, 1), "999.000000");
    // Closing hides the window but keeps it in CodeWindows(), which the index 1 two lines below
    // relies on.
    clickId(*first, IdcReferCodes::Close);
    EXPECT_FALSE(first->isVisible());
    // QPointer turns null when its object is destroyed, so the check after reset() shows that the
    // dialog deleted a window that was still open.
    QPointer<CDlgReferCodes> second = d->CodeWindows()[1];
    d.reset();
    EXPECT_TRUE(second.isNull());

    // An attribute of kind QuantityChoices gets a third column for the quantity. The item {"多い",
    // 2.5, 7} shows as code "2.5" and quantity "7", without the padded decimals of the list above.
    CBXRCalc calc;
    calc.Reset();
    AddTestAttribute(calc, "回数", CPersonalAttribute::QuantityChoices,
                     {{"少ない", 1, 0.5}, {"多い", 2.5, 7}}, {1});
    CDlgReferCodes window(nullptr);
    window.Open(&calc, calc.GetAttribute(0));
    list = window.Item<CListCtrl>(IdcReferCodes::CodeList);
    ASSERT_EQ(list->GetColumnCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 2), "0.5");
    EXPECT_EQ(list->GetItemText(1, 1), "2.5");
    EXPECT_EQ(list->GetItemText(1, 2), "7");
}

// Through the registered dialog: a refused OK and Cancel leave the caller's condition, a
// successful OK writes it.
TEST_F(ExclusionDialog, RunsThroughTheServiceOnACopyOfTheCondition)
{
    QtDialogService service;
    RegisterReportDialogs(service);
    // The service is a local object, so the previous one is put back at the end of the test,
    // before this one goes out of scope.
    DialogService *previous = installDialogService(&service);
    // The conditions are indexed by attribute, one for each of the fixture's two.
    std::vector<ExcludeCondition> conditions(2);
    conditions[m_amount].listText = "1";
    // Queued first, because EditExcludeCondition does not return until its modal dialog has
    // closed.
    whenModal([](QWidget *modal) {
        auto *d = dynamic_cast<CDlgSelectExcept *>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetDlgItemText(Id::ValueList), "1");
        d->SetDlgItemText(Id::ValueList, "1,2");
        chooseCombo(*d, Id::LowerKind, 0);
        d->SetDlgItemText(Id::LowerBound, "0");
        // The bound 0 以上 would exclude all records, so OK is refused and the dialog stays open.
        // Cancel then has to end it, or the call would never return.
        clickId(*d, Id::Ok);
        ASSERT_TRUE(d->isVisible());
        clickId(*d, Id::Cancel);
    });
    EXPECT_FALSE(EditExcludeCondition(&m_calc, m_amount, &conditions));
    EXPECT_EQ(conditions[m_amount].listText, "1");
    EXPECT_EQ(conditions[m_amount].lowerKind, Unset);
    whenModal([](QWidget *modal) {
        auto *d = dynamic_cast<CDlgSelectExcept *>(modal);
        ASSERT_NE(d, nullptr);
        d->SetDlgItemText(Id::ValueList, "1,2");
        // Index 1 is the exclusive upper bound. With the list 1,2 and an upper bound below 3 the
        // amounts 3 to 6 remain, so this OK is accepted.
        chooseCombo(*d, Id::UpperKind, 1);
        d->SetDlgItemText(Id::UpperBound, "3");
        clickId(*d, Id::Ok);
    });
    EXPECT_TRUE(EditExcludeCondition(&m_calc, m_amount, &conditions));
    EXPECT_EQ(conditions[m_amount].listText, "1,2");
    EXPECT_EQ(conditions[m_amount].upperKind, ExcludeCondition::UpperExclusive);
    EXPECT_EQ(conditions[m_amount].upperText, "3");
    installDialogService(previous);
}
