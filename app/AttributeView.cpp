/*
 * Moves one attribute at a time between the data set and the screen's fields. The constructor
 * finds the controls and connects them, OnInitialUpdate sets them up once, and LoadFromCalc hands
 * the data set's attributes to the name list. showCurrent then copies the current attribute into
 * the fields and storeCurrent copies them back. m_shownKind holds the kind on show between the
 * two, and the radios are set from it. Handlers that change the selection, the kind or the rows
 * end in updateControls, which works out again what is enabled.
 */
#include "app/AttributeView.h"

#include "app/AttributeListCtrl.h"
#include "app/AttributeNameList.h"
#include "app/DecimalsEdit.h"
#include "app/DlgTemplate.h"
#include "app/FormScreen.h"
#include "app/core/ListScreenRules.h"
#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "platform/core/MessageService.h"
#include "res/CommandIds.h"
#include "res/DialogIds.h"
#include "res/OutputViewIds.h"
#include "res/ScreenControls.h"
#include "widgets/DialogEx.h"

#include "ui_AttributeView.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Idc = IdcAttributeView;

namespace {

// The position in this array is the kind number: changeKind, updateControls and m_shownKind count
// on 0, 1 and 2 in this order.
const int KindRadios[] = {Idc::KindChoice, Idc::KindQuantityChoice, Idc::KindQuantity};

} // namespace

CAttributeView::CAttributeView(ScreenHost &host, QWidget *parent, TemplateCatalog::Paths paths)
    : CListScreen(IddAttributeView, 6, host, parent, std::move(paths))
    , m_ui(std::make_unique<Ui::AttributeView>())
{
    m_ui->setupUi(this);
    ApplyDialogFont(this);
    // The form items exist only after setupUi, so the lookups and connections below have to follow
    // it.
    m_attributes = FormItem<CAttributeNameList>(this, Idc::NameList);
    m_grid = FormItem<CAttributeListCtrl>(this, Idc::ItemGrid);
    bindList({m_attributes, FormItem<CConditionEdit>(this, Idc::Name), Idc::AddAttribute,
              Idc::CopyAttribute, Idc::DeleteAttribute, Idc::Up, Idc::Down, Idc::Template});
    new EnterAsTab(this, [this] { focusNextChild(); }, {m_grid});
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                // Qt reports cell ranges; the handler gets them reduced to rows, those gained and
                // those lost.
                onGridSelectionChanged(RowsOf(selected), RowsOf(deselected));
            });
    for (int k = 0; k < 3; ++k) {
        auto *radio = FormItem<QRadioButton>(this, KindRadios[k]);
        // The screen checks exactly the radio of the shown kind.
        radio->setAutoExclusive(false);
        // The clicked signal comes from the user and not from setChecked, so updateControls can
        // set the radios without starting a kind change.
        connect(radio, &QRadioButton::clicked, this, [this, k] { changeKind(k); });
    }
    const std::pair<int, int> limits[] = {{Idc::MaximumCheck, Idc::Maximum},
                                          {Idc::MinimumCheck, Idc::Minimum},
                                          {Idc::DecimalsCheck, Idc::Decimals}};
    for (const auto &l : limits) {
        // The pair is captured by value, since the array and the loop's reference are gone when
        // the box is clicked.
        connect(FormItem<QCheckBox>(this, l.first), &QCheckBox::clicked, this,
                [this, l] { onLimitCheck(l.first, l.second); });
    }
    connect(FormItem<QPushButton>(this, Idc::InsertItem), &QPushButton::clicked, this,
            [this] { onItemRow(true); });
    connect(FormItem<QPushButton>(this, Idc::DeleteItem), &QPushButton::clicked, this,
            [this] { onItemRow(false); });
    commandTable().add(IdEditPaste, [this] { onPaste(); });
}

CAttributeView::~CAttributeView() = default;

void CAttributeView::OnInitialUpdate()
{
    // A second run would clear the fields again and lose what they show.
    if (m_initialised)
        return;
    setupControls();
    m_initialised = true;
}

