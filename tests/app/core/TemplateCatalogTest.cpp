/*
 * Tests the template catalogue against real files in a temporary folder, from loading through
 * editing to saving. A catalogue joins a supplied list and a user list under one index, and the
 * boundary is the index where the changeable entries begin. Normal mode changes and saves the user
 * entries; maintenance mode loads the supplied file alone and makes all of it changeable. Tests
 * prepare the files, call Load(), edit, call Save(), and then read the bytes back. Questions and
 * warnings go to a scripted message service, so each expected message is registered before the
 * call that raises it.
 */
#include "app/core/TemplateCatalog.h"
#include "app/core/TemplateFile.h"
#include "common/BXRApp.h"
#include "res/StringTable.h"
#include "tests/app/core/TemplateFixture.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A program folder holding the supplied set and a configuration folder for the user files.
class TemplateCatalogTest : public ::testing::Test
{
protected:
    // Both supplied files are put in place but no user file is, so a test starts as a first run
    // unless it writes one. The assertion stops the test before anything is created when there is
    // no temporary folder.
    void SetUp() override
    {
        ASSERT_FALSE(m_temp.path().empty());
        fs::create_directories(m_temp.file("prog"));
        fs::create_directories(m_temp.file("config"));
        write(supplied(TemplateKind::Attribute), TemplateFixture::bytes("AtrTemp.dat"));
        write(supplied(TemplateKind::Population), TemplateFixture::bytes("PopTemp.dat"));
    }

    std::string supplied(TemplateKind kind) const
    {
        return m_temp.file(kind == TemplateKind::Attribute ? "prog/AtrTemp.dat"
                                                           : "prog/PopTemp.dat");
    }
    std::string user(TemplateKind kind) const
    {
        return m_temp.file(kind == TemplateKind::Attribute ? "config/AtrUser.dat"
                                                           : "config/PopUser.dat");
    }
    TemplateCatalog::Paths paths(TemplateKind kind) const { return {supplied(kind), user(kind)}; }

    // Binary mode keeps zero bytes and line ends as given. The stream is a temporary that closes
    // at the end of the statement, so the file is complete when the next line reads it.
    static void write(const std::string &path, const std::string &bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Putting a new file in the place of an old one changes the inode even when the bytes are
    // equal, so comparing inodes shows a rewrite that comparing contents would miss. 0 stands for
    // a missing file.
    static ino_t inode(const std::string &path)
    {
        struct stat st
        {
        };
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // The number is left unset because Take() assigns it; writeUserFile() sets its own. The
    // template and the attribute inside it get the same name.
    static std::unique_ptr<TemplateEntry> attributeTemplate(const std::string &name)
    {
        auto t = std::make_unique<CAtrTemplate>();
        t->SetName(name);
        t->GetAttribute().SetName(name);
        t->GetAttribute().SetKind(2);
        t->GetAttribute().AddItem("数値", 0, 0, 0);
        return t;
    }
    // A user file with templates of these names and numbers, written by our writer after the
    // golden tests have shown it writes the script's bytes.
    void writeUserFile(const std::vector<std::pair<std::string, int>> &entries)
    {
        TemplateList list;
        for (const auto &e : entries) {
            // The list owns the template once it is pushed, so the number is set through the list.
            list.push_back(attributeTemplate(e.first));
            list.back()->SetNumber(e.second);
        }
        write(user(TemplateKind::Attribute), WriteTemplateFile(list));
    }

    TempFolder m_temp;
    ScriptedMessageService m_messages;
};

} // namespace

TEST_F(TemplateCatalogTest, FirstRunListsTheSuppliedOnesAndTheTakenOneIsNumbered100)
{
    TemplateCatalog catalog(TemplateKind::Attribute, false, paths(TemplateKind::Attribute));
    catalog.Load();
    EXPECT_EQ(catalog.GetEntryCount(), 4);
    // With four supplied entries at indexes 0 to 3, the boundary of 4 is also where the first
    // taken template lands.
    EXPECT_EQ(catalog.GetBoundary(), 4);
    EXPECT_EQ(catalog.GetDisplayText(0), "0001 性別");
    EXPECT_EQ(catalog.GetLoadFailure(true), "");

    EXPECT_EQ(catalog.Take(attributeTemplate("所得")), 4);
    // User numbers start at 100 however few supplied entries there are, which keeps the two ranges
    // apart.
    EXPECT_EQ(catalog.GetEntry(4)->GetNumber(), 100);
    EXPECT_EQ(catalog.GetDisplayText(4), "0100 所得");
    EXPECT_TRUE(catalog.Save());

    const std::string bytes = read(user(TemplateKind::Attribute));
    ASSERT_GE(bytes.size(), 4u);
    // The file starts with the number of templates in four bytes, low byte first. The explicit
    // length is needed because the literal would otherwise end at its first zero byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    TemplateList back;
    std::string failure;
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Attribute, bytes, back, failure));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->GetNumber(), 100);
    EXPECT_EQ(back[0]->GetName(), "所得");
    // The supplied file is never written in normal mode.
    EXPECT_EQ(read(supplied(TemplateKind::Attribute)), TemplateFixture::bytes("AtrTemp.dat"));
}

