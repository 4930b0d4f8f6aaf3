#pragma once

#include "platform/core/HelpService.h"

#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include <functional>
#include <map>
#include <string>

class QLabel;
class QWidget;

// A text browser that shows the help folder's own pages only: any other address (another
// scheme, a file outside the folder) loads nothing, and links leave nothing but the folder.
class LocalHelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    // folder: the help folder (absolute).
    explicit LocalHelpBrowser(const QString &folder, QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;
    // Whether the address names a file inside the folder.
    bool isLocalPage(const QUrl &url) const;

private:
    QString m_folder;
};

// The program's help: the frame's help rules (app/core/HelpRouting.h) over the help folder
// beside the program ("help", or the folder given). Topic pages open in one help window (a
// LocalHelpBrowser), pop-up texts (cshelp.txt) in a small window at the control's lower-left
// corner that any click or key closes. Without the folder every request says "ヘルプの起動に
// 失敗しました。". Before it shows anything it ends the frame's help mode (cancelMode).
class QtHelpService : public HelpService
{
public:
    // folder: code page 932; empty: the program folder's "help".
    explicit QtHelpService(std::string folder = std::string());
    ~QtHelpService() override;

    void winHelp(unsigned contextId, unsigned command, const HelpRecord &record) override;
    void setCancelMode(std::function<void()> cancel) { m_cancelMode = std::move(cancel); }

    const std::string &folder() const { return m_folder; }
    // What the last request showed: the page's file name, the pop-up's text (code page 932).
    QWidget *helpWindow() const { return m_window; }
    LocalHelpBrowser *browser() const { return m_browser; }
    QWidget *popup() const { return m_popup; }
    QString shownPage() const;
    std::string popupText() const;

private:
    bool folderExists() const;
    void showPage(const std::string &fileName);
    void showPopup(unsigned textId, int x, int y);
    const std::map<unsigned, std::string> &texts();

    std::string m_folder;
    std::function<void()> m_cancelMode;
    QPointer<QWidget> m_window;
    QPointer<LocalHelpBrowser> m_browser;
    QPointer<QWidget> m_popup;
    QPointer<QLabel> m_popupLabel;
    std::map<unsigned, std::string> m_texts;
    bool m_textsRead = false;
};
