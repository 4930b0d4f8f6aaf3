#include "platform/core/ProfileStore.h"

#include "platform/core/Cp932.h"
#include "tests/support/IsolatedProfile.h"

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

std::string readText(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const std::filesystem::path &p, const std::string &text)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
}

} // namespace

TEST(ProfileStore, DefaultPathFollowsXdgConfigHome)
{
    IsolatedProfile profile;
    EXPECT_EQ(ProfileStore::defaultPath("Orvik", "BXR"), profile.profileFile());
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ProfileStore::defaultPath("Orvik", "BXR"), profile.home() / ".config/Orvik/BXR.ini");
}

TEST(ProfileStore, TwoInstancesSeeEachOthersValuesAndTypes)
{
    IsolatedProfile profile;
    ProfileStore a(profile.profileFile());
    ProfileStore b(profile.profileFile());

    ASSERT_TRUE(a.writeInt("Application", "Backup", 1));
    ASSERT_TRUE(a.writeString("Application", "FilePath", "/home/利用者/データ"));
    EXPECT_EQ(b.readInt("Application", "Backup"), 1);
    EXPECT_EQ(b.readString("Application", "FilePath"), "/home/利用者/データ");

    // Types are kept: an integer is not a text, and a text of digits is not an integer.
    ASSERT_TRUE(b.writeString("Calc", "Digits", "12"));
    EXPECT_FALSE(a.readInt("Calc", "Digits").has_value());
    EXPECT_EQ(a.readString("Calc", "Digits"), "12");
    EXPECT_FALSE(a.readString("Application", "Backup").has_value());

    // B's write must not drop the value A wrote after B last read.
    EXPECT_EQ(b.readInt("Application", "Backup"), 1);
    ASSERT_TRUE(a.writeInt("Application", "DataCheck", 0));
    ASSERT_TRUE(b.writeInt("GraphView", "Left", -20));
    EXPECT_EQ(a.readInt("Application", "DataCheck"), 0);
    EXPECT_EQ(b.readInt("Application", "DataCheck"), 0);
    EXPECT_EQ(a.readInt("GraphView", "Left"), -20);

    // A write replaces a value of the other type.
    ASSERT_TRUE(a.writeString("Application", "Backup", "yes"));
    EXPECT_FALSE(b.readInt("Application", "Backup").has_value());
    EXPECT_EQ(b.readString("Application", "Backup"), "yes");
}

TEST(ProfileStore, ValuesSurviveWritesFromAnotherProcess)
{
    IsolatedProfile profile;
    ProfileStore store(profile.profileFile());
    const int writesEach = 40;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProfileStore other(profile.profileFile());
        bool ok = true;
        for (int i = 0; i < writesEach; ++i)
            ok = other.writeInt("Child", ("E" + std::to_string(i)).c_str(), i) && ok;
        ::_exit(ok ? 0 : 1);
    }
    for (int i = 0; i < writesEach; ++i)
        EXPECT_TRUE(store.writeInt("Parent", "E" + std::to_string(i), i));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (int i = 0; i < writesEach; ++i) {
        EXPECT_EQ(store.readInt("Parent", "E" + std::to_string(i)), i);
        EXPECT_EQ(store.readInt("Child", "E" + std::to_string(i)), i);
    }
    // The lock file stays beside the store; no temporary file is left behind.
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(profile.profileFile().parent_path())) {
        ++files;
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "BXR.ini" || name == "BXR.ini.lock") << name;
    }
    EXPECT_EQ(files, 2);
}

