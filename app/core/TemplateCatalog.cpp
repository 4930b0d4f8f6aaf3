/*
 * Keeps the templates of one kind as a single indexed list: the supplied entries first, then the
 * user's. One part can be changed, the supplied one in maintenance mode and the user's otherwise,
 * and modeIndex maps a list index into that part. Load reads the files and remembers the
 * changeable part as bytes. Edits stay in memory until Save compares against those bytes and
 * writes the file if they differ.
 */
#include "app/core/TemplateCatalog.h"

#include "app/core/TemplateFile.h"
#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "common/PathText.h"
#include "platform/core/FsPath.h"
#include "platform/core/MessageService.h"
#include "platform/core/ProfileStore.h"
#include "platform/core/WholeFile.h"
#include "res/StringTable.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

// User numbers start at 100, above the supplied limit of 99, so the two ranges don't overlap.
constexpr int SuppliedNumberLimit = 99;
constexpr int UserNumberLimit = 999;
constexpr int FirstUserNumber = 100;

const char *fileTitle(TemplateKind kind, bool user)
{
    if (kind == TemplateKind::Attribute)
        return user ? "AtrUser.dat" : "AtrTemp.dat";
    return user ? "PopUser.dat" : "PopTemp.dat";
}

// The folder of the profile file, code page 932; empty when unknown or not convertible.
std::string configFolder()
{
    std::filesystem::path file;
    if (CBXRApp *app = CBXRApp::current())
        file = app->profile().path();
    else
        file = ProfileStore::defaultPath("Orvik", "BXR");
    std::string folder;
    if (file.empty() || !file.has_parent_path() || !fromFsPath(file.parent_path(), folder))
        return std::string();
    return folder;
}

// An empty result means there is no usable place: readFile then gives an empty list without a
// message, while Save fails with a warning if there are changes.
std::string placed(const std::string &folder, const char *title)
{
    // A relative path would land wherever the program was started from.
    if (folder.empty() || folder.front() != '/')
        return std::string();
    return MakePath(folder, std::string(title), static_cast<const std::string *>(nullptr));
}

void showSaveWarning(TemplateKind kind)
{
    ShowWarning(kind == TemplateKind::Attribute ? "個人属性テンプレートが保存できません。"
                                                : "母集団情報テンプレートが保存できません。");
}

} // namespace

TemplateCatalog::Paths TemplateCatalog::DefaultPaths(TemplateKind kind)
{
    Paths paths;
    paths.supplied = placed(GetProgramFolder(), fileTitle(kind, false));
    paths.user = placed(configFolder(), fileTitle(kind, true));
    return paths;
}

TemplateCatalog::TemplateCatalog(TemplateKind kind, bool maintenance, Paths paths,
                                 SafeFileWriter writer)
    : m_kind(kind)
    , m_maintenance(maintenance)
    , m_paths(std::move(paths))
    , m_writer(std::move(writer))
{}

// Returns true with an empty list when there is no path or no file. False means that a file is
// there but could not be read or understood, with the reason in failure, which Save later uses to
// decide on a backup.
bool TemplateCatalog::readFile(const std::string &path, TemplateList &list, std::string &failure)
{
    list.clear();
    failure.clear();
    std::filesystem::path fsPath;
    if (path.empty() || !toFsPath(path, fsPath))
        return true;
    std::string bytes;
    bool opened = false;
    const int error = readWholeFile(fsPath, bytes, opened);
    // No file there (also when a folder of the path is a file): an empty list, no message.
    if ((error == ENOENT || error == ENOTDIR) && !opened)
        return true;
    if (error != 0) {
        failure = std::strerror(error);
        return false;
    }
    return ReadTemplateFile(m_kind, bytes, list, failure);
}

void TemplateCatalog::Load()
{
    // Collects the unreadable paths so that one warning names them together.
    std::string damaged;
    if (!readFile(m_paths.supplied, m_supplied, m_suppliedFailure))
        damaged += "\n" + m_paths.supplied;
    m_user.clear();
    m_userFailure.clear();
    // In maintenance mode the user list stays empty, so the supplied entries are the whole list.
    if (!m_maintenance && !readFile(m_paths.user, m_user, m_userFailure))
        damaged += "\n" + m_paths.user;
    // The comparison base is the list written out again, not the bytes of the file. A damaged file
    // is thus left alone by Save until the user changes something.
    m_loadedBytes = WriteTemplateFile(modeList());
    if (damaged.empty())
        return;
    const unsigned id
        = m_kind == TemplateKind::Attribute ? IdsAtrTemplateUnreadable : IdsPopTemplateUnreadable;
    ShowWarning(LoadResString(id) + damaged);
}

int TemplateCatalog::GetEntryCount() const
{
    return static_cast<int>(m_supplied.size() + m_user.size());
}

int TemplateCatalog::GetBoundary() const
{
    // Index of the first changeable entry. With 12 supplied and 3 user entries it is 12, and
    // entries 12 to 14 can be changed.
    return m_maintenance ? 0 : static_cast<int>(m_supplied.size());
}

// The catalog keeps ownership; the pointer is dead once the entry is deleted or Load runs again.
TemplateEntry *TemplateCatalog::GetEntry(int index) const
{
    if (index < 0 || index >= GetEntryCount())
        return nullptr;
    const auto i = static_cast<std::size_t>(index);
    return i < m_supplied.size() ? m_supplied[i].get() : m_user[i - m_supplied.size()].get();
}

