/*
 * Connects the widgets of the respondent input screen to InputViewCore, which holds the rules.
 * Buttons, menu commands, tabs, timer ticks and sheet shortcuts go into the core; the core calls
 * back through the host methods in the second half to show records, code lists, button states and
 * pop-ups. Form mode 0 shows the sheet and mode 1 the card, and both work on the records in the
 * sheet. The m_settingTab flag marks tab changes made by the program, so they are not taken for
 * the user's.
 */
#include "app/InputView.h"

#include "app/BitmapButton.h"
#include "app/CardInput.h"
#include "app/CardNumEdit.h"
#include "app/CodeListCtrl.h"
#include "app/DlgMessage.h"
#include "app/DlgSortRecord.h"
#include "app/InputBook.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "output/qt/WorkbookView.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "res/ScreenControls.h"
#include "widgets/WindowText.h"
#include "ui_InputView.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMimeData>
#include <QTabBar>

namespace {

// The bitmaps of each navigation button: up, down, focus, disabled.
struct NavigationBitmaps
{
    int id, up, down, focus, disabled;
};
// The focus bitmap repeats the up bitmap in each row, so a focused button looks the same as an
// idle one.
constexpr NavigationBitmaps Bitmaps[] = {
    {IdcInputView::FirstRow, 153, 154, 153, 155},
    {IdcInputView::PreviousRow, 156, 157, 156, 158},
    {IdcInputView::PreviousDataRow, 172, 171, 172, 173},
    {IdcInputView::NextDataRow, 169, 168, 169, 170},
    {IdcInputView::NextRow, 159, 160, 159, 161},
    {IdcInputView::LastRow, 162, 163, 162, 164},
    {IdcInputView::NextAbnormal, 180, 179, 180, 178},
};

// Buttons whose click is passed to the core as a command with the button's own id.
constexpr int ButtonIds[]
    = {IdcInputView::FirstRow,     IdcInputView::PreviousRow, IdcInputView::PreviousDataRow,
       IdcInputView::NextDataRow,  IdcInputView::NextRow,     IdcInputView::LastRow,
       IdcInputView::NextAbnormal, IdcInputView::InsertRow,   IdcInputView::DeleteRows,
       IdcInputView::SortRows,     IdcInputView::DataCheck};

} // namespace

CInputView::CInputView(ScreenHost &host, QWidget *parent)
    : CBxrFormView(InputViewCore::TemplateId, InputViewCore::ViewIndex, host, parent)
    , m_ui(std::make_unique<Ui::InputView>())
{
    m_ui->setupUi(this);
    // Needs setupUi to have run, as the core works on the sheet's control.
    m_core = std::make_unique<InputViewCore>(book()->control());
    m_core->setHost(this);
    // Ctrl+C, Ctrl+X and Ctrl+V of the sheet take the screen's route, as the edit commands do.
    book()->view()->setClipboardHandler([this](WorkbookView::ClipboardKey key) {
        m_core->onCommand(key == WorkbookView::ClipboardKey::Copy  ? IdEditCopy
                          : key == WorkbookView::ClipboardKey::Cut ? IdEditCut
                                                                   : IdEditPaste);
    });
    // The interval is set here, but the timer starts at the end of OnInitialUpdate, so no tick
    // reaches a core that has not been initialised.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_core->OnTimer(); });
    bindControls();
    bindCommands();
    // An explicitly hidden child stays hidden when its parent is shown; the screen appears when
    // showScreen asks for it.
    hide();
}

// The order matters. The timer and the pop-up stop first, then the core loses its host so that it
// cannot call into a view being torn down, and it is destroyed while the sheet it refers to still
// exists.
CInputView::~CInputView()
{
    m_timer.stop();
    m_popup.reset();
    m_core->setHost(nullptr);
    m_core.reset();
}

CInputBook *CInputView::book() const
{
    return m_ui->id1419;
}

CCardInput *CInputView::card() const
{
    return m_ui->id1400;
}

CCardNumEdit *CInputView::numberEdit() const
{
    return m_ui->id1405;
}

