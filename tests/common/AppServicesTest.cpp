#include "common/AppServices.h"

#include "common/BXRApp.h"
#include "platform/core/FsPath.h"
#include "platform/core/MessageService.h"
#include "tests/support/FakeKeyState.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingStatusSink.h"
#include "tests/support/ScriptedMessageService.h"

#include <cerrno>
#include <fstream>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

std::string cp932(const std::filesystem::path &p)
{
    std::string out;
    EXPECT_TRUE(fromFsPath(p, out));
    return out;
}

std::filesystem::path fsPath(const std::string &cp932Path)
{
    std::filesystem::path p;
    EXPECT_TRUE(toFsPath(cp932Path, p));
    return p;
}

int entryCount(const std::filesystem::path &folder)
{
    int n = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        ++n;
    return n;
}

} // namespace

TEST(AppServices, FileErrorMessagesJoinNameOperationAndCause)
{
    struct Case
    {
        const char *name;
        int operation;
        int cause;
        std::string expected;
    };
    const Case cases[] = {
        {"open, not found", 0, 2, "a.bxrを開けません。ファイルが有りません。"},
        {"read, bad path", 1, 3, "a.bxrを読み出せません。フォルダが有りません。"},
        {"create, access", 2, 5, "a.bxrを作成できません。アクセスが禁止されています。"},
        {"save, disk full", 3, 13, "a.bxrを保存できません。ディスクがいっぱいです。"},
        {"damaged, sharing", 4, 11, "a.bxrに異常が有ります。共有違反です。"},
        {"no cause", 0, 0, "a.bxrを開けません。"},
        {"unknown operation and cause", 7, 4, "a.bxr"},
        {"negative operation, cause kept", -1, 2, "a.bxrファイルが有りません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildFileErrorMessage("a.bxr", c.operation, c.cause), c.expected);
    }
}

TEST(AppServices, ErrnoMapsToTheFileErrorCauses)
{
    IsolatedProfile dir;
    const std::string existingFolder = cp932(dir.home()) + "/missing.bxr";
    const std::string missingFolder = cp932(dir.home()) + "/no such folder/x.bxr";
    struct Case
    {
        const char *name;
        int err;
        std::string path;
        int cause;
    };
    const Case cases[] = {
        {"ENOENT in an existing folder", ENOENT, existingFolder, FileCauseNotFound},
        {"ENOENT in a missing folder", ENOENT, missingFolder, FileCauseBadPath},
        {"ENOENT relative in the current folder", ENOENT, "x.bxr", FileCauseNotFound},
        {"ENOTDIR", ENOTDIR, existingFolder, FileCauseBadPath},
        {"EACCES", EACCES, existingFolder, FileCauseAccessDenied},
        {"EPERM", EPERM, existingFolder, FileCauseAccessDenied},
        {"EROFS", EROFS, existingFolder, FileCauseAccessDenied},
        {"ENOSPC", ENOSPC, existingFolder, FileCauseDiskFull},
        {"EDQUOT", EDQUOT, existingFolder, FileCauseDiskFull},
        {"EIO has no cause text", EIO, existingFolder, FileCauseNone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileErrorCauseFromErrno(c.err, c.path), c.cause);
    }
}

TEST(AppServices, EveryBoxKindInEveryFormReturnsTheAnswer)
{
    using Text = int (*)(const char *);
    using Id = int (*)(unsigned);
    using Str = int (*)(std::string);
    struct Case
    {
        const char *name;
        MessageKind kind;
        Text byText;
        Id byId;
        Str byString;
        int answer;
    };
    const Case cases[] = {
        {"yes/no", MessageKind::YesNo, AskYesNo, AskYesNo, AskYesNo, IDNO},
        {"yes/no default no", MessageKind::YesNoDefaultNo, AskYesNoDefaultNo, AskYesNoDefaultNo,
         AskYesNoDefaultNo, IDYES},
        {"yes/no/cancel", MessageKind::YesNoCancel, AskYesNoCancel, AskYesNoCancel,
         AskYesNoCancel, IDCANCEL},
        {"warning", MessageKind::Warning, ShowWarning, ShowWarning, ShowWarning, IDOK},
        {"information", MessageKind::Information, ShowInformation, ShowInformation,
         ShowInformation, IDOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageService boxes;
        boxes.expect(c.kind, c.answer, "保存しますか？")
            .expect(c.kind, c.answer, "を開けません。")
            .expect(c.kind, c.answer, "表示");
        EXPECT_EQ(c.byText("保存しますか？"), c.answer);
        EXPECT_EQ(c.byId(33048), c.answer);
        EXPECT_EQ(c.byString(std::string("表示")), c.answer);
        ASSERT_EQ(boxes.shown().size(), 3u);
        EXPECT_EQ(boxes.shown()[0].helpContext, 0u);
        EXPECT_EQ(boxes.shown()[1].helpContext, 33048u);
        EXPECT_EQ(boxes.shown()[2].helpContext, 0u);
    }
}

TEST(AppServices, ScriptedBoxesFailOnAnUnexpectedBox)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageService boxes;
            ShowWarning("突然");
        },
        "unexpected Warning box");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageService boxes;
            boxes.expect(MessageKind::YesNo, IDYES);
            EXPECT_EQ(ShowInformation("違う"), IDOK);
        },
        "expected YesNo box");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageService boxes;
            boxes.expect(MessageKind::YesNo, IDYES, "この文");
        },
        "was not shown");
}

