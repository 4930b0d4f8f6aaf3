#pragma once

#include "app/core/TemplateEntry.h"
#include "platform/core/SafeFileWriter.h"

#include <memory>
#include <string>

// The templates of one screen for one run of the program: the supplied list (read from the
// "Temp" file in the program folder) and the user list (read from the "User" file in the per-user
// configuration folder beside the profile), read once at set-up and written back once at the
// end. In normal mode the supplied templates can only be applied and the user list is edited; in
// maintenance mode only the supplied file is read, edited and written, and the user file is never
// touched.
//
// The window shows the entries in one list: the supplied templates, then (normal mode) the user
// templates. Entries below the boundary cannot be changed. Entry indexes count from 0; an index
// outside the entries does nothing. Texts and paths are code page 932.
class TemplateCatalog
{
public:
    struct Paths
    {
        // Empty: the file has no place (a folder that is unknown or that code page 932 cannot
        // name); it is then neither read nor written.
        std::string supplied;
        std::string user;
    };

    // "AtrTemp.dat" / "PopTemp.dat" in the program folder, "AtrUser.dat" / "PopUser.dat" in the
    // folder of the application's profile file.
    static Paths DefaultPaths(TemplateKind kind);

    // An empty catalog; `writer` does the writes of Save.
    TemplateCatalog(TemplateKind kind, bool maintenance, Paths paths,
                    SafeFileWriter writer = SafeFileWriter());

    TemplateKind GetKind() const { return m_kind; }
    bool IsMaintenance() const { return m_maintenance; }
    const Paths &GetPaths() const { return m_paths; }

    // Reads the supplied file and, in normal mode, the user file. A missing file (or one without
    // a place) gives an empty list silently. A file that cannot be read or is damaged gives an
    // empty list too; then one warning ("個人属性テンプレートが読み込めません。" or
    // "母集団情報テンプレートが読み込めません。") names each such path on a line of its own, and
    // that file is kept as its ".bak" (when no backup exists yet) before it is first rewritten.
    void Load();
    // Why the file could not be read: "" when it was read or missing, else the errno text or the
    // reader's "offset <n>: <field>: <reason>" (for tests and diagnostics).
    const std::string &GetLoadFailure(bool user) const
    {
        return user ? m_userFailure : m_suppliedFailure;
    }

    const TemplateList &GetSupplied() const { return m_supplied; }
    const TemplateList &GetUser() const { return m_user; }

    int GetEntryCount() const;
    // The first entry that may be changed: 0 in maintenance mode, else the supplied count.
    int GetBoundary() const;
    TemplateEntry *GetEntry(int index) const;
    // "%04d " of the number followed by the name; empty outside the entries.
    std::string GetDisplayText(int index) const;

    // Whether a template may be taken from the screen: something is current there and the mode's
    // list is empty or its last number is below 99 (maintenance) or 999 (normal).
    bool IsGetAllowed(bool somethingCurrent) const;
    // The last user template's number + 1, or 100 for an empty user list.
    int NextUserNumber() const;

    // Appends the template to the mode's list, numbered the entry count + 1 (maintenance) or
    // NextUserNumber (normal); returns its entry index. Null does nothing (-1).
    int Take(std::unique_ptr<TemplateEntry> entry);
    // Asks "<display text> を削除しますか？" (No the default) about a changeable entry and on Yes
    // destroys the template. True when deleted.
    bool Delete(int index);
    // The window name of a changeable entry (the payload keeps its own name). True when done.
    bool Rename(int index, const std::string &name);
    // Asks "番号の付け替えを行ないますか？" (No the default); on Yes numbers the mode's list 1, 2,
    // ... (maintenance) or 100, 101, ... (normal) in list order. True when renumbered.
    bool Renumber();
    // Swaps a changeable entry with its changeable neighbour; the moved entry's new index, or -1.
    int MoveUp(int index);
    int MoveDown(int index);

    // Writes the mode's list to its file when it differs from what was read at Load (also when
    // it became empty); an unchanged list is never written. Every failure (no place for the file,
    // its folder cannot be made, the write fails) shows the warning "個人属性テンプレートが保存
    // できません。" or "母集団情報テンプレートが保存できません。" and gives false.
    bool Save();

private:
    TemplateList &modeList() { return m_maintenance ? m_supplied : m_user; }
    const TemplateList &modeList() const { return m_maintenance ? m_supplied : m_user; }
    // The index in the mode's list of a changeable entry, or -1.
    int modeIndex(int entry) const;
    bool readFile(const std::string &path, TemplateList &list, std::string &failure);
    const std::string &modePath() const { return m_maintenance ? m_paths.supplied : m_paths.user; }

    TemplateKind m_kind;
    bool m_maintenance;
    Paths m_paths;
    SafeFileWriter m_writer;
    TemplateList m_supplied;
    TemplateList m_user;
    std::string m_suppliedFailure;
    std::string m_userFailure;
    // The mode's list as read, in file bytes: Save writes only what differs.
    std::string m_loadedBytes;
};

// The template window's enabling for selected entry `s` (-1 none), boundary B and N entries.
struct TemplateButtonStates
{
    bool copy = false;     // 1 "コピー(&C)": copy allowed and s != -1
    bool take = false;     // 1369 "取得(&S)": get allowed
    bool remove = false;   // 1141: s != -1 and s >= B
    bool up = false;       // 1137: s != -1 and s > B
    bool down = false;     // 1138: s != -1, s >= B and s < N-1
    bool renumber = false; // 1385: N > B
    bool rename = false;   // 1367: s != -1, s >= B and the name box is not empty
    bool nameBox = false;  // 1368: s != -1 and s >= B
};
TemplateButtonStates GetTemplateButtonStates(int selected, int boundary, int count,
                                             bool copyAllowed, bool getAllowed, bool nameNotEmpty);
