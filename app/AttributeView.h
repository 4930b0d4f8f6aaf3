#pragma once

#include "app/ListScreen.h"

#include <memory>

class CAttributeListCtrl;
class CAttributeNameList;

namespace Ui {
class AttributeView;
}

// Screen 6 "回答および個人属性に関する設定" (form template 138): the data set's attributes with
// their names, units, kinds, input checks and items, and the attribute template window. The name
// list (1121) edits the data set's attribute list at once; the fields show the current attribute
// and are stored into it when another is chosen and when the screen stores. Reserved answer
// attributes (reserved-answer flag not 0) keep their name, unit and kind. Texts are code page 932.
class CAttributeView : public CListScreen
{
    Q_OBJECT

public:
    // `paths` places the template files (the standard folders by default).
    explicit CAttributeView(ScreenHost &host, QWidget *parent = nullptr,
                            TemplateCatalog::Paths paths
                            = TemplateCatalog::DefaultPaths(TemplateKind::Attribute));
    ~CAttributeView() override;

    void OnInitialUpdate() override;

protected:
    void LoadFromCalc() override;
    void StoreToCalc() override { storeScreen(); }
    QWidget *focusAnchor() const override;
    std::vector<int> helpControlIds() const override;
    void SaveLayouts() override;

    void showCurrent() override;
    void storeCurrent() override;
    void clearFields() override;
    void updateControls() override;
    bool checkName(const std::string &name, std::string &message) const override;

private:
    void setupControls();
    void changeKind(int kind);
    void onGridSelectionChanged(const QList<int> &gained, const QList<int> &lost);
    void onLimitCheck(int checkId, int boxId);
    void onItemRow(bool insert);
    void onPaste();

    bool HasCurrentEntry() const override;
    bool CanApplyTemplate() const override;
    void ApplyTemplate(TemplateEntry &entry) override;
    std::unique_ptr<TemplateEntry> TakeTemplate() override;

    std::unique_ptr<Ui::AttributeView> m_ui;
    CAttributeNameList *m_attributes;
    CAttributeListCtrl *m_grid;
    bool m_initialised = false;
    int m_shownKind = 0;
};