CCodeListCtrl *CInputView::codeList() const
{
    return m_ui->id1118;
}

QTabBar *CInputView::formTabs() const
{
    return m_ui->id1396;
}

// Controls are found by object name, "id" plus the number: 1419 looks for "id1419". The result is
// null when the form has no such control, so renaming a widget in the form breaks the link without
// a build error.
QWidget *CInputView::control(int id) const
{
    return findChild<QWidget *>(QStringLiteral("id%1").arg(id));
}

void CInputView::setText(int id, const std::string &text)
{
    SetWindowTextFromString(control(id), text);
}

void CInputView::enable(int id, bool on)
{
    if (QWidget *w = control(id))
        w->setEnabled(on);
}

void CInputView::bindControls()
{
    for (int id : ButtonIds) {
        if (auto *button = qobject_cast<QAbstractButton *>(control(id)))
            connect(button, &QAbstractButton::clicked, this, [this, id] { m_core->onCommand(id); });
    }
    connect(formTabs(), &QTabBar::currentChanged, this, &CInputView::onFormTab);
    connect(codeList(), &CListCtrl::clicked, this, [this](int row, int) {
        // A click outside the rows gives a negative row, and clicks are ignored while a pop-up is
        // pending.
        if (row >= 0 && !m_core->popupPending())
            m_core->CodeClicked(row);
    });
    connect(codeList(), &CListCtrl::listItemChanged, this,
            [this](int row) { codeList()->SetSelectedRow(row); });
    // The notice may concern the row that gained the selection or the one that lost it. Going from
    // row 3 to row 5, a late notice for row 3 finds 5 recorded and leaves it; if the notice for 3
    // comes first, the record goes to -1 and then to 5.
    connect(card(), &CListCtrl::listItemChanged, this, [this](int row) {
        if (card()->GetItemState(row, LVIS_SELECTED) != 0)
            card()->SetSelectedRow(row);
        else if (card()->GetSelectedRow() == row)
            card()->SetSelectedRow(-1);
    });
}

void CInputView::bindCommands()
{
    CommandTable &table = commandTable();
    for (int id : InputViewCore::CommandIds()) {
        table.add(
            id,
            [this, id] {
                // In the card form the clipboard and undo commands belong to the line edit being
                // typed in; in the table form they go to the core, which works on the sheet.
                if (m_core->formMode() == 1
                    && (id == IdEditCopy || id == IdEditCut || id == IdEditPaste
                        || id == IdEditUndo))
                    focusedEditCommand(id);
                else
                    m_core->onCommand(id);
            },
            [this, id](CommandState &state) {
                // The core decides the state first. The focused line edit is consulted just for
                // the ids the core leaves open.
                if (!m_core->onUpdateCommand(id, state))
                    focusedEditUpdate(id, state);
            });
    }
}

void CInputView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    m_initialised = true;
    // Adding the first tab to an empty tab bar makes it current and emits currentChanged. The flag
    // keeps onFormTab from switching forms before the core is initialised.
    m_settingTab = true;
    formTabs()->addTab(toQString("表形式"));
    formTabs()->addTab(toQString("カード形式"));
    m_settingTab = false;
    // The lists and the number box get their owner before the core starts up, as its start may
    // already call back to fill them.
    card()->SetOwner(m_core.get());
    codeList()->SetOwner(m_core.get());
    numberEdit()->SetOwner(m_core.get());
    for (const NavigationBitmaps &b : Bitmaps) {
        if (auto *button = qobject_cast<CBitmapButton *>(control(b.id)))
            button->LoadBitmaps(b.up, b.down, b.focus, b.disabled);
    }
    m_core->OnInitialUpdate();
    m_timer.start();
}

void CInputView::OnUpdate(int hint, CBXRCalc *calc, int viewIndex)
{
    m_core->OnUpdate(hint, calc, viewIndex);
}

// Commands ---------------------------------------------------------------------------------------

