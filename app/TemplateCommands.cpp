/*
 * Runs a template window for its screen by keeping three things in step: the catalog's entries,
 * the rows of the window's list and the enabled buttons. A row's index is also its entry's index
 * in the catalog, so a handler changes the catalog first and touches the list only when that
 * succeeded. Renumbering and moving rebuild the whole list, while taking, deleting and renaming
 * patch single rows. Data passes to and from the screen through ApplyTemplate and TakeTemplate.
 */
#include "app/TemplateCommands.h"

#include "app/DlgTemplate.h"
#include "app/ListBoxPlus.h"
#include "common/CommandRouting.h"
#include "res/CommandIds.h"
#include "res/FrameDialogControls.h"

namespace Idc = IdcTemplate;

TemplateCommands::TemplateCommands(TemplateScreen &screen, QWidget *owner, TemplateKind kind,
                                   const std::string &caption, const char *section,
                                   bool maintenance, std::function<void(int)> post,
                                   TemplateCatalog::Paths paths)
    : m_screen(screen)
    , m_catalog(kind, maintenance, std::move(paths))
    , m_window(
          std::make_unique<CDlgTemplate>(owner, std::move(post), caption, section, maintenance))
{
    // The window is initialised before its list is filled. With at least one entry, the fill
    // selects row 0 and so already asks the screen HasCurrentEntry and CanApplyTemplate, which it
    // must be able to answer during this constructor.
    m_window->OnInitDialog();
    m_catalog.Load();
    FillTemplateList();
}

TemplateCommands::~TemplateCommands()
{
    m_window.reset();
    m_catalog.Save();
}

void TemplateCommands::AddCommands(CommandTable &table)
{
    // The handlers capture this object, so the table must not run them after it is destroyed.
    table.add(IdcTemplateSelect, [this] { OnSelect(); });
    table.add(IdcTemplateCopy, [this] { OnCopy(); });
    table.add(IdcTemplateGet, [this] { OnGet(); });
    table.add(IdcTemplateDelete, [this] { OnDelete(); });
    table.add(IdcTemplateName, [this] { OnName(); });
    table.add(IdcTemplateRenumber, [this] { OnRenumber(); });
    table.add(IdcTemplateUp, [this] { OnUp(); });
    table.add(IdcTemplateDown, [this] { OnDown(); });
}

int TemplateCommands::selected() const
{
    return m_window->ListGetCurSel(Idc::TemplateList);
}

void TemplateCommands::select(int index)
{
    m_window->ListSetCurSel(Idc::TemplateList, index);
    // Called directly so that the name box and the buttons also follow a selection made by code.
    OnSelect();
}

void TemplateCommands::FillTemplateList()
{
    m_window->ListResetContent(Idc::TemplateList);
    // UpdateCount runs on the empty list and again once the unchangeable entries are in it. With a
    // boundary of 2 and 5 entries, the second call comes when the list holds 2 rows.
    m_window->UpdateCount();
    const int boundary = m_catalog.GetBoundary();
    for (int k = 0; k < m_catalog.GetEntryCount(); ++k) {
        // The boundary is the count of entries that cannot be changed.
        if (k == boundary)
            m_window->UpdateCount();
        m_window->ListAddString(Idc::TemplateList, m_catalog.GetDisplayText(k));
    }
    // The loop never reaches k == boundary when no changeable entry follows, as with a boundary of
    // 2 and 2 entries, so the second call is made here.
    if (boundary >= m_catalog.GetEntryCount())
        m_window->UpdateCount();
    if (m_catalog.GetEntryCount() > 0)
        select(0);
    else
        m_window->UpdateButtons();
}

void TemplateCommands::UpdateTemplateButtons()
{
    m_window->SetButtonConditions(m_screen.CanApplyTemplate(),
                                  m_catalog.IsGetAllowed(m_screen.HasCurrentEntry()));
}

void TemplateCommands::ShowWindow()
{
    m_window->show();
    m_window->raise();
    UpdateTemplateButtons();
}

void TemplateCommands::HideWindow()
{
    m_window->hide();
}

void TemplateCommands::OnSelect()
{
    const TemplateEntry *entry = m_catalog.GetEntry(selected());
    m_window->SetNameText(entry != nullptr ? entry->GetName() : std::string());
    UpdateTemplateButtons();
}

void TemplateCommands::OnCopy()
{
    TemplateEntry *entry = m_catalog.GetEntry(selected());
    if (entry == nullptr || !m_screen.HasCurrentEntry() || !m_screen.CanApplyTemplate())
        return;
    m_screen.ApplyTemplate(*entry);
}

void TemplateCommands::OnGet()
{
    // Tested before TakeTemplate, which would store the screen's fields.
    if (!m_screen.HasCurrentEntry())
        return;
    const int index = m_catalog.Take(m_screen.TakeTemplate());
    if (index < 0)
        return;
    // The text is added to the list and `index` is then selected, so row and entry agree only
    // while the catalog takes new entries at its end.
    m_window->ListAddString(Idc::TemplateList, m_catalog.GetDisplayText(index));
    select(index);
}

void TemplateCommands::OnDelete()
{
    const int index = selected();
    if (index < 0 || !m_catalog.Delete(index))
        return;
    m_window->ListDeleteString(Idc::TemplateList, index);
    // No neighbour is selected after a deletion, so a repeated delete command finds index -1 and
    // does nothing.
    m_window->ListSetCurSel(Idc::TemplateList, -1);
    m_window->SetNameText(std::string());
    m_window->UpdateButtons();
}

void TemplateCommands::OnName()
{
    const int index = selected();
    if (index < 0 || !m_catalog.Rename(index, m_window->GetNameText()))
        return;
    // The row is replaced at the same index to show the new text, and the selection is then set
    // again because the selected row was deleted.
    m_window->ListDeleteString(Idc::TemplateList, index);
    m_window->ListInsertString(Idc::TemplateList, index, m_catalog.GetDisplayText(index));
    m_window->ListSetCurSel(Idc::TemplateList, index);
    m_window->UpdateButtons();
}

void TemplateCommands::OnRenumber()
{
    if (m_catalog.Renumber())
        FillTemplateList();
}

void TemplateCommands::OnUp()
{
    const int index = selected();
    if (index < 0)
        return;
    const int moved = m_catalog.MoveUp(index);
    if (moved < 0)
        return;
    // Refilling selects entry 0, so the moved entry must be selected afterwards, at the index the
    // catalog returned.
    FillTemplateList();
    select(moved);
}

void TemplateCommands::OnDown()
{
    const int index = selected();
    if (index < 0)
        return;
    const int moved = m_catalog.MoveDown(index);
    if (moved < 0)
        return;
    FillTemplateList();
    select(moved);
}