TEST(ProfileStore, NamesCompareWithoutCaseButNeverFoldATrailByte)
{
    IsolatedProfile profile;
    ProfileStore store(profile.profileFile());
    ASSERT_TRUE(store.writeInt("Application", "FrameLeft", 10));
    EXPECT_EQ(store.readInt("APPLICATION", "frameleft"), 10);
    ASSERT_TRUE(store.writeInt("application", "FRAMELEFT", 11));
    EXPECT_EQ(store.readInt("Application", "FrameLeft"), 11);
    // The section and entry keep the spelling they first had.
    EXPECT_NE(readText(store.path()).find("[Application]\nFrameLeft=11\n"), std::string::npos);

    // "ア" is 0x83 0x41 and "ャ" 0x83 0x61: their trail bytes are 'A' and 'a'.
    ASSERT_TRUE(store.writeInt("カナ", "ア", 1));
    ASSERT_TRUE(store.writeInt("カナ", "ャ", 2));
    EXPECT_EQ(store.readInt("カナ", "ア"), 1);
    EXPECT_EQ(store.readInt("カナ", "ャ"), 2);
    EXPECT_TRUE(ProfileStore::namesEqual("Item0", "ITEM0"));
    EXPECT_FALSE(ProfileStore::namesEqual("\x83\x41", "\x83\x61"));
}

TEST(ProfileStore, EscapedNamesAndTextsRoundTrip)
{
    struct Case
    {
        const char *name;
        std::string section;
        std::string entry;
        std::string text;
    };
    const Case cases[] = {
        {"line breaks", "S", "memo", "first\nsecond\r\nthird"},
        {"leading and trailing blanks", " S ", " e ", "  both  "},
        {"equals and brackets", "a]b=c", "x=y]", "[v]=w"},
        {"quotes and backslashes", "\"q\"", "back\\slash", "C:\\dir\\\"x\""},
        {"comment and header starts", ";s", "[e", ";text"},
        {"empty text", "S", "empty", ""},
        {"japanese with 0x5C trail byte", "表", "ソ", "表示 ソフト"},
    };
    IsolatedProfile profile;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileStore writer(profile.profileFile());
        ASSERT_TRUE(writer.writeString(c.section, c.entry, c.text));
        ProfileStore reader(profile.profileFile());
        EXPECT_EQ(reader.readString(c.section, c.entry), c.text);
    }
    // Every value is still there after the later writes.
    ProfileStore reader(profile.profileFile());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reader.readString(c.section, c.entry), c.text);
    }
    // The file is UTF-8.
    std::string utf8;
    ASSERT_TRUE(cp932ToUtf8("表示 ソフト", utf8));
    EXPECT_NE(readText(profile.profileFile()).find(utf8), std::string::npos);
}

TEST(ProfileStore, ReadsADamagedFileAsFarAsItIsSound)
{
    IsolatedProfile profile;
    const std::string text = "top=1\n"
                             "[Application]\n"
                             "  Backup = 1  \r\n"
                             "; a comment\n"
                             "bad escape=\"a\\qb\"\n"
                             "unterminated=\"abc\n"
                             "no equals sign\n"
                             "bad utf8=\"\xFF\xFE\"\n"
                             "FilePath=/plain/text\n"
                             "Big=99999999999\n"
                             "[broken\n"
                             "Lost=5\n"
                             "[Calc]\n"
                             "Tol=-7\n"
                             "Tol=8\n"
                             "\xC3";
    writeText(profile.profileFile(), text);
    ProfileStore store(profile.profileFile());
    EXPECT_EQ(store.readInt("", "top"), 1);
    EXPECT_EQ(store.readInt("Application", "Backup"), 1);
    EXPECT_FALSE(store.hasEntry("Application", "bad escape"));
    EXPECT_FALSE(store.hasEntry("Application", "unterminated"));
    EXPECT_FALSE(store.hasEntry("Application", "bad utf8"));
    EXPECT_EQ(store.readString("Application", "FilePath"), "/plain/text");
    EXPECT_EQ(store.readString("Application", "Big"), "99999999999");
    EXPECT_FALSE(store.hasEntry("Application", "Lost"));
    EXPECT_FALSE(store.hasSection("broken"));
    EXPECT_EQ(store.readInt("Calc", "Tol"), -7);

    // A write keeps what was sound.
    ASSERT_TRUE(store.writeInt("Calc", "Tol", 3));
    ProfileStore again(profile.profileFile());
    EXPECT_EQ(again.readInt("Application", "Backup"), 1);
    EXPECT_EQ(again.readInt("", "top"), 1);
    EXPECT_EQ(again.readInt("Calc", "Tol"), 3);
}

