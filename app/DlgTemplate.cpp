/*
 * Turns clicks, selection changes and Enter into command numbers for the owning screen, and does
 * none of the template work itself. The screen fills the list, fixes the boundary with UpdateCount
 * and passes its own conditions through SetButtonConditions. UpdateButtons then derives every
 * button state afresh from these values, the selection and the name box.
 */
#include "app/DlgTemplate.h"

#include "app/ListBoxPlus.h"
#include "app/core/TemplateCatalog.h"
#include "common/AppServices.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "res/DialogIds.h"
#include "res/FrameDialogControls.h"

#include "ui_DlgTemplate.h"

#include <QGuiApplication>
#include <QScreen>

namespace Idc = IdcTemplate;

CDlgTemplate::CDlgTemplate(QWidget *owner, Post post, const std::string &caption,
                           const char *section, bool maintenance)
    : CDialogEx(IddTemplate, owner)
    , m_ui(std::make_unique<Ui::DlgTemplate>())
    , m_post(std::move(post))
    , m_caption(caption)
    , m_section(section)
    , m_maintenance(maintenance)
{
    m_ui->setupUi(this);
    setModal(false);
    OnNotify(Idc::TemplateList, Notify::SelChange, [this] {
        UpdateButtons();
        this->post(IdcTemplateSelect);
    });
    OnNotify(Idc::Name, Notify::EditChange, [this] { UpdateButtons(); });
    const std::pair<int, int> buttons[] = {
        {Idc::Take, IdcTemplateGet},    {Idc::Delete, IdcTemplateDelete},
        {Idc::Rename, IdcTemplateName}, {Idc::Renumber, IdcTemplateRenumber},
        {Idc::Up, IdcTemplateUp},       {Idc::Down, IdcTemplateDown},
    };
    // The constructor's parameter post hides the method of that name and has already been moved
    // from, so the lambdas have to write this->post.
    for (const auto &b : buttons)
        OnNotify(b.first, Notify::Clicked, [this, command = b.second] { this->post(command); });
}

CDlgTemplate::~CDlgTemplate()
{
    // The position is written when the window is destroyed, not when it is hidden.
    WriteAppProfileInt(m_section.c_str(), "Left", x());
    WriteAppProfileInt(m_section.c_str(), "Top", y());
}

bool CDlgTemplate::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // Holding Ctrl while the window is set up ignores the stored position and centres it, which
    // brings back a window stored outside the visible area.
    if (IsCtrlDown()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    } else {
        // Without a stored entry the current coordinate is the default, so the window stays where
        // it is.
        move(GetAppProfileInt(m_section.c_str(), "Left", x()),
             GetAppProfileInt(m_section.c_str(), "Top", y()));
    }
    setWindowTitle(toQString(m_maintenance ? m_caption + " (保守モード)" : m_caption));
    UpdateButtons();
    return true;
}

void CDlgTemplate::OnOK()
{
    // The base OnOK is not called, so the window stays open after a copy.
    post(IdcTemplateCopy);
}

void CDlgTemplate::OnCancel()
{
    hide();
}

void CDlgTemplate::post(int command)
{
    if (m_post)
        m_post(command);
}

CListBoxPlus *CDlgTemplate::GetList() const
{
    return Item<CListBoxPlus>(Idc::TemplateList);
}

void CDlgTemplate::UpdateCount()
{
    // Call this while the list holds just the supplied templates: with 5 rows the boundary is 5,
    // and rows 0 to 4 count as supplied. The buttons follow at the next UpdateButtons.
    m_boundary = ListGetCount(Idc::TemplateList);
}

void CDlgTemplate::SetNameText(const std::string &text)
{
    SetDlgItemText(Idc::Name, text);
}

std::string CDlgTemplate::GetNameText() const
{
    return GetDlgItemText(Idc::Name);
}

void CDlgTemplate::SetButtonConditions(bool copyAllowed, bool getAllowed)
{
    m_copyAllowed = copyAllowed;
    m_getAllowed = getAllowed;
    UpdateButtons();
}

void CDlgTemplate::UpdateButtons()
{
    const TemplateButtonStates b = GetTemplateButtonStates(
        ListGetCurSel(Idc::TemplateList), m_boundary, ListGetCount(Idc::TemplateList),
        m_copyAllowed, m_getAllowed, !GetNameText().empty());
    EnableDlgItem(Idc::Copy, b.copy);
    EnableDlgItem(Idc::Take, b.take);
    EnableDlgItem(Idc::Delete, b.remove);
    EnableDlgItem(Idc::Up, b.up);
    EnableDlgItem(Idc::Down, b.down);
    EnableDlgItem(Idc::Renumber, b.renumber);
    EnableDlgItem(Idc::Rename, b.rename);
    EnableDlgItem(Idc::Name, b.nameBox);
}
