#include "app/InputView.h"

#include "app/BitmapButton.h"
#include "app/CardInput.h"
#include "app/CardNumEdit.h"
#include "app/CodeListCtrl.h"
#include "app/DlgMessage.h"
#include "app/DlgSortRecord.h"
#include "app/InputBook.h"
#include "app/core/InputViewIds.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "output/qt/WorkbookView.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "res/ScreenControls.h"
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
constexpr NavigationBitmaps Bitmaps[] = {
    {IdcInputView::FirstRow, 153, 154, 153, 155},
    {IdcInputView::PreviousRow, 156, 157, 156, 158},
    {IdcInputView::PreviousDataRow, 172, 171, 172, 173},
    {IdcInputView::NextDataRow, 169, 168, 169, 170},
    {IdcInputView::NextRow, 159, 160, 159, 161},
    {IdcInputView::LastRow, 162, 163, 162, 164},
    {IdcInputView::NextAbnormal, 180, 179, 180, 178},
};

constexpr int ButtonIds[] = {IdcInputView::FirstRow,  IdcInputView::PreviousRow,
                             IdcInputView::PreviousDataRow, IdcInputView::NextDataRow,
                             IdcInputView::NextRow,   IdcInputView::LastRow,
                             IdcInputView::NextAbnormal, IdcInputView::InsertRow,
                             IdcInputView::DeleteRows, IdcInputView::SortRows,
                             IdcInputView::DataCheck};

} // namespace

CInputView::CInputView(QWidget *parent)
    : CDialogEx(InputViewCore::TemplateId, parent)
    , m_ui(std::make_unique<Ui::InputView>())
{
    setWindowFlags(Qt::Widget);
    m_ui->setupUi(this);
    m_core = std::make_unique<InputViewCore>(book()->control());
    m_core->setHost(this);
    // Ctrl+C, Ctrl+X and Ctrl+V of the sheet take the screen's route, as the edit commands do.
    book()->view()->setClipboardHandler([this](WorkbookView::ClipboardKey key) {
        m_core->onCommand(key == WorkbookView::ClipboardKey::Copy  ? IdEditCopy
                          : key == WorkbookView::ClipboardKey::Cut ? IdEditCut
                                                                   : IdEditPaste);
    });
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_core->OnTimer(); });
    bindNotifications();
    setVisible(false);
}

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

void CInputView::bindNotifications()
{
    for (int id : ButtonIds)
        OnNotify(id, Notify::Clicked, [this, id] { m_core->onCommand(id); });
    OnNotify(IdcInputView::FormTabs, Notify::SelChange, [this] { onFormTab(); });
    OnNotify(IdcInputView::CodeList, Notify::Clicked, [this] {
        if (GetNotifyRow() >= 0 && !m_core->popupPending())
            m_core->CodeClicked(GetNotifyRow());
    });
    OnNotify(IdcInputView::CodeList, Notify::ItemChanged, [this] {
        codeList()->SetSelectedRow(GetNotifyRow());
    });
    OnNotify(IdcInputView::CardGrid, Notify::ItemChanged, [this] {
        const int row = GetNotifyRow();
        const bool selected = card()->GetItemState(row, LVIS_SELECTED) != 0;
        if (selected)
            card()->SetSelectedRow(row);
        else if (card()->GetSelectedRow() == row)
            card()->SetSelectedRow(-1);
    });
}

void CInputView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    m_initialised = true;
    CDialogEx::OnInitDialog();
    auto *tabs = Item<QTabBar>(IdcInputView::FormTabs);
    tabs->addTab(toQString("表形式"));
    tabs->addTab(toQString("カード形式"));
    card()->SetOwner(m_core.get());
    codeList()->SetOwner(m_core.get());
    numberEdit()->SetOwner(m_core.get());
    for (const NavigationBitmaps &b : Bitmaps) {
        if (auto *button = Item<CBitmapButton>(b.id))
            button->LoadBitmaps(b.up, b.down, b.focus, b.disabled);
    }
    m_core->OnInitialUpdate();
    m_timer.start();
}

int CInputView::helpContextAt(const QPoint &point) const
{
    const std::vector<int> &ids = InputViewCore::HelpHitTestIds();
    const std::uint32_t packed = (static_cast<std::uint32_t>(point.y() & 0xFFFF) << 16)
                                 | static_cast<std::uint32_t>(point.x() & 0xFFFF);
    return FindChildAtPoint(this, InputViewCore::TemplateId, packed, ids.data(),
                            static_cast<int>(ids.size()), nullptr, 0);
}

// Commands ---------------------------------------------------------------------------------------

bool CInputView::onCommand(int id)
{
    if (m_core->formMode() == 1 && !m_core->popupPending() && focusedEditCommand(id))
        return true;
    return m_core->onCommand(id);
}

// The card form's clipboard and undo belong to the focused edit: the card's cell editor or the
// number edit.
bool CInputView::focusedEditCommand(int id)
{
    if (id != IdEditCopy && id != IdEditCut && id != IdEditPaste && id != IdEditUndo)
        return false;
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (edit == nullptr || !isAncestorOf(edit))
        return true;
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
    default:
        edit->undo();
        break;
    }
    return true;
}

