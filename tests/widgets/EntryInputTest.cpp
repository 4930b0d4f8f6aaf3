#include "tests/widgets/GalleryDialog.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "platform/qt/QtText.h"
#include "tests/support/ScriptedMessageService.h"
#include "widgets/ComboBoxPlus.h"
#include "widgets/ConditionEdit.h"
#include "widgets/EditPlus.h"
#include "widgets/MultiLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

namespace {

QString q(const char *cp932)
{
    return toQString(cp932);
}

class EntryInput : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog = std::make_unique<GalleryDialog>();
        dialog->OnInitDialog();
        showActive(dialog.get());
    }

    void paste(QWidget *w, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(w, QKeySequence::Paste);
    }

    ScriptedMessageService messages;
    std::unique_ptr<GalleryDialog> dialog;
};

} // namespace

TEST_F(EntryInput, TextLimitCountsCodePage932BytesAndBindsOnlyTheUser)
{
    CConditionEdit *box = dialog->ui.id2004; // limit 10 bytes
    struct Case
    {
        const char *name;
        std::function<void()> enter;
        const char *expected;
    };
    const Case cases[] = {
        {"typed", [&] { typeText(box, q("あいうえおか")); }, "あいうえお"},
        {"committed", [&] { commitText(box, q("あいうえおか")); }, "あいうえお"},
        {"pasted, cut at a character", [&] { paste(box, q("あいうえおかき")); }, "あいうえお"},
        {"odd room: a double-byte character does not half fit",
         [&] {
             typeText(box, QStringLiteral("abc"));
             paste(box, q("あいうえお"));
         },
         "abcあいう"},
        {"half-width katakana is one byte", [&] { typeText(box, q("ｱｲｳｴｵｶｷｸｹｺｻ")); }, "ｱｲｳｴｵｶｷｸｹｺ"},
        {"a paste takes its first line", [&] { paste(box, q("あい\nうえ")); }, "あい"},
        {"an emoji is refused when typed",
         [&] {
             typeText(box, QString::fromUtf8("a\xF0\x9F\x98\x80"
                                             "b"));
         },
         "ab"},
        {"a paste holding an emoji is refused whole",
         [&] { paste(box, QString::fromUtf8("x\xF0\x9F\x98\x80")); }, ""},
        {"a character code page 932 lacks is refused",
         [&] {
             commitText(box, QString::fromUtf8("\xE2\x82\xAC"
                                               "1"));
         },
         "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box->setText(QString());
        c.enter();
        EXPECT_EQ(box->GetText(), c.expected);
    }

    // Text the program sets is never cut; the user cannot add to it.
    box->SetText("あいうえおかきくけこ");
    EXPECT_EQ(box->GetText(), "あいうえおかきくけこ");
    box->end(false);
    typeText(box, QStringLiteral("z"));
    EXPECT_EQ(box->GetText(), "あいうえおかきくけこ");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->GetText(), "あいうえおかきくけ");

    // The limited combo box and the plain edit follow the same rules.
    CComboBoxPlus *combo = dialog->ui.id2015; // limit 20
    combo->setEditText(QString());
    typeText(combo, q("あいうえおかきくけこさ"));
    EXPECT_EQ(combo->currentText(), q("あいうえおかきくけこ"));
    combo->setEditText(QString());
    paste(combo->lineEdit(), q("ｱｲｳｴｵｶｷｸｹｺあいうえおか"));
    EXPECT_EQ(combo->currentText(), q("ｱｲｳｴｵｶｷｸｹｺあいうえお"));
    CMultiLineEdit *lines = dialog->ui.id2022; // limit 10, a line break counts 2
    typeText(lines, q("あいう"));
    QTest::keyClick(lines, Qt::Key_Return);
    typeText(lines, q("えお"));
    EXPECT_EQ(lines->GetWindowText(), "あいう\r\nえ");
    lines->clear();
    QGuiApplication::clipboard()->setText(q("ab\nあいうえお"));
    lines->paste();
    EXPECT_EQ(dialog->GetDlgItemText(2022), "ab\r\nあいう");
    lines->clear();
    commitText(lines, QString::fromUtf8("\xF0\x9F\x98\x80") + q("a"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("b\xF0\x9F\x98\x80"));
    lines->paste();
    EXPECT_EQ(lines->GetWindowText(), "a");
    lines->SetWindowText("とても長いテキストは切られない");
    EXPECT_EQ(dialog->GetDlgItemText(2022), "とても長いテキストは切られない");
    CEditPlus *memo = dialog->ui.id2005; // limit 20
    typeText(memo, QString::fromUtf8("\xF0\x9F\x98\x80") + q("メモ"));
    EXPECT_EQ(memo->GetWindowText(), "メモ");
}

TEST_F(EntryInput, KeystrokeRulesByMode)
{
    std::vector<std::string> reported;
    CConditionEdit *count = dialog->ui.id2001;  // integer 1 .. 60
    CConditionEdit *amount = dialog->ui.id2003; // real, 2 decimals
    for (CConditionEdit *box : {count, amount})
        box->SetErrorHandler([&](CConditionEdit &, const std::string &m) {
            if (!m.empty())
                reported.push_back(m);
        });
    count->setText(QString());
    typeText(count, QStringLiteral("-4a2"));
    EXPECT_EQ(count->GetText(), "42");
    amount->setText(QString());
    typeText(amount, QStringLiteral("1.5-67"));
    EXPECT_EQ(amount->GetText(), "1.56");
    // The third decimal digit is refused with the decimal message, which does not beep.
    EXPECT_EQ(reported, std::vector<std::string>{"小数点以下は 2 桁までです。"});
    EXPECT_EQ(messages.beeps(), 0);
    // A paste is not filtered by the keystroke rules; validation catches it.
    count->setText(QString());
    paste(count, QStringLiteral("x7"));
    EXPECT_EQ(count->GetText(), "x7");
    EXPECT_FALSE(count->CanPaste());
    EXPECT_EQ(messages.beeps(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    EXPECT_TRUE(count->CanPaste());
}

TEST_F(EntryInput, LimitedComboSurvivesLosingAndRegainingItsEditLine)
{
    CComboBoxPlus *combo = dialog->ui.id2015;
    combo->setEditable(false);
    typeText(combo, QStringLiteral("x"));
    combo->setEditable(true);
    combo->setEditText(QString());
    typeText(combo, q("あいうえおかきくけこさ"));
    EXPECT_EQ(combo->currentText(), q("あいうえおかきくけこ"));
}
