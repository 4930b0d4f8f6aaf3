/*
 * Checks the parser of the pop-up help texts and the help folder in the source tree against the id
 * tables of the program. Topic ids must lead to a page file and pop-up ids to a text in
 * cshelp.txt. Links between the pages must stay inside the folder. The folder tests read the real
 * files, so a new id without its page or text fails here.
 */
#include "app/core/HelpRouting.h"
#include "app/core/HelpTexts.h"
#include "res/DialogIds.h"
#include "res/HelpIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path Shipped = std::filesystem::path(BXR_SOURCE_DIR) / "res/help/pages";

// Binary mode keeps the line ends as they are in the file, so the parser meets carriage returns
// itself. A file that cannot be opened gives an empty string.
std::string readAll(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A damaged entry is dropped alone and its neighbours survive: abc is no number, 200 has no text
// and 300 holds a character outside code page 932. The second entry for 100 replaces the first one
// whole, and the last entry needs no line end.
TEST(HelpTexts, EntriesAndTheirDamage)
{
    const std::string file = u8"ignored before the first entry\n"
                             u8".topic 100\n"
                             u8"\n"
                             u8"一行目\r\n"
                             u8"  二行目  \n"
                             u8"\n"
                             u8".topic 0x10064\n"
                             u8"十六進\n"
                             u8".topic abc\n"
                             u8"読めない番号\n"
                             u8".topic 200\n"
                             u8"\n"
                             u8".topic 300\n"
                             u8"\xc3\xa9 holds no code page 932\n"
                             u8".topic 100\n"
                             u8"後の方\n"
                             u8".topic 400\n"
                             u8"最後";
    const std::map<unsigned, std::string> texts = ParseHelpTexts(file);
    const std::map<unsigned, std::string> expected{
        {100, "後の方"}, {0x10064, "十六進"}, {400, "最後"}};
    EXPECT_EQ(texts, expected);
    // Blank lines around a text are cut off, those inside it stay.
    EXPECT_EQ(ParseHelpTexts(".topic 7\nA\n\n\nB\n\n").at(7), "A\n\n\nB");
}

// The name holds the id as eight upper-case hexadecimal digits with leading zeros: 136 is 0x88 and
// 1018 is 0x3FA, which gives 008803FA.
TEST(HelpTexts, PageNames)
{
    EXPECT_EQ(HelpTopicFileName((136u << 16) | 1018), "topic_008803FA.html");
    EXPECT_EQ(HelpTopicFileName(0x20000 + 165), "topic_000200A5.html");
    EXPECT_EQ(HelpTopicFileName(0), "topic_00000000.html");
}

TEST(HelpFiles, EveryIdFindsItsPageOrText)
{
    // A wrong source path stops the test here instead of reporting each page as absent.
    ASSERT_TRUE(std::filesystem::is_directory(Shipped));
    EXPECT_TRUE(std::filesystem::exists(Shipped / DefaultHelpPage));
    for (unsigned id : HelpTopicIds())
        EXPECT_TRUE(std::filesystem::exists(Shipped / HelpTopicFileName(id))) << std::hex << id;

    const std::map<unsigned, std::string> texts = ParseHelpTexts(readAll(Shipped / "cshelp.txt"));
    for (unsigned id : HelpPopupIds()) {
        const auto it = texts.find(id);
        // This has to end the test, since the next line reads through the iterator.
        ASSERT_NE(it, texts.end()) << std::hex << id;
        EXPECT_FALSE(it->second.empty()) << std::hex << id;
    }
    // Each listed id was found above, so a larger number of texts means entries that no id leads
    // to.
    EXPECT_EQ(texts.size(), HelpPopupIds().size()) << "texts for ids outside the table";

    // A screen's own page (F1 without a listed control) and every dialog's Help button page.
    for (unsigned screen : {IddFundamentalDataView1, IddFundamentalDataView2, IddWtpFreeView,
                            IddWtpCardView, IddWtpSingleView, IddWtpDoubleView, IddAttributeView,
                            IddPopulationView, IddInputView, 143u})
        EXPECT_TRUE(std::filesystem::exists(Shipped / HelpTopicFileName(screen))) << screen;
    // Pages of dialogs are named after 0x20000 plus the dialog id, those of screens after the bare
    // id.
    for (unsigned dialog :
         {IddSetup, IddDataSetExport, IddDataSetMerge, IddGraphView, IddCalcPrint, IddLogistic,
          IddChi2Test, IddCompareDataset, IddSortRecord, IddOptionOls})
        EXPECT_TRUE(std::filesystem::exists(Shipped / HelpTopicFileName(0x20000 + dialog)))
            << dialog;
}

TEST(HelpFiles, PagesLinkOnlyWithinTheFolder)
{
    for (const auto &entry : std::filesystem::directory_iterator(Shipped)) {
        if (entry.path().extension() != ".html")
            continue;
        const std::string page = readAll(entry.path());
        std::size_t pos = 0;
        // Each target up to its closing quote is taken as a file name, so a web address or a name
        // with a # part would fail.
        while ((pos = page.find("href=\"", pos)) != std::string::npos) {
            // Moves past the six characters of the match; without this the search would find the
            // same link forever.
            pos += 6;
            const std::string target = page.substr(pos, page.find('"', pos) - pos);
            EXPECT_TRUE(std::filesystem::exists(Shipped / target))
                << entry.path().filename() << " -> " << target;
        }
    }
}

} // namespace