void CInputView::focusedEditCommand(int id)
{
    // Edit commands are dropped while a pop-up is pending.
    if (m_core->popupPending())
        return;
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The focus may lie in another window or screen, whose text must not be changed from here.
    if (edit == nullptr || !isAncestorOf(edit))
        return;
    switch (id) {
    case IdEditCopy:
        edit->copy();
        break;
    case IdEditCut:
        edit->cut();
        break;
    case IdEditPaste:
        edit->paste();
        break;
    case IdEditUndo:
        edit->undo();
        break;
    default:
        break;
    }
}

void CInputView::focusedEditUpdate(int id, CommandState &state) const
{
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // A line edit outside this screen counts as none, which turns copy, cut and undo off.
    if (edit != nullptr && !isAncestorOf(edit))
        edit = nullptr;
    switch (id) {
    case IdEditCopy:
    case IdEditCut:
        state.enabled = edit != nullptr && edit->hasSelectedText();
        break;
    case IdEditPaste: {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        state.enabled = data != nullptr && data->hasText();
        break;
    }
    case IdEditUndo:
        state.enabled = edit != nullptr && edit->isUndoAvailable();
        break;
    default:
        break;
    }
}

void CInputView::onFormTab(int index)
{
    // Ignores changes made under the flag, and the index -1 that a tab bar reports when it has no
    // current tab.
    if (m_settingTab || index < 0)
        return;
    // The tab bar has already moved when this runs. If the core refuses the switch, the tab goes
    // back to the form still in use, under the flag so that this does not ask the core a second
    // time.
    if (!m_core->SwitchForm(index)) {
        m_settingTab = true;
        formTabs()->setCurrentIndex(m_core->formMode());
        m_settingTab = false;
    }
}

// Host -------------------------------------------------------------------------------------------

void CInputView::showScreen(bool shown)
{
    setVisible(shown);
}

void CInputView::enableViewSwitch(bool enable)
{
    // The callback is optional; without one the request has no effect.
    if (m_enableSwitch)
        m_enableSwitch(enable);
}

void CInputView::acceptViewLeave()
{
    host().AcceptViewLeave(nullptr);
}

void CInputView::postCommand(int id)
{
    host().PostViewCommand(id);
}

void CInputView::giveBackFocus()
{
    // A hidden screen must not take the focus from the one being shown.
    if (!isVisible())
        return;
    if (m_core->formMode() == 1)
        card()->setFocus(Qt::OtherFocusReason);
    else
        book()->view()->setFocus(Qt::OtherFocusReason);
}

void CInputView::loadCardAttributes()
{
    card()->LoadAttributes(m_core->dataSet());
}

void CInputView::showCardRecord(int row, int column)
{
    card()->ShowRecord(row, column);
}

void CInputView::refreshCardCell(int row, int column)
{
    card()->RefreshCell(row, column);
}

void CInputView::leaveCardEdit()
{
    card()->LeaveGrid();
}

void CInputView::showAttributeCodes(int attribute)
{
    const CBXRCalc *dataSet = m_core->dataSet();
    // Without a data set, or with an index outside 0 to count - 1, the list is emptied of its
    // attribute, the heading is cleared and -1 is remembered.
    const bool valid = dataSet && attribute >= 0 && attribute < dataSet->GetAttributeCount();
    m_codeAttribute = valid ? attribute : -1;
    codeList()->ShowAttribute(valid ? dataSet->GetAttribute(attribute) : nullptr);
    setText(IdcInputView::Heading,
            valid ? dataSet->GetAttribute(attribute)->GetName() : std::string());
    layoutCodePanel();
}