void CAttributeView::setupControls()
{
    setupList("属性名", "AtrName", TemplateKind::Attribute, "属性のテンプレート");
    FormItem<CConditionEdit>(this, Idc::Unit)->SetLimitText(10);
    auto *maximum = FormItem<CConditionEdit>(this, Idc::Maximum);
    auto *minimum = FormItem<CConditionEdit>(this, Idc::Minimum);
    // Both boxes get the same handler, which looks at the pair, so a change to either limit is
    // checked against the other.
    for (CConditionEdit *box : {maximum, minimum}) {
        box->SetRealMode(1);
        box->SetValidateHandler([this, maximum, minimum](CConditionEdit &, QWidget *,
                                                         std::string &message) {
            // A limit takes part when its check box is on and its field is not empty. With the
            // maximum checked but blank, maxGiven is false and the number passed with it does not
            // count as given.
            const bool maxGiven
                = FormItem<QCheckBox>(this, Idc::MaximumCheck)->isChecked() && !maximum->IsEmpty();
            const bool minGiven
                = FormItem<QCheckBox>(this, Idc::MinimumCheck)->isChecked() && !minimum->IsEmpty();
            return CheckMinMax(maxGiven, maximum->GetDouble(), minGiven, minimum->GetDouble(),
                               message);
        });
    }
    auto *decimals = FormItem<CConditionEdit>(this, Idc::Decimals);
    decimals->SetIntegerMode(1);
    decimals->SetIntRange(0, 308);
    // Init comes before clearFields, because the grid's Clear resets the exclude box only once it
    // knows it.
    m_grid->Init("AtrItem", FormItem<QCheckBox>(this, Idc::Exclude));
    clearFields();
    updateControls();
}

void CAttributeView::LoadFromCalc()
{
    // Without a data set the list keeps what it has.
    if (CBXRCalc *data = calc())
        showList([this, data] { m_attributes->LoadAttributes(data->GetAttributes()); });
}

QWidget *CAttributeView::focusAnchor() const
{
    return FormItem(this, Idc::UnitLabel);
}

std::vector<int> CAttributeView::helpControlIds() const
{
    return {Idc::NameList,      Idc::Up,
            Idc::Down,          Idc::NameLabel,
            Idc::Name,          Idc::UnitLabel,
            Idc::Unit,          Idc::KindGroup,
            Idc::KindChoice,    Idc::KindQuantityChoice,
            Idc::KindQuantity,  Idc::CheckGroup,
            Idc::MaximumCheck,  Idc::Maximum,
            Idc::MinimumCheck,  Idc::Minimum,
            Idc::DecimalsCheck, Idc::Decimals,
            Idc::ItemGroup,     Idc::ItemGrid,
            Idc::Exclude,       Idc::InsertItem,
            Idc::DeleteItem,    Idc::CopyAttribute,
            Idc::AddAttribute,  Idc::DeleteAttribute,
            Idc::Template};
}

void CAttributeView::SaveLayouts()
{
    // The same name is passed to setupList in setupControls; the two must stay equal for the width
    // to be found again.
    m_attributes->SaveColumnWidth("AtrName");
    m_grid->SaveColumnWidths();
}

// Empties the values but does not touch the enabled states: setChecked does not run onLimitCheck,
// so callers follow with updateControls where the states matter.
void CAttributeView::clearFields()
{
    for (int id : {Idc::Name, Idc::Unit, Idc::Maximum, Idc::Minimum, Idc::Decimals})
        FormItem<CConditionEdit>(this, id)->Clear();
    for (int id : {Idc::MaximumCheck, Idc::MinimumCheck, Idc::DecimalsCheck})
        FormItem<QCheckBox>(this, id)->setChecked(false);
    m_grid->Clear();
}

void CAttributeView::showCurrent()
{
    CPersonalAttribute *a = m_attributes->Edit().GetCurrentAttribute();
    // With no current attribute the fields are emptied, and updateControls then unchecks all three
    // radios.
    if (a == nullptr) {
        clearFields();
        updateControls();
        return;
    }
    // A name box that already holds the right text is left alone.
    if (m_name->GetText() != a->GetName())
        m_name->SetText(a->GetName());
    FormItem<CConditionEdit>(this, Idc::Unit)->SetText(a->GetUnit());
    // Set before updateControls, which checks the radio and chooses the enabled fields by this
    // value.
    m_shownKind = a->GetKind();
    const struct
    {
        int check, box;
        bool set;
        double value;
    } limits[] = {{Idc::MaximumCheck, Idc::Maximum, a->HasMax(), a->GetMax()},
                  {Idc::MinimumCheck, Idc::Minimum, a->HasMin(), a->GetMin()}};
    for (const auto &l : limits) {
        FormItem<QCheckBox>(this, l.check)->setChecked(l.set);
        auto *box = FormItem<CConditionEdit>(this, l.box);
        // An unset limit empties its box, or the number of the attribute shown before would stay
        // in view.
        if (l.set)
            box->SetDouble(l.value);
        else
            box->Clear();
    }
    FormItem<QCheckBox>(this, Idc::DecimalsCheck)->setChecked(a->HasDecimals());
    if (a->HasDecimals())
        FormItem<CConditionEdit>(this, Idc::Decimals)->SetInt(a->GetDecimals());
    else
        FormItem<CConditionEdit>(this, Idc::Decimals)->Clear();
    // The grid is loaded before updateControls, which asks it whether rows can be inserted or
    // deleted.
    m_grid->LoadAttribute(a);
    updateControls();
}

