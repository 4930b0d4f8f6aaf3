/*
 * Keeps a name list and the fields of its current entry in step. The list's current index tells
 * which entry the fields belong to, and -1 means none. A row change runs through
 * onNameSelectionChanged, which stores the entry being left, clears the fields and shows the entry
 * arrived at; the list's buttons change the list and then select a row to reach the same path.
 * bindList has to run before setupList, which uses the list and name box bound there.
 */
#include "app/ListScreen.h"

#include "app/FormScreen.h"
#include "app/NameListCtrl.h"
#include "widgets/ConditionEdit.h"

#include <QItemSelectionModel>
#include <QPushButton>

CListScreen::CListScreen(unsigned templateId, int viewIndex, ScreenHost &host, QWidget *parent,
                         TemplateCatalog::Paths paths)
    : CBxrFormView(templateId, viewIndex, host, parent)
    , m_paths(std::move(paths))
{}

CListScreen::~CListScreen()
{
    // The template file is written (and the window's place kept) before the controls go.
    m_templates.reset();
}

void CListScreen::bindList(const ListControls &c)
{
    m_list = c.list;
    m_name = c.name;
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                onNameSelectionChanged(RowsOf(selected), RowsOf(deselected));
            });
    // textEdited comes from typing and not from text set by code, so showing an entry renames
    // nothing. The caret is put back in case the rename rewrites the box.
    connect(m_name, &QLineEdit::textEdited, this, [this] {
        const int caret = m_name->cursorPosition();
        m_list->RenameCurrent(m_name->GetText());
        m_name->setCursorPosition(caret);
    });
    const std::pair<int, void (CListScreen::*)()> buttons[] = {
        {c.add, &CListScreen::onAdd},
        {c.copy, &CListScreen::onCopy},
        {c.remove, &CListScreen::onDelete},
        {c.templateButton, &CListScreen::onTemplateButton},
    };
    for (const auto &b : buttons)
        connect(FormItem<QPushButton>(this, b.first), &QPushButton::clicked, this, b.second);
    connect(FormItem<QPushButton>(this, c.up), &QPushButton::clicked, this,
            [this] { onMove(true); });
    connect(FormItem<QPushButton>(this, c.down), &QPushButton::clicked, this,
            [this] { onMove(false); });
}

void CListScreen::setupList(const char *columnTitle, const char *section, TemplateKind kind,
                            const char *caption)
{
    m_list->InsertNameColumn(columnTitle, section);
    m_name->SetLimitText(100);
    m_name->SetValidateHandler([this](CConditionEdit &edit, QWidget *, std::string &message) {
        return checkName(edit.GetText(), message);
    });
    // TemplateScreen is a protected base, so the conversion has to happen here; inside make_unique
    // it would not be accessible.
    TemplateScreen &screen = *this;
    m_templates = std::make_unique<TemplateCommands>(
        screen, this, kind, caption, section, IsTemplateMaintenanceRun(),
        [this](int command) { host().PostViewCommand(command); }, m_paths);
    m_templates->AddCommands(commandTable());
}

void CListScreen::beginShowList()
{
    // What the fields showed belongs to no entry of the list about to be shown.
    m_list->SetCurrentIndex(-1);
    clearFields();
}

// The focus moves first, so the name check, which applies while the name box has the focus, cannot
// hold back entry 0. The direct showCurrent also covers an empty list, which raises no selection
// change.
void CListScreen::endShowList()
{
    m_list->setFocus();
    showCurrent();
    m_list->SelectItem(0);
}

void CListScreen::storeScreen()
{
    storeCurrent();
    if (m_templates)
        m_templates->HideWindow();
}

// Going from entry 2 to 5 stores the fields into 2, sets the index to -1, clears, then sets 5 and
// shows it. The store has to come before the reset, while the index still names the entry being
// left.
void CListScreen::onNameSelectionChanged(const QList<int> &gained, const QList<int> &lost)
{
    if (m_programChange > 0)
        return;
    std::string message;
    if (m_name->hasFocus() && !checkName(m_name->GetText(), message)) {
        // The fields keep showing the entry being named, and so does the list.
        ++m_programChange;
        // Both calls raise selectionChanged again; the raised counter makes those nested calls
        // return at once.
        m_list->clearSelection();
        m_list->SelectItem(m_list->GetCurrentIndex());
        --m_programChange;
        return;
    }
    if (!lost.isEmpty()) {
        storeCurrent();
        m_list->SetCurrentIndex(-1);
        clearFields();
    }
    if (!gained.isEmpty()) {
        m_list->SetCurrentIndex(gained.first());
        m_list->setFocus();
        showCurrent();
    } else if (!lost.isEmpty()) {
        updateControls();
    }
}

void CListScreen::selectEntry(int k)
{
    m_list->setFocus();
    m_list->SelectItem(k);
}

void CListScreen::onAdd()
{
    storeCurrent();
    if (m_list->AddEntry() >= 0)
        selectEntry(m_list->GetItemCount() - 1);
}

void CListScreen::onCopy()
{
    storeCurrent();
    if (m_list->CopyCurrent() >= 0)
        selectEntry(m_list->GetItemCount() - 1);
}

void CListScreen::onDelete()
{
    const int i = m_list->GetCurrentIndex();
    if (!m_list->DeleteCurrent())
        return;
    // The fields showed the entry that is gone: nothing may be stored from them.
    m_list->SetCurrentIndex(-1);
    clearFields();
    // Any row still selected after the removal is dropped, so the select that follows is a real
    // change and shows its entry: deleting entry 3 ends on entry 2.
    m_list->clearSelection();
    selectEntry(i - 1);
    updateControls();
}

void CListScreen::onMove(bool up)
{
    const int moved = up ? m_list->MoveCurrentUp() : m_list->MoveCurrentDown();
    if (moved >= 0)
        selectEntry(moved);
}

void CListScreen::onTemplateButton()
{
    if (!m_templates)
        return;
    m_templates->ShowWindow();
    m_templates->UpdateTemplateButtons();
    m_name->setFocus();
}