TEST_F(TemplateCatalogTest, MaintenanceEditsTheSuppliedFileAndLeavesTheUserFile)
{
    writeUserFile({{"ユーザー", 100}});
    const std::string userBytes = read(user(TemplateKind::Attribute));
    TemplateCatalog catalog(TemplateKind::Attribute, true, paths(TemplateKind::Attribute));
    catalog.Load();
    EXPECT_EQ(catalog.GetEntryCount(), 4);
    // The user file exists and is readable, but maintenance mode does not load it. With a boundary
    // of 0, even the first supplied entry can be renamed or deleted.
    EXPECT_TRUE(catalog.GetUser().empty());
    EXPECT_EQ(catalog.GetBoundary(), 0);
    EXPECT_EQ(catalog.Take(attributeTemplate("新規")), 4);
    // Maintenance continues the supplied numbers, 4 plus 1, instead of starting at 100.
    EXPECT_EQ(catalog.GetEntry(4)->GetNumber(), 5);
    EXPECT_TRUE(catalog.Rename(0, "性別（改）"));
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "0002 年齢（10歳階級） を削除しますか？");
    EXPECT_TRUE(catalog.Delete(1));
    EXPECT_TRUE(catalog.Save());

    TemplateList back;
    std::string failure;
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Attribute, read(supplied(TemplateKind::Attribute)),
                                 back, failure));
    // Four entries plus one taken and less one deleted leaves four. Deleting closes the gap in the
    // list but not in the numbers: the last entry is now at index 3 and still has number 5.
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0]->GetName(), "性別（改）");
    EXPECT_EQ(back[1]->GetName(), "世帯年収");
    EXPECT_EQ(back[3]->GetNumber(), 5);
    EXPECT_EQ(read(user(TemplateKind::Attribute)), userBytes);
}

TEST_F(TemplateCatalogTest, AnUnchangedRunWritesNothing)
{
    writeUserFile({{"甲", 100}, {"乙", 101}});
    const ino_t before = inode(user(TemplateKind::Attribute));
    TemplateCatalog catalog(TemplateKind::Attribute, false, paths(TemplateKind::Attribute));
    catalog.Load();
    // Moved down and back up: the same list as read.
    EXPECT_EQ(catalog.MoveDown(4), 5);
    EXPECT_EQ(catalog.MoveUp(5), 4);
    // Save() returns true when there is nothing to write, so true does not mean that a file was
    // written.
    EXPECT_TRUE(catalog.Save());
    EXPECT_EQ(inode(user(TemplateKind::Attribute)), before);

    // No user file and nothing taken: none is made.
    fs::remove(user(TemplateKind::Population));
    TemplateCatalog population(TemplateKind::Population, false, paths(TemplateKind::Population));
    population.Load();
    EXPECT_TRUE(population.Save());
    EXPECT_FALSE(fs::exists(user(TemplateKind::Population)));
}

TEST_F(TemplateCatalogTest, DeletingEveryUserTemplateIsKept)
{
    writeUserFile({{"甲", 100}, {"乙", 101}});
    TemplateCatalog catalog(TemplateKind::Attribute, false, paths(TemplateKind::Attribute));
    catalog.Load();
    ASSERT_EQ(catalog.GetEntryCount(), 6);
    // Supplied entries cannot be deleted in normal mode.
    EXPECT_FALSE(catalog.Delete(0));
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "0100 甲 を削除しますか？");
    m_messages.expect(MessageKind::YesNoDefaultNo, IDNO, "0101 乙 を削除しますか？");
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "0101 乙 を削除しますか？");
    // The same index is used three times on purpose. Deleting the entry at 4 moves the next one
    // into its place, the No answer leaves that one there, and the third call removes it.
    EXPECT_TRUE(catalog.Delete(4));
    EXPECT_FALSE(catalog.Delete(4));
    EXPECT_TRUE(catalog.Delete(4));
    EXPECT_TRUE(catalog.Save());
    // An emptied list is saved as a file with a count of zero; the file itself is not removed.
    EXPECT_EQ(read(user(TemplateKind::Attribute)), std::string(4, '\0'));
}