TEST(AppServices, WithoutAServiceBoxesTakeTheirDefaultButton)
{
    ASSERT_EQ(installMessageService(nullptr), nullptr);
    EXPECT_EQ(AskYesNo("q"), IDYES);
    EXPECT_EQ(AskYesNoDefaultNo("q"), IDNO);
    EXPECT_EQ(AskYesNoCancel("q"), IDYES);
    EXPECT_EQ(ShowWarning("q"), IDOK);
    EXPECT_EQ(ShowInformation("q"), IDOK);
    EXPECT_NE(BeepWarning(), 0);
}

TEST(AppServices, BeepAndKeysGoThroughTheirSeams)
{
    ScriptedMessageService boxes;
    BeepWarning();
    BeepWarning();
    EXPECT_EQ(boxes.beeps(), 2);

    EXPECT_EQ(IsCtrlDown(), 0);
    FakeKeyState keys;
    keys.setDown(ModifierKey::Ctrl, true);
    keys.setDown(ModifierKey::Alt, true);
    EXPECT_EQ(IsCtrlDown(), 0x8000);
    EXPECT_EQ(IsShiftDown(), 0);
    EXPECT_EQ(IsAltDown(), 0x8000);
}

TEST(AppServices, ProgressFolderIsMadeOnceBelowTheDocumentsFolder)
{
    IsolatedProfile profile;
    const std::string home = cp932(profile.home());
    // No Documents folder: the home folder stands in for it.
    const std::string expected = home + "/Bexoran/途中経過";
    EXPECT_EQ(GetProgressFileFolder(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(fsPath(expected)));
    const int entries = entryCount(profile.home());
    EXPECT_EQ(GetProgressFileFolder(), expected);
    EXPECT_EQ(entryCount(profile.home()), entries);

    // $HOME/Documents once it exists.
    std::filesystem::create_directory(profile.home() / "Documents");
    EXPECT_EQ(GetProgressFileFolder(), home + "/Documents/Bexoran/途中経過");

    // XDG_DOCUMENTS_DIR when the user-dirs file names an existing folder.
    std::filesystem::create_directory(fsPath(home + "/文書"));
    std::ofstream(profile.configHome() / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/\xE6\x96\x87\xE6\x9B\xB8\"\n";
    EXPECT_EQ(GetDocumentsFolder(), home + "/文書");
    EXPECT_EQ(GetProgressFileFolder(), home + "/文書/Bexoran/途中経過");

    // "$HOME/" names the home folder itself; a folder that does not exist is passed over.
    std::ofstream(profile.configHome() / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/\"\n";
    EXPECT_EQ(GetDocumentsFolder(), home);
    std::ofstream(profile.configHome() / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/no/such\"\n";
    EXPECT_EQ(GetDocumentsFolder(), home + "/Documents");
}

TEST(AppServices, ProgressFolderFallsBackWhereAFileHasTheFolderName)
{
    IsolatedProfile profile;
    const std::string home = cp932(profile.home());
    std::ofstream(profile.home() / "Bexoran") << "a file";
    EXPECT_EQ(GetProgressFileFolder(), home);

    std::filesystem::remove(profile.home() / "Bexoran");
    std::filesystem::create_directory(profile.home() / "Bexoran");
    std::ofstream(fsPath(home + "/Bexoran/途中経過")) << "a file";
    EXPECT_EQ(GetProgressFileFolder(), home + "/Bexoran");
}

TEST(AppServices, DiskSpaceNeedsTheRequestPlus1024Bytes)
{
    struct Case
    {
        const char *name;
        double freeBytes;
        std::uint32_t needed;
        bool enough;
    };
    const Case cases[] = {
        {"exactly 1024 more", 5000.0 + 1024.0, 5000, true},
        {"1023 more", 5000.0 + 1023.0, 5000, false},
        {"nothing needed, 1024 free", 1024.0, 0, true},
        {"nothing free", 0.0, 0, false},
        {"near 4 GiB does not wrap", 4294967295.0 + 1024.0, 0xFFFFFFFFu, true},
        {"near 4 GiB, 1 byte short", 4294967295.0 + 1023.0, 0xFFFFFFFFu, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsEnoughFreeSpace(c.freeBytes, c.needed), c.enough);
    }

    IsolatedProfile profile;
    const std::string missingFile = cp932(profile.home()) + "/not yet/written.bxr";
    const double free = GetDiskFreeBytes(missingFile);
    EXPECT_GT(free, 1024.0);
    EXPECT_TRUE(HasEnoughDiskSpace(missingFile, 0));
    EXPECT_EQ(HasEnoughDiskSpace(missingFile, 0xFFFFFFFFu), free >= 4294967295.0 + 1024.0);
    EXPECT_EQ(GetDiskFreeBytes("\x81"), 0.0);
    EXPECT_FALSE(HasEnoughDiskSpace("\x81", 0));
}

TEST(AppServices, ProgramFolderHoldsTheRunningProgram)
{
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(fsPath(folder + "/test_app_services")));
}

TEST(AppServices, ModuleVersionHasFourSixteenBitNumbers)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *shown;
        bool ok;
    };
    const Case cases[] = {
        {"four numbers", "1.2.3.4", "1.2.3.4", true},
        {"largest numbers stay unsigned", "65535.65535.65535.65535", "65535.65535.65535.65535", true},
        {"padded", "1.0", "1.0.0.0", true},
        {"too large", "65536.0.0.0", "0.0.0.0", false},
        {"five numbers", "1.2.3.4.5", "0.0.0.0", false},
        {"not a number", "1.x", "0.0.0.0", false},
        {"empty", "", "0.0.0.0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FileVersionInfo info;
        EXPECT_EQ(info.LoadFromText(c.text) != 0, c.ok);
        EXPECT_EQ(info.GetVersionString(), c.shown);
    }
    FileVersionInfo info;
    info.LoadFromText("1.2.3.4");
    std::uint32_t ms = 0;
    std::uint32_t ls = 0;
    info.GetFileVersion(ms, ls);
    EXPECT_EQ(ms, 0x00010002u);
    EXPECT_EQ(ls, 0x00030004u);

    // The running program carries the project's version (1.0.0.0); other files carry none.
    FileVersionInfo module;
    GetModuleVersion(module);
    EXPECT_TRUE(module.HasFixedInfo());
    EXPECT_EQ(module.GetVersionString(), "1.0.0.0");
    EXPECT_EQ(module.GetPath(), GetProgramFolder() + "/test_app_services");
    FileVersionInfo other("/bin/sh");
    EXPECT_FALSE(other.HasFixedInfo());
    EXPECT_EQ(other.GetVersionString(), "0.0.0.0");
}

TEST(AppServices, StatusTextGoesToTheApplicationsSink)
{
    ShowStatusText("誰もいない");  // no application: nothing happens
    CBXRApp app;
    ShowStatusText("まだシンクがない");
    RecordingStatusSink sink;
    app.setStatusSink(&sink);
    ShowStatusText("データセット検査中...");
    EXPECT_EQ(sink.texts, std::vector<std::string>{"データセット検査中..."});
}

TEST(AppServices, ProfileFunctionsUseTheApplicationsStore)
{
    IsolatedProfile profile;
    // Without an application object the default store is used.
    EXPECT_EQ(GetAppProfileInt("Application", "Backup", 1), 1);
    ASSERT_TRUE(WriteAppProfileInt("Application", "Backup", 0));
    EXPECT_TRUE(std::filesystem::exists(profile.profileFile()));
    {
        CBXRApp app;
        EXPECT_EQ(app.appName(), "Bexoran");
        EXPECT_EQ(app.profile().path(), profile.profileFile());
        EXPECT_EQ(GetAppProfileInt("application", "backup", 1), 0);
        ASSERT_TRUE(WriteAppProfileString("Application", "FilePath", "/データ"));
        EXPECT_EQ(GetAppProfileString("Application", "FilePath", "x"), "/データ");
        EXPECT_EQ(GetAppProfileString("Application", "InOutPath", "既定"), "既定");
        EXPECT_EQ(GetAppProfileString("Application", "Backup", "text wanted"), "text wanted");
        EXPECT_EQ(GetAppProfileInt("Application", "FilePath", -1), -1);
        // A null value removes the entry.
        ASSERT_TRUE(WriteAppProfileString("Application", "FilePath", nullptr));
        EXPECT_EQ(GetAppProfileString("Application", "FilePath", "gone"), "gone");

        app.SetRegistryKey("Other", "Tool");
        EXPECT_EQ(app.profile().path(), profile.configHome() / "Other" / "Tool.ini");
        EXPECT_EQ(GetAppProfileInt("Application", "Backup", 7), 7);
    }
    EXPECT_EQ(CBXRApp::current(), nullptr);
}

TEST(AppServices, ApplicationHandsOverTheCommandLineFilesOnce)
{
    CBXRApp app;
    EXPECT_EQ(CBXRApp::current(), &app);
    app.setDataSetFileName("/x/調査.bxr");
    app.setOutputFileName("/x/結果.bxo");
    EXPECT_EQ(app.TakeDataSetFileName(), "/x/調査.bxr");
    EXPECT_EQ(app.TakeDataSetFileName(), "");
    EXPECT_EQ(app.GetOutputFileName(), "/x/結果.bxo");
    EXPECT_FALSE(app.isClosing());
    app.setClosing(true);
    EXPECT_TRUE(app.isClosing());
}

TEST(AppServices, IdListLookup)
{
    const int ids[] = {1001, 1002, 1003};
    EXPECT_TRUE(IsIdInList(ids, 3, 1003));
    EXPECT_FALSE(IsIdInList(ids, 2, 1003));
    EXPECT_FALSE(IsIdInList(ids, 0, 1001));
    EXPECT_FALSE(IsIdInList(nullptr, 3, 1001));
}
