#pragma once

#include "app/FormView.h"
#include "app/TemplateCommands.h"

#include <QList>

#include <memory>
#include <string>

class CConditionEdit;
class CNameListCtrl;

// The base of the attribute and population screens: a name list whose operations act on the
// data set's list at once, fields that show the current entry and are stored into it when
// another entry is chosen, the list's buttons (add, copy, delete, up, down) and the template
// window with its commands. The subclass shows, stores and clears its fields and decides what
// is enabled. Texts are code page 932.
class CListScreen : public CBxrFormView, protected TemplateScreen
{
    Q_OBJECT

public:
    ~CListScreen() override;

    // Null before the set-up.
    TemplateCommands *Templates() const { return m_templates.get(); }

protected:
    // `paths` places the template files.
    CListScreen(unsigned templateId, int viewIndex, ScreenHost &host, QWidget *parent,
                TemplateCatalog::Paths paths);

    struct ListControls
    {
        CNameListCtrl *list;
        CConditionEdit *name;
        int add, copy, remove, up, down, templateButton;
    };
    // Once the form is built: the list, its name box (renaming the current entry at each
    // keystroke) and the buttons the base runs.
    void bindList(const ListControls &controls);
    // At set-up: the name column, the template window and its commands.
    void setupList(const char *columnTitle, const char *section, TemplateKind kind,
                   const char *caption);
    // Shows the list `load` fills (nothing current before it), then entry 0.
    template <class Load> void showList(Load load)
    {
        beginShowList();
        load();
        endShowList();
    }
    // The fields into the current entry; the template window hidden.
    void storeScreen();
    // The focus to the list, then entry k selected (its selection handled).
    void selectEntry(int k);

    virtual void showCurrent() = 0;
    virtual void storeCurrent() = 0;
    virtual void clearFields() = 0;
    virtual void updateControls() = 0;
    // The name box's check: false refuses the name with `message`.
    virtual bool checkName(const std::string &name, std::string &message) const = 0;

    CNameListCtrl *m_list = nullptr;
    CConditionEdit *m_name = nullptr;
    std::unique_ptr<TemplateCommands> m_templates;

private:
    void beginShowList();
    void endShowList();
    void onNameSelectionChanged(const QList<int> &gained, const QList<int> &lost);
    void onAdd();
    void onCopy();
    void onDelete();
    void onMove(bool up);
    void onTemplateButton();

    TemplateCatalog::Paths m_paths;
    int m_programChange = 0;
};
