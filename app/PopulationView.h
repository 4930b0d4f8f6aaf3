#pragma once

#include "app/ListScreen.h"

#include <memory>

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
class CPopulationView : public CListScreen
{
    Q_OBJECT

public:
    explicit CPopulationView(ScreenHost &host, QWidget *parent = nullptr,
                             TemplateCatalog::Paths paths
                             = TemplateCatalog::DefaultPaths(TemplateKind::Population));
    ~CPopulationView() override;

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
    void onInsertClass();
    void onDeleteClass();
    void focusGridAt(int row);

    bool HasCurrentEntry() const override;
    bool CanApplyTemplate() const override { return HasCurrentEntry(); }
    void ApplyTemplate(TemplateEntry &entry) override;
    std::unique_ptr<TemplateEntry> TakeTemplate() override;

    std::unique_ptr<Ui::PopulationView> m_ui;
    CPopulationNameList *m_statistics;
    CPopulationListCtrl *m_grid;
    bool m_initialised = false;
};
