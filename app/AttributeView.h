#pragma once

#include "app/FormView.h"
#include "app/TemplateCommands.h"

#include <memory>

class CAttributeListCtrl;
class CAttributeNameList;
class CConditionEdit;

namespace Ui {
class AttributeView;
}

// Screen 6 "回答および個人属性に関する設定" (form template 138): the data set's attributes with
// their names, units, kinds, input checks and items, and the attribute template window. The name
// list (1121) edits the data set's attribute list at once; the fields show the current attribute
// and are stored into it when another is chosen and when the screen stores. Reserved answer
// attributes (reserved-answer flag not 0) keep their name, unit and kind. Texts are code page 932.
class CAttributeView : public CBxrFormView, private TemplateScreen
{
    Q_OBJECT

public:
    // `paths` places the template files (the standard folders by default).
    explicit CAttributeView(ScreenHost &host, QWidget *parent = nullptr,
                            TemplateCatalog::Paths paths = TemplateCatalog::DefaultPaths(TemplateKind::Attribute));
    ~CAttributeView() override;

    void OnInitialUpdate() override;

    // Null before the set-up.
    TemplateCommands *Templates() const { return m_templates.get(); }

protected:
    void LoadFromCalc() override;
    void StoreToCalc() override;
    QWidget *focusAnchor() const override;
    std::vector<int> helpControlIds() const override;
    void SaveLayouts() override;

private:
    void setupControls();
    void showAttribute();
    void storeAttribute();
    void clearFields();
    void updateControls();
    void changeKind(int kind);
    void onNameSelectionChanged(const QList<int> &gained, const QList<int> &lost);
    void onGridSelectionChanged(const QList<int> &gained, const QList<int> &lost);
    void onLimitCheck(int checkId, int boxId);
    void onAdd();
    void onCopy();
    void onDelete();
    void onMove(bool up);
    void onInsertItem();
    void onDeleteItem();
    void onTemplateButton();
    void onPaste();
    // The focus back to the name list, then entry k selected.
    void selectEntry(int k);

    // TemplateScreen
    bool HasCurrentEntry() const override;
    bool CanApplyTemplate() const override;
    void ApplyTemplate(TemplateEntry &entry) override;
    std::unique_ptr<TemplateEntry> TakeTemplate() override;

    std::unique_ptr<Ui::AttributeView> m_ui;
    CAttributeNameList *m_list;
    CAttributeListCtrl *m_grid;
    CConditionEdit *m_name;
    TemplateCatalog::Paths m_paths;
    std::unique_ptr<TemplateCommands> m_templates;
    bool m_initialised = false;
    int m_shownKind = 0;
    // Selection changes the screen makes itself are not the user's.
    int m_programChange = 0;
};