std::string TemplateCatalog::GetDisplayText(int index) const
{
    const TemplateEntry *entry = GetEntry(index);
    if (entry == nullptr)
        return std::string();
    return IntToStringZeroPad(entry->GetNumber(), 4) + " " + entry->GetName();
}

bool TemplateCatalog::IsGetAllowed(bool somethingCurrent) const
{
    if (!somethingCurrent)
        return false;
    const TemplateList &list = modeList();
    if (list.empty())
        return true;
    // Tests the last entry's number, not how many entries there are. A user list ending in 998
    // accepts one more, and one ending in 999 accepts none, even if deletions left gaps. Renumber
    // closes the gaps.
    return list.back()->GetNumber() < (m_maintenance ? SuppliedNumberLimit : UserNumberLimit);
}

int TemplateCatalog::NextUserNumber() const
{
    return m_user.empty() ? FirstUserNumber : m_user.back()->GetNumber() + 1;
}

int TemplateCatalog::modeIndex(int entry) const
{
    // Returns -1 for a supplied entry outside maintenance mode. Delete, Rename, MoveUp and
    // MoveDown rely on this to leave such entries unchanged.
    if (entry < GetBoundary() || entry >= GetEntryCount())
        return -1;
    return entry - GetBoundary();
}

// Takes ownership and appends. The number limit isn't tested here, so the caller has to ask
// IsGetAllowed first.
int TemplateCatalog::Take(std::unique_ptr<TemplateEntry> entry)
{
    if (!entry)
        return -1;
    // Computed before the append, so the count doesn't include the new entry: with 4 supplied
    // entries it becomes number 5.
    entry->SetNumber(m_maintenance ? GetEntryCount() + 1 : NextUserNumber());
    modeList().push_back(std::move(entry));
    return GetEntryCount() - 1;
}

bool TemplateCatalog::Delete(int index)
{
    const int i = modeIndex(index);
    // The index is tested first, so no question appears for an entry that can't be deleted.
    if (i < 0 || AskYesNoDefaultNo(GetDisplayText(index) + " を削除しますか？") != IDYES)
        return false;
    modeList().erase(modeList().begin() + i);
    return true;
}

bool TemplateCatalog::Rename(int index, const std::string &name)
{
    if (modeIndex(index) < 0)
        return false;
    GetEntry(index)->SetName(name);
    return true;
}

bool TemplateCatalog::Renumber()
{
    if (AskYesNoDefaultNo("番号の付け替えを行ないますか？") != IDYES)
        return false;
    // Numbers follow the present order without gaps: 40 user entries become 100 to 139.
    int number = m_maintenance ? 1 : FirstUserNumber;
    for (auto &entry : modeList())
        entry->SetNumber(number++);
    return true;
}

int TemplateCatalog::MoveUp(int index)
{
    const int i = modeIndex(index);
    // Covers both an unchangeable entry (-1) and the first changeable one (0), which must not move
    // in among the supplied entries.
    if (i < 1)
        return -1;
    // The entries trade places but keep their numbers, so the order and the numbers can disagree
    // until Renumber.
    std::swap(modeList()[static_cast<std::size_t>(i)], modeList()[static_cast<std::size_t>(i - 1)]);
    return index - 1;
}

int TemplateCatalog::MoveDown(int index)
{
    const int i = modeIndex(index);
    if (i < 0 || i + 1 >= static_cast<int>(modeList().size()))
        return -1;
    std::swap(modeList()[static_cast<std::size_t>(i)], modeList()[static_cast<std::size_t>(i + 1)]);
    return index + 1;
}

bool TemplateCatalog::Save()
{
    const std::string bytes = WriteTemplateFile(modeList());
    // With nothing changed this succeeds without touching the disk, even when there is no usable
    // path.
    if (bytes == m_loadedBytes)
        return true;
    const std::string &path = modePath();
    std::filesystem::path fsPath;
    std::error_code ec;
    bool ok = !path.empty() && toFsPath(path, fsPath);
    if (ok) {
        // A folder that already exists sets no error, so the error code is tested and not the
        // return value.
        std::filesystem::create_directories(fsPath.parent_path(), ec);
        ok = !ec;
    }
    if (ok) {
        // A file that could not be read is kept once as "<title>.bak" before it is replaced.
        const std::string &failure = m_maintenance ? m_suppliedFailure : m_userFailure;
        const std::string backup
            = failure.empty() ? std::string() : RemovePathExtension(path) + ".bak";
        ok = m_writer.write(path, bytes, backup).ok;
    }
    if (!ok) {
        showSaveWarning(m_kind);
        return false;
    }
    // Moved forward only after a successful write, so after a failure the next Save tries again.
    m_loadedBytes = bytes;
    return true;
}

// Works on plain indexes, with -1 for no selection. With boundary 12 and count 15, entry 5 allows
// at most copying, entry 12 can move down but not up, and entry 14 up but not down. Taking and
// renumbering don't depend on the selection.
TemplateButtonStates GetTemplateButtonStates(int selected, int boundary, int count,
                                             bool copyAllowed, bool getAllowed, bool nameNotEmpty)
{
    TemplateButtonStates b;
    const bool any = selected != -1;
    const bool changeable = any && selected >= boundary;
    b.copy = copyAllowed && any;
    b.take = getAllowed;
    b.remove = changeable;
    b.up = any && selected > boundary;
    b.down = changeable && selected < count - 1;
    b.renumber = count > boundary;
    b.rename = changeable && nameNotEmpty;
    b.nameBox = changeable;
    return b;
}
