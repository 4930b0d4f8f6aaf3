#pragma once

#include <memory>
#include <string>

#include "common/RecentFileList.h"
#include "platform/core/ProfileStore.h"

class StatusSink;

// The application object, as far as the rest of the program relies on it: its name (the
// message-box caption), the profile key and store of the settings, the route of status-bar
// texts, the closing flag, and the files and the template maintenance switch of the command
// line. One instance lives for the program's run; CBXRApp::current() reaches it. Texts are code
// page 932.
class CBXRApp
{
public:
    // Becomes the current application (the previous one is remembered and restored on
    // destruction). The profile key starts as company "Orvik", profile "BXR".
    explicit CBXRApp(std::string appName = "Bexoran");
    CBXRApp(const CBXRApp &) = delete;
    CBXRApp &operator=(const CBXRApp &) = delete;
    ~CBXRApp();

    // The current application, or null when none exists.
    static CBXRApp *current();

    const std::string &appName() const { return m_appName; }

    // Sets the profile key: the store becomes ProfileStore::defaultPath(company, profileName).
    void SetRegistryKey(const std::string &company, const std::string &profileName = "BXR");
    const std::string &registryKey() const { return m_company; }
    const std::string &profileName() const { return m_profileName; }
    // Replaces the store's file (tests, a portable set-up).
    void setProfilePath(const std::filesystem::path &file);
    ProfileStore &profile() { return m_profile; }

    int GetProfileInt(const char *section, const char *entry, int defaultValue) const;
    std::string GetProfileString(const char *section, const char *entry, const char *defaultValue) const;
    bool WriteProfileInt(const char *section, const char *entry, int value);
    // A null value removes the entry.
    bool WriteProfileString(const char *section, const char *entry, const char *value);

    // The recent-file list: LoadStdProfileSettings sizes it (`count` files) and reads it from the
    // profile; AddToRecentFileList puts a path at its top and stores it.
    void LoadStdProfileSettings(int count);
    void AddToRecentFileList(const std::string &path);
    const RecentFileList &recentFiles() const { return m_recentFiles; }

    // The frame installs its status bar here (not owned; null removes it).
    void setStatusSink(StatusSink *sink) { m_statusSink = sink; }
    StatusSink *statusSink() const { return m_statusSink; }

    // Set once the frame starts closing; validating edit boxes stop reclaiming the focus.
    void setClosing(bool closing) { m_closing = closing; }
    bool isClosing() const { return m_closing; }

    // The data-set file named on the command line; taking it empties the application's copy.
    void setDataSetFileName(std::string path) { m_dataSetFileName = std::move(path); }
    std::string TakeDataSetFileName();
    // The output-workbook file named on the command line, empty when none.
    void setOutputFileName(std::string path) { m_outputFileName = std::move(path); }
    const std::string &GetOutputFileName() const { return m_outputFileName; }
    // The template maintenance switch of the command line ("-M", "/M"): the attribute and
    // population screens then edit the supplied templates instead of the user's.
    void setTemplateMaintenance(bool on) { m_templateMaintenance = on; }
    bool IsTemplateMaintenance() const { return m_templateMaintenance; }

private:
    std::string m_appName;
    std::string m_company = "Orvik";
    std::string m_profileName = "BXR";
    ProfileStore m_profile;
    RecentFileList m_recentFiles;
    StatusSink *m_statusSink = nullptr;
    bool m_closing = false;
    std::string m_dataSetFileName;
    std::string m_outputFileName;
    bool m_templateMaintenance = false;
    CBXRApp *m_previous = nullptr;
};