// The limits group shows under the code list for a quantity attribute; otherwise the list takes
// its place.
void CInputView::layoutCodePanel()
{
    // The remembered index is checked again because formModeApplied also calls this, and the data
    // set may have changed since the index was stored.
    const CBXRCalc *dataSet = m_core->dataSet();
    const CPersonalAttribute *attribute
        = dataSet && m_codeAttribute >= 0 && m_codeAttribute < dataSet->GetAttributeCount()
              ? dataSet->GetAttribute(m_codeAttribute)
              : nullptr;
    const bool quantity = attribute && attribute->GetKind() == CPersonalAttribute::Quantity;
    for (int id : {IdcInputView::CheckGroup, IdcInputView::MaximumText, IdcInputView::MinimumText,
                   IdcInputView::DecimalsText}) {
        if (QWidget *w = control(id))
            w->setVisible(quantity);
    }
    // The limit texts are hidden at this point, so their old content does not matter.
    if (!quantity)
        return;
    // A limit that is not set leaves the label without a number, so a missing maximum cannot be
    // read as 0.
    setText(IdcInputView::MaximumText,
            std::string("最大値 : ")
                + (attribute->HasMax() ? FormatNumber(attribute->GetMax(), -1) : ""));
    setText(IdcInputView::MinimumText,
            std::string("最小値 : ")
                + (attribute->HasMin() ? FormatNumber(attribute->GetMin(), -1) : ""));
    setText(IdcInputView::DecimalsText,
            std::string("小数点以下桁数 : ")
                + (attribute->HasDecimals() ? std::to_string(attribute->GetDecimals()) : ""));
}

void CInputView::controlsChanged()
{
    const InputControls c = m_core->controls();
    // A row number of 0 or less leaves the box as it is, and an equal number is not written again.
    if (c.numberRow > 0 && numberEdit()->GetInt() != c.numberRow)
        numberEdit()->SetInt(c.numberRow);
    setText(IdcInputView::LastDataRow, c.lastDataRow);
    enable(IdcInputView::NextAbnormal, c.nextAbnormal);
    enable(IdcInputView::FirstRow, c.firstRow);
    enable(IdcInputView::PreviousRow, c.previousRow);
    enable(IdcInputView::PreviousDataRow, c.previousDataRow);
    enable(IdcInputView::NextDataRow, c.nextDataRow);
    enable(IdcInputView::NextRow, c.nextRow);
    enable(IdcInputView::LastRow, c.lastRow);
    // These four buttons share one flag, as the core allows or bars the row commands together.
    for (int id : {IdcInputView::InsertRow, IdcInputView::DeleteRows, IdcInputView::SortRows,
                   IdcInputView::DataCheck})
        enable(id, c.rowCommands);
}

void CInputView::formModeApplied()
{
    const int mode = m_core->formMode();
    const InputFormTexts texts = inputFormTexts(mode);
    // The card form keeps the sheet out of sight; it stays the store of the records.
    book()->setVisible(mode == 0);
    card()->setVisible(mode == 1);
    setText(IdcInputView::NumberLabel, texts.numberLabel);
    setText(IdcInputView::CountLabel, texts.countLabel);
    setText(IdcInputView::InsertRow, texts.insertText);
    setText(IdcInputView::DeleteRows, texts.deleteText);
    if (QWidget *sort = control(IdcInputView::SortRows))
        sort->setVisible(texts.sortShown);
    // The tab already matches when the user clicked it. When the core changed the form by itself,
    // the tab follows here, under the flag so that onFormTab does not start another switch.
    if (formTabs()->currentIndex() != mode) {
        m_settingTab = true;
        formTabs()->setCurrentIndex(mode);
        m_settingTab = false;
    }
    layoutCodePanel();
}

void CInputView::showPopup(const std::string &text)
{
    const QPoint at = QCursor::pos();
    // Opens at the mouse position. The assignment also destroys a pop-up left from before, so at
    // most one is held.
    m_popup = std::make_unique<CDlgMessage>(text, at.x(), at.y());
    m_popup->show();
}

void CInputView::closePopup()
{
    m_popup.reset();
    // The move makes the sheet look at the mouse again (its hover state), where the platform
    // lets a program move the cursor.
    QCursor::setPos(QCursor::pos() + QPoint(1, 0));
}

bool CInputView::askSortOrder(int &keyAttribute, bool &ascending)
{
    CDlgSortRecord dialog(m_core->dataSet(), this);
    // On cancel the two output values stay untouched; the caller may use them after a true result
    // alone.
    if (dialog.DoModal() != IDOK)
        return false;
    keyAttribute = dialog.GetKeyAttribute();
    ascending = dialog.IsAscending();
    return true;
}