TEST_F(TemplateCatalogTest, AFailedWriteShowsTheWarning)
{
    struct Case
    {
        TemplateKind kind;
        const char *warning;
    };
    const Case cases[] = {
        {TemplateKind::Attribute, "個人属性テンプレートが保存できません。"},
        {TemplateKind::Population, "母集団情報テンプレートが保存できません。"},
    };
    // The configuration folder is a file: neither the folder nor the file can be made.
    write(m_temp.file("blocked"), "x");
    for (const Case &c : cases) {
        // The path runs through "blocked", which is an ordinary file, so a folder of that name
        // cannot be created.
        TemplateCatalog::Paths p{supplied(c.kind), m_temp.file("blocked/User.dat")};
        TemplateCatalog catalog(c.kind, false, p);
        catalog.Load();
        std::unique_ptr<TemplateEntry> t = TemplateEntry::Create(c.kind);
        t->SetName("x");
        catalog.Take(std::move(t));
        m_messages.expect(MessageKind::Warning, IDOK, c.warning);
        EXPECT_FALSE(catalog.Save());

        // A write that fails after the file was opened.
        TemplateCatalog failing(c.kind, false, paths(c.kind),
                                SafeFileWriter([](SafeFileWriter::Step s) {
                                    // The hook is asked at each step and returns an error number,
                                    // with 0 letting the step go on. Only the write fails here, as
                                    // on a full disk, so the steps before it run normally.
                                    return s == SafeFileWriter::Step::Write ? ENOSPC : 0;
                                }));
        failing.Load();
        t = TemplateEntry::Create(c.kind);
        failing.Take(std::move(t));
        m_messages.expect(MessageKind::Warning, IDOK, c.warning);
        EXPECT_FALSE(failing.Save());
        // A failed save must not leave a partly written file under the user file's name.
        EXPECT_FALSE(fs::exists(user(c.kind)));

        // A file without a place cannot be saved either.
        TemplateCatalog nowhere(c.kind, false, {supplied(c.kind), std::string()});
        nowhere.Load();
        nowhere.Take(TemplateEntry::Create(c.kind));
        m_messages.expect(MessageKind::Warning, IDOK, c.warning);
        EXPECT_FALSE(nowhere.Save());
    }
}

TEST_F(TemplateCatalogTest, MissingFilesAreSilentAndUnreadableOnesWarnOnce)
{
    fs::remove(supplied(TemplateKind::Attribute));
    TemplateCatalog missing(TemplateKind::Attribute, false, paths(TemplateKind::Attribute));
    // No message is scripted: files that do not exist are a normal state and give an empty
    // catalogue.
    missing.Load();
    EXPECT_EQ(missing.GetEntryCount(), 0);

    // A folder where the user file should be, and a damaged supplied file: one warning names both.
    write(supplied(TemplateKind::Attribute), std::string("\x02\x00\x00\x00", 4));
    fs::create_directories(user(TemplateKind::Attribute));
    // The two failures share one message, with the supplied path first and the user path second.
    m_messages.expect(MessageKind::Warning, IDOK,
                      LoadResString(IdsAtrTemplateUnreadable) + "\n"
                          + supplied(TemplateKind::Attribute) + "\n"
                          + user(TemplateKind::Attribute));
    TemplateCatalog unreadable(TemplateKind::Attribute, false, paths(TemplateKind::Attribute));
    unreadable.Load();
    EXPECT_EQ(unreadable.GetEntryCount(), 0);
    // The argument of GetLoadFailure() picks the file: false for the supplied one, true for the
    // user one. The supplied file announces two templates and then ends, so its failure text
    // speaks of the count.
    EXPECT_NE(unreadable.GetLoadFailure(false).find("template count"), std::string::npos);
    EXPECT_NE(unreadable.GetLoadFailure(true), "");
}

