#include "app/PopulationView.h"

#include "app/FormScreen.h"
#include "app/PopulationListCtrl.h"
#include "app/PopulationNameList.h"
#include "app/core/ListScreenRules.h"
#include "dataset/BXRCalc.h"
#include "res/DialogIds.h"
#include "res/ScreenControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DialogEx.h"
#include "widgets/MultiLineEdit.h"

#include "ui_PopulationView.h"

#include <QItemSelectionModel>
#include <QPushButton>

namespace Idc = IdcPopulationView;

CPopulationView::CPopulationView(ScreenHost &host, QWidget *parent, TemplateCatalog::Paths paths)
    : CListScreen(IddPopulationView, 7, host, parent, std::move(paths))
    , m_ui(std::make_unique<Ui::PopulationView>())
{
    m_ui->setupUi(this);
    ApplyDialogFont(this);
    m_statistics = FormItem<CPopulationNameList>(this, Idc::NameList);
    m_grid = FormItem<CPopulationListCtrl>(this, Idc::ClassGrid);
    bindList({m_statistics, FormItem<CConditionEdit>(this, Idc::Name), Idc::AddStatistic,
              Idc::CopyStatistic, Idc::DeleteStatistic, Idc::Up, Idc::Down, Idc::Template});
    new EnterAsTab(this, [this] { focusNextChild(); }, {m_grid});
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &) {
                const QList<int> rows = RowsOf(selected);
                m_grid->SetSelectedRow(rows.isEmpty() ? -1 : rows.first());
                updateControls();
            });
    connect(FormItem<QPushButton>(this, Idc::InsertClass), &QPushButton::clicked, this,
            &CPopulationView::onInsertClass);
    connect(FormItem<QPushButton>(this, Idc::DeleteClass), &QPushButton::clicked, this,
            &CPopulationView::onDeleteClass);
}

CPopulationView::~CPopulationView() = default;

void CPopulationView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    setupList("統計名", "PopName", TemplateKind::Population, "母集団に関する統計のテンプレート");
    FormItem<CConditionEdit>(this, Idc::Unit)->SetLimitText(10);
    m_grid->Init("PopItem");
    clearFields();
    updateControls();
    m_initialised = true;
}

void CPopulationView::LoadFromCalc()
{
    if (CBXRCalc *data = calc())
        showList([this, data] { m_statistics->LoadPopulations(data->GetPopulations()); });
}

QWidget *CPopulationView::focusAnchor() const
{
    // As on the attribute screen: a name, class name or frequency the boxes refuse is never
    // stored by a switch or a print.
    return FormItem(this, Idc::UnitLabel);
}

std::vector<int> CPopulationView::helpControlIds() const
{
    return {Idc::NameList,      Idc::Up,           Idc::Down,
            Idc::NameLabel,     Idc::Name,         Idc::UnitLabel,
            Idc::Unit,          Idc::SourceLabel,  Idc::Source,
            Idc::MemoLabel,     Idc::Memo,         Idc::ClassGroup,
            Idc::ClassGrid,     Idc::InsertClass,  Idc::DeleteClass,
            Idc::CopyStatistic, Idc::AddStatistic, Idc::DeleteStatistic,
            Idc::Template};
}

void CPopulationView::SaveLayouts()
{
    m_statistics->SaveColumnWidth("PopName");
    m_grid->SaveColumnWidths();
}

void CPopulationView::clearFields()
{
    m_name->Clear();
    FormItem<CConditionEdit>(this, Idc::Unit)->Clear();
    FormItem<CMultiLineEdit>(this, Idc::Source)->SetWindowText(std::string());
    FormItem<CMultiLineEdit>(this, Idc::Memo)->SetWindowText(std::string());
    m_grid->Clear();
}

void CPopulationView::showCurrent()
{
    CPopulation *p = m_statistics->Edit().GetCurrentPopulation();
    if (p == nullptr) {
        clearFields();
    } else {
        m_name->SetText(p->GetName());
        FormItem<CConditionEdit>(this, Idc::Unit)->SetText(p->GetUnit());
        FormItem<CMultiLineEdit>(this, Idc::Source)->SetWindowText(p->GetSource());
        FormItem<CMultiLineEdit>(this, Idc::Memo)->SetWindowText(p->GetMemo());
        m_grid->LoadPopulation(p);
    }
    updateControls();
}

void CPopulationView::storeCurrent()
{
    CPopulation *p = m_statistics->Edit().GetCurrentPopulation();
    if (p == nullptr)
        return;
    p->SetName(m_name->GetText());
    p->SetUnit(FormItem<CConditionEdit>(this, Idc::Unit)->GetText());
    p->SetSource(FormItem<CMultiLineEdit>(this, Idc::Source)->GetWindowText());
    p->SetMemo(FormItem<CMultiLineEdit>(this, Idc::Memo)->GetWindowText());
    m_grid->StorePopulation();
    m_list->RefreshTexts();
}

void CPopulationView::updateControls()
{
    const PopulationControlStates s
        = GetPopulationControlStates(m_statistics->Edit(), m_templates != nullptr);
    EnableFormItems(this, {Idc::Up}, s.up);
    EnableFormItems(this, {Idc::Down}, s.down);
    EnableFormItems(this, {Idc::Name, Idc::Unit, Idc::Source, Idc::Memo, Idc::ClassGrid}, s.fields);
    EnableFormItems(this, {Idc::InsertClass}, m_grid->CanInsertClassRow());
    EnableFormItems(this, {Idc::DeleteClass}, m_grid->CanDeleteClassRow());
    EnableFormItems(this, {Idc::CopyStatistic}, s.copy);
    EnableFormItems(this, {Idc::AddStatistic}, s.add);
    EnableFormItems(this, {Idc::DeleteStatistic}, s.remove);
    EnableFormItems(this, {Idc::Template}, s.templateButton);
    if (m_templates)
        m_templates->UpdateTemplateButtons();
}

void CPopulationView::focusGridAt(int row)
{
    m_grid->StartAtRow(row);
    m_grid->setFocus();
    m_grid->SelectRow(row);
    updateControls();
}

void CPopulationView::onInsertClass()
{
    const int row = m_grid->InsertClassRow();
    if (row >= 0)
        focusGridAt(row);
}

void CPopulationView::onDeleteClass()
{
    const int row = m_grid->GetSelectedRow();
    m_grid->DeleteClassRow();
    focusGridAt(row > 0 ? row - 1 : 0);
}

bool CPopulationView::checkName(const std::string &name, std::string &message) const
{
    return CheckPopulationNameUnique(m_statistics->Edit(), name, message);
}

bool CPopulationView::HasCurrentEntry() const
{
    return m_statistics->Edit().GetCurrentPopulation() != nullptr;
}

void CPopulationView::ApplyTemplate(TemplateEntry &entry)
{
    auto *pop = dynamic_cast<CPopTemplate *>(&entry);
    if (pop == nullptr)
        return;
    m_list->setFocus();
    if (m_statistics->ApplyTemplate(pop->GetStatistic())) {
        m_list->RefreshTexts();
        showCurrent();
    }
}

std::unique_ptr<TemplateEntry> CPopulationView::TakeTemplate()
{
    if (!HasCurrentEntry())
        return nullptr;
    storeCurrent();
    auto t = std::make_unique<CPopTemplate>();
    m_statistics->MakeTemplate(t->GetStatistic());
    t->SetName(t->GetStatistic().GetName());
    return t;
}