void CInputView::onFormTab()
{
    const int mode = TabGetCurSel(IdcInputView::FormTabs);
    if (!m_core->SwitchForm(mode))
        TabSetCurSel(IdcInputView::FormTabs, m_core->formMode());
}

// Host -------------------------------------------------------------------------------------------

void CInputView::showScreen(bool shown)
{
    setVisible(shown);
}

void CInputView::enableViewSwitch(bool enable)
{
    if (m_enableSwitch)
        m_enableSwitch(enable);
}

void CInputView::acceptViewLeave()
{
    if (m_acceptLeave)
        m_acceptLeave();
}

void CInputView::postCommand(int id)
{
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (id == IdcDataExportHook || id == IdcDataMergeHook)
                emit commandPosted(id);
            else
                m_core->onCommand(id);
        },
        Qt::QueuedConnection);
}

void CInputView::giveBackFocus()
{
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
    const bool valid = dataSet && attribute >= 0 && attribute < dataSet->GetAttributeCount();
    m_codeAttribute = valid ? attribute : -1;
    codeList()->ShowAttribute(valid ? dataSet->GetAttribute(attribute) : nullptr);
    SetDlgItemText(IdcInputView::Heading,
                   valid ? dataSet->GetAttribute(attribute)->GetName() : std::string());
    layoutCodePanel();
}

// The limits group shows under the code list for a quantity attribute; otherwise the list takes
// its place.
void CInputView::layoutCodePanel()
{
    const CBXRCalc *dataSet = m_core->dataSet();
    const CPersonalAttribute *attribute
        = dataSet && m_codeAttribute >= 0 && m_codeAttribute < dataSet->GetAttributeCount()
              ? dataSet->GetAttribute(m_codeAttribute)
              : nullptr;
    const bool quantity = attribute && attribute->GetKind() == CPersonalAttribute::Quantity;
    for (int id : {IdcInputView::CheckGroup, IdcInputView::MaximumText, IdcInputView::MinimumText,
                   IdcInputView::DecimalsText})
        ShowDlgItem(id, quantity);
    if (!quantity)
        return;
    SetDlgItemText(IdcInputView::MaximumText,
                   std::string("最大値 : ")
                       + (attribute->HasMax() ? FormatNumber(attribute->GetMax(), -1) : ""));
    SetDlgItemText(IdcInputView::MinimumText,
                   std::string("最小値 : ")
                       + (attribute->HasMin() ? FormatNumber(attribute->GetMin(), -1) : ""));
    SetDlgItemText(IdcInputView::DecimalsText,
                   std::string("小数点以下桁数 : ")
                       + (attribute->HasDecimals() ? std::to_string(attribute->GetDecimals())
                                                   : ""));
}

void CInputView::controlsChanged()
{
    const InputControls c = m_core->controls();
    if (c.numberRow > 0)
        numberEdit()->SetInt(c.numberRow);
    SetDlgItemText(IdcInputView::LastDataRow, c.lastDataRow);
    EnableDlgItem(IdcInputView::NextAbnormal, c.nextAbnormal);
    EnableDlgItem(IdcInputView::FirstRow, c.firstRow);
    EnableDlgItem(IdcInputView::PreviousRow, c.previousRow);
    EnableDlgItem(IdcInputView::PreviousDataRow, c.previousDataRow);
    EnableDlgItem(IdcInputView::NextDataRow, c.nextDataRow);
    EnableDlgItem(IdcInputView::NextRow, c.nextRow);
    EnableDlgItem(IdcInputView::LastRow, c.lastRow);
    for (int id : {IdcInputView::InsertRow, IdcInputView::DeleteRows, IdcInputView::SortRows,
                   IdcInputView::DataCheck})
        EnableDlgItem(id, c.rowCommands);
}

void CInputView::formModeApplied()
{
    const int mode = m_core->formMode();
    const InputFormTexts texts = inputFormTexts(mode);
    // The card form keeps the sheet out of sight; it stays the store of the records.
    ShowDlgItem(IdcInputView::Sheet, mode == 0);
    ShowDlgItem(IdcInputView::CardGrid, mode == 1);
    SetDlgItemText(IdcInputView::NumberLabel, texts.numberLabel);
    SetDlgItemText(IdcInputView::CountLabel, texts.countLabel);
    SetDlgItemText(IdcInputView::InsertRow, texts.insertText);
    SetDlgItemText(IdcInputView::DeleteRows, texts.deleteText);
    ShowDlgItem(IdcInputView::SortRows, texts.sortShown);
    if (TabGetCurSel(IdcInputView::FormTabs) != mode)
        TabSetCurSel(IdcInputView::FormTabs, mode);
    layoutCodePanel();
}

void CInputView::showPopup(const std::string &text)
{
    const QPoint at = QCursor::pos();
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
    if (dialog.DoModal() != IDOK)
        return false;
    keyAttribute = dialog.GetKeyAttribute();
    ascending = dialog.IsAscending();
    return true;
}