TEST_F(TemplateCatalogTest, EveryCutOfTheSuppliedFilesIsDamagedWithTheWarningAndAnEmptyList)
{
    for (TemplateKind kind : {TemplateKind::Attribute, TemplateKind::Population}) {
        const std::string file = TemplateFixture::bytes(
            kind == TemplateKind::Attribute ? "AtrTemp.dat" : "PopTemp.dat");
        const unsigned id
            = kind == TemplateKind::Attribute ? IdsAtrTemplateUnreadable : IdsPopTemplateUnreadable;
        // The lengths run from 0 to one byte short of the whole file. Length 0 matters too: an
        // empty file counts as damaged and warns, unlike a missing one.
        for (std::size_t length = 0; length < file.size(); ++length) {
            SCOPED_TRACE(length);
            write(user(kind), file.substr(0, length));
            TemplateList direct;
            std::string failure;
            // The direct read gives the reason that the catalogue must report for the same bytes
            // further down. An assertion is used so that the first cut wrongly accepted ends the
            // test.
            ASSERT_FALSE(ReadTemplateFile(kind, file.substr(0, length), direct, failure));
            m_messages.expect(MessageKind::Warning, IDOK, LoadResString(id) + "\n" + user(kind));
            TemplateCatalog catalog(kind, false, paths(kind));
            catalog.Load();
            EXPECT_TRUE(catalog.GetUser().empty());
            // The damage is in the user file alone, so the supplied entries must still be there: a
            // bad file empties its own list and not the other.
            EXPECT_EQ(catalog.GetSupplied().size(), kind == TemplateKind::Attribute ? 4u : 2u);
            EXPECT_EQ(catalog.GetLoadFailure(true), failure);
        }
    }
}

TEST_F(TemplateCatalogTest, ADamagedFileIsKeptAsItsBackupBeforeItsFirstRewrite)
{
    // The length is given because the text contains zero bytes. The count promises five templates,
    // but the bytes after it do not form even one.
    const std::string damaged("\x05\x00\x00\x00junk", 8);
    write(user(TemplateKind::Population), damaged);
    m_messages.expect(MessageKind::Warning, IDOK);
    TemplateCatalog catalog(TemplateKind::Population, false, paths(TemplateKind::Population));
    catalog.Load();
    EXPECT_TRUE(catalog.GetUser().empty());
    // Unchanged: the damaged file stays as it is.
    EXPECT_TRUE(catalog.Save());
    EXPECT_EQ(read(user(TemplateKind::Population)), damaged);
    EXPECT_FALSE(fs::exists(m_temp.file("config/PopUser.bak")));

    // The first real change makes the next save write the file. The unreadable bytes must be kept
    // under the .bak name by then, since the new file holds just the one template taken here.
    catalog.Take(TemplateEntry::Create(TemplateKind::Population));
    EXPECT_TRUE(catalog.Save());
    EXPECT_EQ(read(m_temp.file("config/PopUser.bak")), damaged);
    TemplateList back;
    std::string failure;
    EXPECT_TRUE(ReadTemplateFile(TemplateKind::Population, read(user(TemplateKind::Population)),
                                 back, failure));
    EXPECT_EQ(back.size(), 1u);
}

TEST_F(TemplateCatalogTest, NumbersRenumberingAndMovesKeepToTheChangeableEntries)
{
    writeUserFile({{"甲", 100}, {"乙", 150}, {"丙", 998}});
    TemplateCatalog catalog(TemplateKind::Attribute, false, paths(TemplateKind::Attribute));
    catalog.Load();
    // The next number follows the highest one, 998, so the gaps between 100 and 150 and up to 998
    // are not filled.
    EXPECT_EQ(catalog.NextUserNumber(), 999);
    EXPECT_TRUE(catalog.IsGetAllowed(true));
    // The flag passed in must be true as well; a free number alone is not enough.
    EXPECT_FALSE(catalog.IsGetAllowed(false));
    catalog.Take(attributeTemplate("丁"));
    EXPECT_EQ(catalog.GetEntry(7)->GetNumber(), 999);
    // 999 is the last user number. Once it is taken, nothing more can be added, although the list
    // holds only four user entries.
    EXPECT_FALSE(catalog.IsGetAllowed(true));

    // The first user entry does not move up among the supplied ones; the last does not move down.
    EXPECT_EQ(catalog.MoveUp(4), -1);
    // Index 3 is a supplied entry and cannot be moved at all in normal mode. A refused move
    // returns -1, while a successful one returns the new index.
    EXPECT_EQ(catalog.MoveUp(3), -1);
    EXPECT_EQ(catalog.MoveDown(7), -1);
    EXPECT_EQ(catalog.MoveUp(6), 5);
    EXPECT_EQ(catalog.GetEntry(5)->GetName(), "丙");
    EXPECT_FALSE(catalog.Rename(2, "供給"));

    // Answering No makes Renumber() return false; the question is then asked afresh on the next
    // call.
    m_messages.expect(MessageKind::YesNoDefaultNo, IDNO, "番号の付け替えを行ないますか？");
    EXPECT_FALSE(catalog.Renumber());
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "番号の付け替えを行ないますか？");
    EXPECT_TRUE(catalog.Renumber());
    // Numbers are given by position from 100 on, so the entry moved to index 5 gets 101 in place
    // of its old 998. The supplied entries keep theirs. With 103 now the highest number, taking
    // templates is allowed again.
    EXPECT_EQ(catalog.GetDisplayText(4), "0100 甲");
    EXPECT_EQ(catalog.GetDisplayText(5), "0101 丙");
    EXPECT_EQ(catalog.GetDisplayText(7), "0103 丁");
    EXPECT_EQ(catalog.GetEntry(0)->GetNumber(), 1);
    EXPECT_TRUE(catalog.IsGetAllowed(true));

    TemplateCatalog maintenance(TemplateKind::Attribute, true, paths(TemplateKind::Attribute));
    maintenance.Load();
    // Taking 95 templates fills the numbers from 5 to 99. Maintenance stops there, just below the
    // first user number of 100. Nothing is saved, so the supplied file stays as it was.
    for (int k = 5; k <= 99; ++k)
        maintenance.Take(attributeTemplate("t"));
    EXPECT_EQ(maintenance.GetEntry(maintenance.GetEntryCount() - 1)->GetNumber(), 99);
    EXPECT_FALSE(maintenance.IsGetAllowed(true));
}

