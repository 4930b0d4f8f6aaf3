#pragma once

#include "app/core/TemplateCatalog.h"

#include <memory>
#include <string>

class CDlgTemplate;
class CommandTable;
class QWidget;

// What the template window's commands need of the screen that owns it.
class TemplateScreen
{
public:
    virtual ~TemplateScreen() = default;
    // Something is current on the screen (an attribute or a statistic).
    virtual bool HasCurrentEntry() const = 0;
    // A template may be applied to what is current (copy allowed).
    virtual bool CanApplyTemplate() const = 0;
    // Applies the template's payload to what is current and shows it again.
    virtual void ApplyTemplate(TemplateEntry &entry) = 0;
    // Stores the screen's fields and makes a template of what is current (its name the
    // payload's), or null when nothing is current.
    virtual std::unique_ptr<TemplateEntry> TakeTemplate() = 0;
};

// The template window of a screen with its two template lists: read at set-up, written back
// when the screen is destroyed, and the window's commands (32848 to 32855) run for the screen.
// The window's list shows the catalog's entries in order (supplied, then user). Texts are code
// page 932.
class TemplateCommands
{
public:
    // Makes the hidden window (owned; destroyed before the catalog is written back, so that its
    // position is kept) and reads the templates (warning about a file that cannot be read).
    // `post` sends a command to the screen, run after the window's own handling.
    TemplateCommands(TemplateScreen &screen, QWidget *owner, TemplateKind kind,
                     const std::string &caption, const char *section, bool maintenance,
                     std::function<void(int)> post, TemplateCatalog::Paths paths);
    // Writes the mode's list back when it changed (a failure shows its warning).
    ~TemplateCommands();

    CDlgTemplate &Window() const { return *m_window; }
    TemplateCatalog &Catalog() { return m_catalog; }
    // Registers the eight commands in the screen's table.
    void AddCommands(CommandTable &table);

    // The window's list from the catalog; entry 0 selected (and its selection handled) when
    // there is one.
    void FillTemplateList();
    void UpdateTemplateButtons();
    void ShowWindow();
    void HideWindow();

    void OnSelect();
    void OnCopy();
    void OnGet();
    void OnDelete();
    void OnName();
    void OnRenumber();
    void OnUp();
    void OnDown();

private:
    int selected() const;
    void select(int index);

    TemplateScreen &m_screen;
    TemplateCatalog m_catalog;
    std::unique_ptr<CDlgTemplate> m_window;
};