TEST(ProfileStore, AByteOrderMarkDoesNotHideTheFirstSection)
{
    IsolatedProfile profile;
    writeText(profile.profileFile(), "\xEF\xBB\xBF[Application]\nBackup=0\n");
    ProfileStore store(profile.profileFile());
    EXPECT_EQ(store.readInt("Application", "Backup"), 0);
    EXPECT_FALSE(store.hasSection(""));
    // A write keeps the value in its section.
    ASSERT_TRUE(store.writeInt("Calc", "Tol", 3));
    EXPECT_EQ(ProfileStore(profile.profileFile()).readInt("Application", "Backup"), 0);
}

TEST(ProfileStore, AWriteKeepsTheFilesModeAndItsLink)
{
    IsolatedProfile profile;
    ProfileStore store(profile.profileFile());
    ASSERT_TRUE(store.writeInt("Application", "Backup", 1));
    // The user keeps the file private; a write must not open it up again.
    ASSERT_EQ(::chmod(profile.profileFile().c_str(), 0600), 0);
    ASSERT_TRUE(store.writeInt("Application", "Backup", 0));
    struct stat st;
    ASSERT_EQ(::stat(profile.profileFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // A store that is a link to a file elsewhere stays a link; the file it names changes.
    const std::filesystem::path real = profile.root() / "dotfiles" / "BXR.ini";
    const std::filesystem::path link = profile.configHome() / "Linked" / "BXR.ini";
    writeText(real, "[Application]\nBackup=1\n");
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(real, link);
    ProfileStore linked(link);
    ASSERT_TRUE(linked.writeInt("Calc", "Tol", 3));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ProfileStore(real).readInt("Calc", "Tol"), 3);
    EXPECT_EQ(ProfileStore(real).readInt("Application", "Backup"), 1);
}

TEST(ProfileStore, FailsCleanlyWhereItCannotWrite)
{
    IsolatedProfile profile;
    // A file where the folder should be.
    writeText(profile.configHome() / "Orvik", "not a folder");
    ProfileStore store(profile.profileFile());
    EXPECT_FALSE(store.writeInt("Application", "Backup", 1));
    EXPECT_FALSE(store.readInt("Application", "Backup").has_value());
    // A text code page 932 cannot convert to Unicode is refused.
    ProfileStore other(profile.configHome() / "Other" / "X.ini");
    EXPECT_FALSE(other.writeString("S", "e", "\x81"));
    EXPECT_FALSE(other.exists());
    EXPECT_FALSE(ProfileStore(std::filesystem::path()).writeInt("S", "e", 1));
}

TEST(ProfileStore, RemovesEntriesAndSections)
{
    IsolatedProfile profile;
    ProfileStore store(profile.profileFile());
    ASSERT_TRUE(store.writeInt("Item0", "Col0", 50));
    ASSERT_TRUE(store.writeInt("Item0", "Col1", 60));
    ASSERT_TRUE(store.createSection("Empty"));
    EXPECT_TRUE(ProfileStore(profile.profileFile()).hasSection("Empty"));
    EXPECT_TRUE(store.removeEntry("ITEM0", "col0"));
    EXPECT_FALSE(store.removeEntry("Item0", "col0"));
    EXPECT_EQ(store.readInt("Item0", "Col1"), 60);
    EXPECT_TRUE(store.removeSection("item0"));
    EXPECT_FALSE(store.hasSection("Item0"));
    EXPECT_EQ(store.sectionNames(), std::vector<std::string>{"Empty"});
}
