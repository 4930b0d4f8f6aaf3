#pragma once

#include "widgets/DialogEx.h"

#include <functional>
#include <memory>
#include <string>

class CListBoxPlus;

namespace Ui {
class DlgTemplate;
}

// The template window (dialog template 149): modeless, created hidden by its screen, listing the
// screen's templates. Its buttons and list post the template commands (32848 to 32855) to the
// screen, which runs them after the window's own handling: selection change 32852 (the buttons
// are updated at once), "コピー(&C)" and Enter 32848, "取得(&S)" 32850, "削除(&D)" 32849,
// "名称変更(&N)" 32851, "番号付替(&R)" 32853, "上へ(&P)" 32855, "下へ(&W)" 32854. "閉じる" and
// Esc hide it. Entries below the boundary are supplied templates that cannot be changed. The
// window's position lives in the profile section's "Left" and "Top". Texts are code page 932.
class CDlgTemplate : public CDialogEx
{
    Q_OBJECT

public:
    using Post = std::function<void(int command)>;

    // `caption` is the window title (" (保守モード)" is added in maintenance mode); `section`
    // names the profile section of the position.
    CDlgTemplate(QWidget *owner, Post post, const std::string &caption, const char *section,
                 bool maintenance);
    ~CDlgTemplate() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CListBoxPlus *GetList() const;
    // The boundary becomes the list's current count.
    void UpdateCount();
    int GetBoundary() const { return m_boundary; }
    void SetNameText(const std::string &text);
    std::string GetNameText() const;
    void SetButtonConditions(bool copyAllowed, bool getAllowed);
    void UpdateButtons();

private:
    void post(int command);

    std::unique_ptr<Ui::DlgTemplate> m_ui;
    Post m_post;
    std::string m_caption;
    std::string m_section;
    bool m_maintenance;
    bool m_copyAllowed = false;
    bool m_getAllowed = false;
    int m_boundary = 0;
};