void CAttributeView::storeCurrent()
{
    CPersonalAttribute *a = m_attributes->Edit().GetCurrentAttribute();
    if (a == nullptr)
        return;
    a->SetName(m_name->GetText());
    a->SetUnit(FormItem<CConditionEdit>(this, Idc::Unit)->GetText());
    // The kind comes from m_shownKind and not from the radios, which during changeKind's question
    // already show a kind that is not yet accepted.
    a->SetKind(m_shownKind);
    auto *maximum = FormItem<CConditionEdit>(this, Idc::Maximum);
    // A checked box with an empty field counts as no limit: the maximum is cleared, not set to 0.
    // Minimum and decimals follow the same rule.
    if (FormItem<QCheckBox>(this, Idc::MaximumCheck)->isChecked() && !maximum->IsEmpty())
        a->SetMax(maximum->GetDouble());
    else
        a->ClearMax();
    auto *minimum = FormItem<CConditionEdit>(this, Idc::Minimum);
    if (FormItem<QCheckBox>(this, Idc::MinimumCheck)->isChecked() && !minimum->IsEmpty())
        a->SetMin(minimum->GetDouble());
    else
        a->ClearMin();
    auto *decimals = FormItem<CConditionEdit>(this, Idc::Decimals);
    if (FormItem<QCheckBox>(this, Idc::DecimalsCheck)->isChecked() && !decimals->IsEmpty())
        a->SetDecimals(decimals->GetInt());
    else
        a->ClearDecimals();
    m_grid->StoreAttribute();
    // The name may have changed above, so the list's entries are read again.
    m_list->RefreshTexts();
}

void CAttributeView::updateControls()
{
    AttributeFieldState fields;
    fields.shownKind = m_shownKind;
    fields.maximumChecked = FormItem<QCheckBox>(this, Idc::MaximumCheck)->isChecked();
    fields.minimumChecked = FormItem<QCheckBox>(this, Idc::MinimumCheck)->isChecked();
    fields.decimalsChecked = FormItem<QCheckBox>(this, Idc::DecimalsCheck)->isChecked();
    fields.templateWindow = m_templates != nullptr;
    // The rules get the check boxes as they stand on the screen, which may differ from the stored
    // attribute until storeCurrent runs.
    const AttributeControlStates s = GetAttributeControlStates(m_attributes->Edit(), fields);
    const bool selected = m_attributes->Edit().GetCurrentAttribute() != nullptr;
    EnableFormItems(this, {Idc::Up}, s.up);
    EnableFormItems(this, {Idc::Down}, s.down);
    EnableFormItems(this, {Idc::Name, Idc::Unit}, s.nameAndUnit);
    EnableFormItems(this,
                    {Idc::KindGroup, Idc::KindChoice, Idc::KindQuantityChoice, Idc::KindQuantity},
                    s.kind);
    // Without a current attribute no radio is checked. This needs auto-exclusion off, as Qt
    // refuses to uncheck the checked button of an exclusive group.
    for (int k = 0; k < 3; ++k)
        FormItem<QRadioButton>(this, KindRadios[k])->setChecked(selected && m_shownKind == k);
    EnableFormItems(this, {Idc::MaximumCheck, Idc::MinimumCheck, Idc::DecimalsCheck},
                    s.limitChecks);
    EnableFormItems(this, {Idc::Maximum}, s.maximum);
    EnableFormItems(this, {Idc::Minimum}, s.minimum);
    EnableFormItems(this, {Idc::Decimals}, s.decimals);
    EnableFormItems(this, {Idc::ItemGrid}, s.grid);
    // These two depend on the grid's selected row, which is why a selection change ends in
    // updateControls.
    EnableFormItems(this, {Idc::InsertItem}, m_grid->CanInsertItemRow());
    EnableFormItems(this, {Idc::DeleteItem}, m_grid->CanDeleteItemRow());
    EnableFormItems(this, {Idc::CopyAttribute}, s.copy);
    EnableFormItems(this, {Idc::AddAttribute}, s.add);
    EnableFormItems(this, {Idc::DeleteAttribute}, s.remove);
    EnableFormItems(this, {Idc::Template}, s.templateButton);
    if (m_templates)
        m_templates->UpdateTemplateButtons();
}

