#pragma once

#include "app/FormView.h"
#include "app/TemplateCommands.h"

#include <memory>

class CConditionEdit;
class CPopulationListCtrl;
class CPopulationNameList;

namespace Ui {
class PopulationView;
}

// Screen 7 "母集団に関する統計" (form template 101): up to five population statistics of the data
// set with their names, frequency units, sources, memos and classes, and the population template
// window. The name list (1129) edits the data set's list of statistics at once; the fields show
// the current statistic and are stored into it when another is chosen and when the screen
// stores. Leaving the screen and the print, export and merge commands wait, as on the attribute
// screen, until the focused box or class editor accepts its text. Texts are code page 932.
class CPopulationView : public CBxrFormView, private TemplateScreen
{
    Q_OBJECT

public:
    explicit CPopulationView(ScreenHost &host, QWidget *parent = nullptr,
                             TemplateCatalog::Paths paths
                             = TemplateCatalog::DefaultPaths(TemplateKind::Population));
    ~CPopulationView() override;

    void OnInitialUpdate() override;
    TemplateCommands *Templates() const { return m_templates.get(); }

protected:
    void LoadFromCalc() override;
    void StoreToCalc() override;
    QWidget *focusAnchor() const override;
    std::vector<int> helpControlIds() const override;
    void SaveLayouts() override;

private:
    void setupControls();
    void showPopulation();
    void storePopulation();
    void clearFields();
    void updateControls();
    void onNameSelectionChanged(const QList<int> &gained, const QList<int> &lost);
    void onAdd();
    void onCopy();
    void onDelete();
    void onMove(bool up);
    void onInsertClass();
    void onDeleteClass();
    void onTemplateButton();
    void selectEntry(int k);
    void focusGridAt(int row);

    bool HasCurrentEntry() const override;
    bool CanApplyTemplate() const override { return HasCurrentEntry(); }
    void ApplyTemplate(TemplateEntry &entry) override;
    std::unique_ptr<TemplateEntry> TakeTemplate() override;

    std::unique_ptr<Ui::PopulationView> m_ui;
    CPopulationNameList *m_list;
    CPopulationListCtrl *m_grid;
    CConditionEdit *m_name;
    TemplateCatalog::Paths m_paths;
    std::unique_ptr<TemplateCommands> m_templates;
    bool m_initialised = false;
    int m_programChange = 0;
};
