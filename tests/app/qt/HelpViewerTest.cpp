// The help service over the shipped help folder (copied beside the test programs): topic pages
// in the help window, pop-up texts at the control, the first page, and no help at all.

#include "app/HelpViewer.h"

#include "common/AppServices.h"
#include "platform/qt/QtText.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Describes the control that help is asked for. left and bottom are its lower left corner, where a
// pop-up is to appear.
HelpRecord at(int controlId, int left, int bottom)
{
    HelpRecord r;
    r.isWindow = true;
    r.controlId = controlId;
    r.left = left;
    r.bottom = bottom;
    return r;
}

TEST(HelpViewer, TopicsOpenTheirPagesPopupsShowTheirTexts)
{
    QtHelpService help;
    ASSERT_EQ(help.folder(), GetProgramFolder() + "/help");
    // Counts the calls of the cancel-mode callback, compared with the number of requests at the
    // end of the test.
    int cancels = 0;
    help.setCancelMode([&cancels] { ++cancels; });

    // The page name is the context number in eight hex digits: 136 is 0x88 and 1018 is 0x3FA,
    // which gives topic_008803FA.html.
    help.winHelp((136u << 16) | 1018, HELP_CONTEXT, at(1018, 10, 20));
    ASSERT_NE(help.helpWindow(), nullptr);
    EXPECT_TRUE(help.helpWindow()->isVisible());
    EXPECT_EQ(help.shownPage(), QStringLiteral("topic_008803FA.html"));
    EXPECT_TRUE(help.browser()->toPlainText().contains(toQString("調査方法")));
    saveScreenShot(*help.helpWindow(), "help_topic");

    help.winHelp(0, HELP_FINDER, HelpRecord());
    EXPECT_EQ(help.shownPage(), QStringLiteral("index.html"));
    help.winHelp(0x20080, HELP_CONTEXT, HelpRecord());
    EXPECT_EQ(help.shownPage(), QStringLiteral("index.html"));
    // 165 is 0xA5, so the context is 0x200A5, padded with zeros to 000200A5 in the page name.
    help.winHelp(0x20000 + 165, HELP_CONTEXT, HelpRecord());
    EXPECT_EQ(help.shownPage(), QStringLiteral("topic_000200A5.html"));
    // A topic without a page of its own opens the first page.
    help.winHelp(0x20000 + 999, HELP_CONTEXT, HelpRecord());
    EXPECT_EQ(help.shownPage(), QStringLiteral("index.html"));

    help.winHelp((165u << 16) | 1415, HELP_CONTEXTPOPUP, at(1415, 40, 70));
    ASSERT_NE(help.popup(), nullptr);
    EXPECT_TRUE(help.popup()->isVisible());
    // The offscreen platform may shift a window by its frame margins.
    EXPECT_LE((help.popup()->frameGeometry().topLeft() - QPoint(40, 70)).manhattanLength(), 4);
    EXPECT_EQ(help.popupText(),
              "チェックすると、統計を選んだときにデータセットの検査を行わずに分析を始めます。");
    saveScreenShot(*help.popup(), "help_popup");
    // The next request closes the pop-up; OK and Cancel show nothing.
    help.winHelp((165u << 16) | 1, HELP_CONTEXTPOPUP, at(1, 40, 70));
    // Pending events run first, so the check sees the state after the old pop-up has gone.
    QApplication::processEvents();
    EXPECT_EQ(help.popup(), nullptr);
    // One call for each of the seven winHelp requests above, including the last one, which shows
    // no text.
    EXPECT_EQ(cancels, 7);
}

// The folder is never created. Each of the three commands must give the same plain message, and no
// help window may be left behind.
TEST(HelpViewer, WithoutTheFolderEveryRequestSaysSo)
{
    TempFolder temp;
    QtHelpService help(temp.path() + "/no help here");
    ScriptedMessageService messages;
    for (unsigned command : {HELP_CONTEXT, HELP_FINDER, HELP_CONTEXTPOPUP}) {
        // Queued before the request, since the message comes up during the winHelp call.
        messages.expect(MessageKind::Plain, IDOK, "ヘルプの起動に失敗しました。");
        help.winHelp((136u << 16) | 1009, command, at(1009, 0, 0));
    }
    EXPECT_EQ(help.helpWindow(), nullptr);
}

TEST(HelpViewer, TheBrowserLoadsTheHelpFolderOnly)
{
    TempFolder temp;
    const QString folder = toQString(temp.path()) + QStringLiteral("/help");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile page(folder + QStringLiteral("/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>start</p>");
    // Closing flushes the text to disk before the browser reads the file.
    page.close();
    // This file really exists, so the empty results below come from the folder limit and not from
    // a missing file.
    QFile outside(toQString(temp.path()) + QStringLiteral("/secret.html"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<p>secret</p>");
    outside.close();

    LocalHelpBrowser browser(folder);
    const QUrl index = QUrl::fromLocalFile(folder + QStringLiteral("/index.html"));
    // The one load that must succeed; without it, a browser that refused everything would pass the
    // other checks.
    EXPECT_TRUE(browser.loadResource(QTextDocument::HtmlResource, index).isValid());
    EXPECT_FALSE(
        browser
            .loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("https://example.org/")))
            .isValid());
    EXPECT_FALSE(
        browser.loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(outside.fileName()))
            .isValid());
    // The path starts with the help folder's own text but leads to the file beside it, so
    // comparing the beginning of the path is not enough: the ".." has to be resolved first.
    EXPECT_FALSE(browser
                     .loadResource(QTextDocument::HtmlResource,
                                   QUrl::fromLocalFile(folder + QStringLiteral("/../secret.html")))
                     .isValid());
}

} // namespace
