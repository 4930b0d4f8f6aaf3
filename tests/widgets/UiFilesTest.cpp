/*
 * Builds and shows the forms listed by uiForms() and checks them against the control tables and
 * against their own layout. Control ids must be unique, match the object names and cover the
 * table's entries for that template. Visible widgets must then show their texts whole, in a font
 * that has the glyphs, and a label with a mnemonic must have a buddy. The helpers above the test
 * work on one widget or text and share no state.
 */
#include "tests/widgets/UiForms.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "res/ControlIds.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRawFont>
#include <QTabWidget>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Entry
{
    unsigned templateId;
    const char *name;
    int id;
};

// The macro turns each BXR_CONTROL line of the included tables into an Entry whose name reads
// dialog::name. It must be defined before the includes.
const Entry kControls[] = {
#define BXR_CONTROL(templateId, dialog, name, id) {templateId, #dialog "::" #name, id},
#include "res/ControlTable.inc"
#include "tests/widgets/GalleryControls.inc"
#undef BXR_CONTROL
};

std::string utf8(const QString &s)
{
    return s.toStdString();
}

// The text a label or button shows: "&&" is "&", a lone "&" marks the mnemonic.
QString shownText(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // Skips the "&" and takes the character after it, so "A&&B" gives "A&B" and "&OK" gives
        // "OK". An "&" at the very end is kept.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

// Steps over "&&" as a pair, so its second half is not taken for a marker: "A&&B" has no mnemonic,
// "A&&&B" has one. A trailing "&" marks nothing.
bool hasMnemonic(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&'))
                return true;
            ++i;
        }
    }
    return false;
}

// The walk starts at the parent and stops before top, so an item view itself is still checked
// while the widgets inside it are left out.
bool insideItemView(const QWidget *w, const QWidget *top)
{
    for (const QWidget *p = w->parentWidget(); p != nullptr && p != top; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(p) != nullptr)
            return true;
    }
    return false;
}

// Characters of `text` the widget's resolved font has no glyph for.
QString missingGlyphs(const QWidget *w, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(w->font());
    QString missing;
    // UCS-4 turns a surrogate pair into one character, which is then looked up whole.
    for (const uint c : text.toUcs4()) {
        // Spaces and control characters need no glyph. If the raw font is invalid, the other
        // characters count as missing.
        if (c > 0x20 && (!raw.isValid() || !raw.supportsCharacter(c)))
            missing += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    return missing;
}

// Visible texts of a widget, for the glyph check.
QStringList textsOf(const QWidget *w)
{
    QStringList texts;
    if (auto *label = qobject_cast<const QLabel *>(w))
        texts << shownText(label->text());
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        texts << shownText(button->text());
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        texts << shownText(group->title());
    else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    } else if (auto *tabs = qobject_cast<const QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << shownText(tabs->tabText(i));
    }
    return texts;
}

// Whether the widget shows its text whole.
bool textFits(const QWidget *w, std::string &why)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return true;
        if (label->wordWrap()) {
            // The reason is stored before the result is known, here and in the branches below, so
            // it has a meaning for the caller when the function returns false.
            why = "wrapped text taller than the label";
            return label->heightForWidth(label->contentsRect().width()) <= label->height();
        }
        const QFontMetrics fm(label->font());
        // Without word wrap the widest line decides, so the lines are measured one by one, without
        // the mnemonic marks.
        for (const QString &line : shownText(label->text()).split(QLatin1Char('\n'))) {
            if (fm.horizontalAdvance(line) > label->contentsRect().width()) {
                why = "line wider than the label: " + utf8(line);
                return false;
            }
        }
        return true;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return true;
        why = "button narrower than its text";
        // The size hint covers the style's margins as well as the text.
        return button->sizeHint().width() <= button->width();
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        why = "title wider than the group box";
        // The title must fit with 16 pixels to spare: a 100 pixel title needs a box at least 116
        // wide.
        return QFontMetrics(group->font()).horizontalAdvance(shownText(group->title())) + 16
               <= group->width();
    }
    return true;
}

} // namespace

TEST(UiFiles, EveryTemplateIsConsistent)
{
    std::map<unsigned, std::vector<const Entry *>> listed;
    for (const Entry &e : kControls)
        listed[e.templateId].push_back(&e);
    ASSERT_FALSE(uiForms().empty());
    for (const UiForm &form : uiForms()) {
        SCOPED_TRACE(form.path);
        std::unique_ptr<QWidget> top = form.create();
        ASSERT_NE(top, nullptr);
        // Showing the form activates its layouts, so the sizes measured below are those a user
        // would see.
        showActive(top.get());

        std::map<int, QWidget *> byId;
        for (QWidget *w : top->findChildren<QWidget *>()) {
            // Widgets without a "ctrlId" property are not controls of the template and need no
            // unique id.
            if (!w->property("ctrlId").isValid() || insideItemView(w, top.get()))
                continue;
            const int id = GetControlId(w);
            SCOPED_TRACE(id);
            // emplace keeps the first widget and returns false for a second one with the same id.
            EXPECT_TRUE(byId.emplace(id, w).second) << "id used twice";
            EXPECT_EQ(utf8(w->objectName()), "id" + std::to_string(id));
        }
        // A dialog template names its id as "templateId", a form screen as its own "ctrlId".
        bool ok = false;
        // A missing property converts with ok set to false, which leads to the second name below.
        unsigned templateId = top->property("templateId").toUInt(&ok);
        if (!ok)
            templateId = top->property("ctrlId").toUInt(&ok);
        EXPECT_TRUE(ok) << "the top widget carries no template id";
        // For a template absent from the tables operator[] creates an empty list, so this loop
        // checks nothing.
        for (const Entry *e : listed[templateId]) {
            SCOPED_TRACE(e->name);
            EXPECT_EQ(byId.count(e->id), 1u) << "control missing from the template";
        }
        for (QWidget *w : top->findChildren<QWidget *>()) {
            // isVisibleTo asks whether the widget would show with its form, so explicitly hidden
            // widgets and those on tab pages not in front are skipped.
            if (!w->isVisibleTo(top.get()) || insideItemView(w, top.get()))
                continue;
            SCOPED_TRACE(utf8(w->objectName()));
            std::string why;
            EXPECT_TRUE(textFits(w, why)) << why;
            for (const QString &text : textsOf(w)) {
                EXPECT_EQ(utf8(missingGlyphs(w, text)), "") << "in " << utf8(text);
            }
            if (auto *label = qobject_cast<QLabel *>(w);
                label != nullptr && hasMnemonic(label->text())) {
                EXPECT_NE(label->buddy(), nullptr) << "a mnemonic without a buddy";
            }
        }
    }
}
