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
    : CBxrFormView(IddPopulationView, 7, host, parent)
    , m_ui(std::make_unique<Ui::PopulationView>())
    , m_paths(std::move(paths))
{
    m_ui->setupUi(this);
    ApplyDialogFont(this);
    m_list = FormItem<CPopulationNameList>(this, Idc::NameList);
    m_grid = FormItem<CPopulationListCtrl>(this, Idc::ClassGrid);
    m_name = FormItem<CConditionEdit>(this, Idc::Name);
    new EnterAsTab(this, [this] { focusNextChild(); }, {m_grid});
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                onNameSelectionChanged(RowsOf(selected), RowsOf(deselected));
            });
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &) {
                const QList<int> rows = RowsOf(selected);
                m_grid->SetSelectedRow(rows.isEmpty() ? -1 : rows.first());
                updateControls();
            });
    connect(m_name, &QLineEdit::textEdited, this, [this] {
        const int caret = m_name->cursorPosition();
        m_list->RenameCurrent(m_name->GetText());
        m_name->setCursorPosition(caret);
    });
    const std::pair<int, void (CPopulationView::*)()> buttons[] = {
        {Idc::AddStatistic, &CPopulationView::onAdd},
        {Idc::CopyStatistic, &CPopulationView::onCopy},
        {Idc::DeleteStatistic, &CPopulationView::onDelete},
        {Idc::InsertClass, &CPopulationView::onInsertClass},
        {Idc::DeleteClass, &CPopulationView::onDeleteClass},
        {Idc::Template, &CPopulationView::onTemplateButton},
    };
    for (const auto &b : buttons)
        connect(FormItem<QPushButton>(this, b.first), &QPushButton::clicked, this, b.second);
    connect(FormItem<QPushButton>(this, Idc::Up), &QPushButton::clicked, this,
            [this] { onMove(true); });
    connect(FormItem<QPushButton>(this, Idc::Down), &QPushButton::clicked, this,
            [this] { onMove(false); });
}

CPopulationView::~CPopulationView()
{
    m_templates.reset();
}

void CPopulationView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    setupControls();
    m_initialised = true;
}

void CPopulationView::setupControls()
{
    m_list->InsertNameColumn("統計名", "PopName");
    m_name->SetLimitText(100);
    m_name->SetValidateHandler([this](CConditionEdit &edit, QWidget *, std::string &message) {
        return CheckPopulationNameUnique(m_list->Edit(), edit.GetText(), message);
    });
    FormItem<CConditionEdit>(this, Idc::Unit)->SetLimitText(10);
    m_grid->Init("PopItem");
    TemplateScreen &screen = *this;
    m_templates = std::make_unique<TemplateCommands>(
        screen, this, TemplateKind::Population, "母集団に関する統計のテンプレート", "PopName",
        IsTemplateMaintenanceRun(), [this](int command) { host().PostViewCommand(command); },
        m_paths);
    m_templates->AddCommands(commandTable());
    clearFields();
    updateControls();
}

void CPopulationView::LoadFromCalc()
{
    CBXRCalc *data = calc();
    if (data == nullptr)
        return;
    m_list->SetCurrentIndex(-1);
    clearFields();
    m_list->LoadPopulations(data->GetPopulations());
    m_list->setFocus();
    showPopulation();
    m_list->SelectItem(0);
}

void CPopulationView::StoreToCalc()
{
    storePopulation();
    m_list->StorePopulations();
    if (m_templates)
        m_templates->HideWindow();
}

QWidget *CPopulationView::focusAnchor() const
{
    // As on the attribute screen: a name, class name or frequency the boxes refuse is never
    // stored by a switch or a print.
    return FormItem(this, Idc::UnitLabel);
}

std::vector<int> CPopulationView::helpControlIds() const
{
    return {Idc::NameList,    Idc::Up,          Idc::Down,           Idc::NameLabel,
            Idc::Name,        Idc::UnitLabel,   Idc::Unit,           Idc::SourceLabel,
            Idc::Source,      Idc::MemoLabel,   Idc::Memo,           Idc::ClassGroup,
            Idc::ClassGrid,   Idc::InsertClass, Idc::DeleteClass,    Idc::CopyStatistic,
            Idc::AddStatistic, Idc::DeleteStatistic, Idc::Template};
}

void CPopulationView::SaveLayouts()
{
    m_list->SaveColumnWidth("PopName");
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

void CPopulationView::showPopulation()
{
    CPopulation *p = m_list->Edit().GetCurrentPopulation();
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

void CPopulationView::storePopulation()
{
    CPopulation *p = m_list->Edit().GetCurrentPopulation();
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
    const PopulationControlStates s = GetPopulationControlStates(m_list->Edit(), m_templates != nullptr);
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

void CPopulationView::onNameSelectionChanged(const QList<int> &gained, const QList<int> &lost)
{
    if (m_programChange > 0)
        return;
    std::string message;
    if (m_name->hasFocus()
        && !CheckPopulationNameUnique(m_list->Edit(), m_name->GetText(), message)) {
        ++m_programChange;
        m_list->clearSelection();
        m_list->SelectItem(m_list->GetCurrentIndex());
        --m_programChange;
        return;
    }
    if (!lost.isEmpty()) {
        storePopulation();
        m_list->SetCurrentIndex(-1);
        clearFields();
    }
    if (!gained.isEmpty()) {
        m_list->SetCurrentIndex(gained.first());
        m_list->setFocus();
        showPopulation();
    } else if (!lost.isEmpty()) {
        updateControls();
    }
}

void CPopulationView::selectEntry(int k)
{
    m_list->setFocus();
    m_list->SelectItem(k);
}

void CPopulationView::onAdd()
{
    storePopulation();
    if (m_list->AddPopulation() >= 0)
        selectEntry(m_list->GetItemCount() - 1);
}

void CPopulationView::onCopy()
{
    storePopulation();
    if (m_list->CopyCurrent() >= 0)
        selectEntry(m_list->GetItemCount() - 1);
}

void CPopulationView::onDelete()
{
    const int i = m_list->GetCurrentIndex();
    if (!m_list->DeleteCurrent())
        return;
    m_list->SetCurrentIndex(-1);
    clearFields();
    m_list->clearSelection();
    selectEntry(i - 1);
    updateControls();
}

void CPopulationView::onMove(bool up)
{
    const int moved = up ? m_list->MoveCurrentUp() : m_list->MoveCurrentDown();
    if (moved >= 0)
        selectEntry(moved);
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

void CPopulationView::onTemplateButton()
{
    if (!m_templates)
        return;
    m_templates->ShowWindow();
    m_templates->UpdateTemplateButtons();
    m_name->setFocus();
}

bool CPopulationView::HasCurrentEntry() const
{
    return m_list->Edit().GetCurrentPopulation() != nullptr;
}

void CPopulationView::ApplyTemplate(TemplateEntry &entry)
{
    auto *pop = dynamic_cast<CPopTemplate *>(&entry);
    if (pop == nullptr)
        return;
    m_list->setFocus();
    if (m_list->ApplyTemplate(pop->GetStatistic())) {
        m_list->RefreshTexts();
        showPopulation();
    }
}

std::unique_ptr<TemplateEntry> CPopulationView::TakeTemplate()
{
    if (!HasCurrentEntry())
        return nullptr;
    storePopulation();
    auto t = std::make_unique<CPopTemplate>();
    m_list->MakeTemplate(t->GetStatistic());
    t->SetName(t->GetStatistic().GetName());
    return t;
}