void CAttributeView::onGridSelectionChanged(const QList<int> &gained, const QList<int> &lost)
{
    // The lost row is handled before the gained one, because the exclude box still belongs to it.
    // Going from row 2 to row 5, the box is stored into row 2, the selection is set to -1, then
    // row 5 is selected and its flag shown. In the other order row 2's check would land in row 5.
    if (!lost.isEmpty()) {
        m_grid->StoreExcludeFlag();
        m_grid->SetSelectedRow(-1);
    }
    if (!gained.isEmpty()) {
        m_grid->SetSelectedRow(gained.first());
        m_grid->ShowExcludeFlag();
    }
    updateControls();
}

void CAttributeView::onLimitCheck(int checkId, int boxId)
{
    auto *box = FormItem<CConditionEdit>(this, boxId);
    const bool on = FormItem<QCheckBox>(this, checkId)->isChecked();
    box->setEnabled(on);
    // Switching a check off discards its number; switching it on again starts with an empty box.
    if (!on)
        box->Clear();
}

void CAttributeView::changeKind(int kind)
{
    // The clicked radio is shown alone while the question is open. A click on the radio already
    // checked would otherwise leave it unchecked.
    for (int k = 0; k < 3; ++k)
        FormItem<QRadioButton>(this, KindRadios[k])->setChecked(k == kind);
    CPersonalAttribute *a = m_attributes->Edit().GetCurrentAttribute();
    // The kind changes when there is an attribute, the kind differs, the user says Yes and the
    // list accepts it. If one fails, m_shownKind stays and updateControls turns the radios back:
    // with kind 0 shown, a click on 2 answered No ends at 0.
    if (a != nullptr && kind != m_shownKind && AskYesNoDefaultNo(KindChangeQuestion(*a)) == IDYES
        && m_attributes->SetCurrentKind(kind)) {
        m_shownKind = kind;
        // The kind decides whether the grid has a value column, so the items are loaded again.
        m_grid->LoadAttribute(a);
    }
    updateControls();
}

void CAttributeView::onItemRow(bool insert)
{
    // Read before the change, since inserting or deleting reloads the grid.
    const int row = m_grid->GetSelectedRow();
    if (insert)
        m_grid->InsertItemRow();
    else
        m_grid->DeleteItemRow();
    // The start cell is used when the grid takes the focus, so it has to be set before setFocus.
    m_grid->StartAtRow(row);
    m_grid->setFocus();
    m_grid->SelectRow(row);
    updateControls();
}

void CAttributeView::onPaste()
{
    QWidget *focus = QApplication::focusWidget();
    // The project's own edits are asked before the plain Qt ones, so their checked or filtered
    // paste wins. With the focus elsewhere, or nowhere, nothing is pasted.
    if (auto *decimals = qobject_cast<CDecimalsEdit *>(focus))
        decimals->PasteChecked();
    else if (auto *custom = qobject_cast<CCustomEdit *>(focus))
        custom->PasteFiltered();
    else if (auto *line = qobject_cast<QLineEdit *>(focus))
        line->paste();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        plain->paste();
}

bool CAttributeView::checkName(const std::string &name, std::string &message) const
{
    return CheckAttributeNameUnique(m_attributes->Edit(), name, message);
}

bool CAttributeView::HasCurrentEntry() const
{
    return m_attributes->Edit().GetCurrentAttribute() != nullptr;
}

bool CAttributeView::CanApplyTemplate() const
{
    return m_attributes->Edit().IsOrdinary(m_attributes->GetCurrentIndex());
}

void CAttributeView::ApplyTemplate(TemplateEntry &entry)
{
    // An entry of another template type is ignored.
    auto *atr = dynamic_cast<CAtrTemplate *>(&entry);
    if (atr == nullptr)
        return;
    // The focus leaves the field or grid being edited before the attribute changes beneath it.
    m_list->setFocus();
    if (m_attributes->ApplyTemplate(atr->GetAttribute())) {
        m_list->RefreshTexts();
        // Reads the attribute back into the fields; otherwise the next storeCurrent would write
        // the old values over the template's.
        showCurrent();
    }
}

std::unique_ptr<TemplateEntry> CAttributeView::TakeTemplate()
{
    if (!HasCurrentEntry())
        return nullptr;
    // Fields not stored yet go into the attribute first, so the template holds what the screen
    // shows.
    storeCurrent();
    auto t = std::make_unique<CAtrTemplate>();
    m_attributes->MakeTemplate(t->GetAttribute());
    t->SetName(t->GetAttribute().GetName());
    return t;
}