TEST_F(TemplateCatalogTest, DefaultPathsLieInTheProgramAndProfileFolders)
{
    IsolatedProfile profile;
    CBXRApp app;
    // The user path depends on the profile path, so this has to be set before DefaultPaths() is
    // called.
    app.setProfilePath(profile.profileFile());
    const TemplateCatalog::Paths p = TemplateCatalog::DefaultPaths(TemplateKind::Attribute);
    EXPECT_EQ(p.user, (profile.configHome() / "Orvik" / "AtrUser.dat").string());
    ASSERT_FALSE(p.supplied.empty());
    // The supplied path depends on where the test program lies, so just its file name and that it
    // is absolute can be checked.
    EXPECT_EQ(fs::path(p.supplied).filename(), "AtrTemp.dat");
    EXPECT_TRUE(fs::path(p.supplied).is_absolute());
    EXPECT_EQ(fs::path(TemplateCatalog::DefaultPaths(TemplateKind::Population).user).filename(),
              "PopUser.dat");
    // A relative profile gives no user path rather than one relative to the current folder.
    app.setProfilePath("BXR.ini");
    EXPECT_EQ(TemplateCatalog::DefaultPaths(TemplateKind::Attribute).user, "");
    app.setProfilePath("relative/BXR.ini");
    EXPECT_EQ(TemplateCatalog::DefaultPaths(TemplateKind::Attribute).user, "");
}

// In each row s is the selected index, b the boundary and n the number of entries. With b = 2 and
// n = 4, indexes 0 and 1 are supplied and 2 and 3 are user entries; b = n means that there are no
// user entries, and b = 0 is maintenance. s = -1 means that nothing is selected. The three flags
// come from the caller and can turn buttons off further.
TEST(TemplateButtons, FollowTheWindowTable)
{
    struct Case
    {
        const char *name;
        int s, b, n;
        bool copyAllowed, getAllowed, nameNotEmpty;
        TemplateButtonStates want;
    };
    const Case cases[] = {
        {"nothing selected",
         -1,
         2,
         4,
         true,
         true,
         true,
         {false, true, false, false, false, true, false, false}},
        {"supplied entry",
         1,
         2,
         4,
         true,
         false,
         true,
         {true, false, false, false, false, true, false, false}},
        {"first user entry",
         2,
         2,
         4,
         false,
         true,
         true,
         {false, true, true, false, true, true, true, true}},
        {"last user entry, empty name",
         3,
         2,
         4,
         true,
         true,
         false,
         {true, true, true, true, false, true, false, true}},
        {"only supplied entries",
         0,
         2,
         2,
         true,
         true,
         true,
         {true, true, false, false, false, false, false, false}},
        {"maintenance, first entry",
         0,
         0,
         3,
         true,
         true,
         true,
         {true, true, true, false, true, true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TemplateButtonStates got
            = GetTemplateButtonStates(c.s, c.b, c.n, c.copyAllowed, c.getAllowed, c.nameNotEmpty);
        // The states are compared one by one so that a failure names the button, and the trace
        // names the row.
        EXPECT_EQ(got.copy, c.want.copy);
        EXPECT_EQ(got.take, c.want.take);
        EXPECT_EQ(got.remove, c.want.remove);
        EXPECT_EQ(got.up, c.want.up);
        EXPECT_EQ(got.down, c.want.down);
        EXPECT_EQ(got.renumber, c.want.renumber);
        EXPECT_EQ(got.rename, c.want.rename);
        EXPECT_EQ(got.nameBox, c.want.nameBox);
    }
}
