/*
 * Edits the exclusion condition of one attribute while keeping the controls and the inherited
 * settings members in step. A change of kind and OK follow one pattern: UpdateData(true) reads the
 * controls, the settings logic works on the members, UpdateData(false) shows the result and
 * enableBounds follows the kinds. The value list goes another way: onListChange checks each change
 * at once and puts the last accepted text back if it is refused.
 */
#include "dialogs/DlgSelectExcept.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "dialogs/DlgReferCodes.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"
#include "widgets/MultiLineEdit.h"

#include "ui_DlgSelectExcept.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace Id = IdcSelectExcept;

const NotifyEntry<CDlgSelectExcept> CDlgSelectExcept::s_notify[] = {
    {Id::ValueList, Notify::EditChange, &CDlgSelectExcept::onListChange},
    {Id::LowerKind, Notify::SelChange, &CDlgSelectExcept::onLowerKind},
    {Id::UpperKind, Notify::SelChange, &CDlgSelectExcept::onUpperKind},
    {Id::LowerBound, Notify::EditKillFocus, &CDlgSelectExcept::onLowerLeave},
    {Id::UpperBound, Notify::EditKillFocus, &CDlgSelectExcept::onUpperLeave},
    {Id::ReferCodes, Notify::Clicked, &CDlgSelectExcept::onReferCodes},
};

CDlgSelectExcept::CDlgSelectExcept(QWidget *parent)
    : CDialogEx(IddSelectExcept, parent)
    , SelectExceptSettings(nullptr, -1, ExcludeCondition())
{
    Ui::DlgSelectExcept().setupUi(this);
    SetNotifyTable(s_notify);
    auto *list = Item<CMultiLineEdit>(Id::ValueList);
    list->installEventFilter(this);
    // Both signals are needed: the caret can move without a selection, and a selection can be
    // dropped while the caret stays where it is.
    connect(list, &QPlainTextEdit::cursorPositionChanged, this, [this] { rememberListState(); });
    connect(list, &QPlainTextEdit::selectionChanged, this, [this] { rememberListState(); });
    for (const int id : {Id::LowerBound, Id::UpperBound}) {
        auto *bound = Item<CConditionEdit>(id);
        bound->SetRealMode(1);
        bound->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    }
}

CDlgSelectExcept::~CDlgSelectExcept() = default;

void CDlgSelectExcept::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_CBIndex(dx, Id::LowerKind, lowerKind);
    DDX_CBIndex(dx, Id::UpperKind, upperKind);
    // Loading the same text again would move the caret to the start.
    if (dx.saving() || GetDlgItemText(Id::ValueList) != listText)
        DDX_Text(dx, Id::ValueList, listText);
    DDX_Text(dx, Id::LowerBound, lowerText);
    DDX_Text(dx, Id::UpperBound, upperText);
}

bool CDlgSelectExcept::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // onKindChange begins by reading the controls into the members, so the controls must already
    // show the stored condition here; blank ones would overwrite it.
    onKindChange(Lower);
    onKindChange(Upper);
    return true;
}

void CDlgSelectExcept::SetStatusText(const std::string &text)
{
    SetStatusLine(Id::StatusLine, text, true);
}

void CDlgSelectExcept::rememberListState()
{
    const auto *list = Item<CMultiLineEdit>(Id::ValueList);
    // Only the state of an accepted text counts; during a change the text already differs.
    if (m_restoring != 0 || list->toPlainText() != m_listText)
        return;
    // Anchor and caret are kept apart so that a selection comes back with its direction.
    const QTextCursor cursor = list->textCursor();
    m_listAnchor = cursor.anchor();
    m_listCaret = cursor.position();
}

void CDlgSelectExcept::onListChange()
{
    if (m_restoring != 0)
        return;
    auto *list = Item<CMultiLineEdit>(Id::ValueList);
    // Only the list field: the program's own loads come here too, before the later fields.
    listText = GetDlgItemText(Id::ValueList);
    SetStatusLine(Id::StatusLine, std::string(), false);
    if (FirstRefusedListCharacter(listText) < 0) {
        m_listText = list->toPlainText();
        // Cursor signals that came during this change were ignored while m_listText still held the
        // old text, so the state is taken again now.
        rememberListState();
        return;
    }
    // The change is undone: the text and the caret (with its selection) as they were before it.
    ++m_restoring;
    // This raises the change and cursor notifications again. While m_restoring is not 0 both
    // handlers return at once, so the saved anchor and caret survive until they are used below.
    list->setPlainText(m_listText);
    QTextCursor cursor = list->textCursor();
    // The first call moves anchor and caret together, the second only the caret: anchor 1 and
    // caret 3 select the characters between them again. The minimum keeps both inside the text.
    cursor.setPosition(std::min(m_listAnchor, static_cast<int>(m_listText.size())));
    cursor.setPosition(std::min(m_listCaret, static_cast<int>(m_listText.size())),
                       QTextCursor::KeepAnchor);
    list->setTextCursor(cursor);
    --m_restoring;
    // listText still holds the refused text from above, so it is read again.
    listText = GetDlgItemText(Id::ValueList);
}

void CDlgSelectExcept::enableBounds()
{
    EnableDlgItem(Id::LowerBound, lowerKind != ExcludeCondition::NotSet);
    EnableDlgItem(Id::UpperBound, upperKind != ExcludeCondition::NotSet);
}

void CDlgSelectExcept::onKindChange(Bound bound)
{
    UpdateData(true);
    ApplyKind(bound);
    UpdateData(false);
    enableBounds();
}

void CDlgSelectExcept::onBoundLeave(Bound bound)
{
    UpdateData(true);
    if ((bound == Lower ? lowerText : upperText).empty()) {
        (bound == Lower ? lowerKind : upperKind) = ExcludeCondition::NotSet;
        // The kind must reach its control first, because onKindChange starts by reading the
        // controls and would otherwise bring the old kind back.
        UpdateData(false);
        onKindChange(bound);
    }
}

void CDlgSelectExcept::onReferCodes()
{
    // A missing data set or an index out of range, such as the initial -1, gives null, and the
    // window then opens without rows.
    const CPersonalAttribute *attr
        = dataSet != nullptr && attribute >= 0 && attribute < dataSet->GetAttributeCount()
              ? dataSet->GetAttribute(attribute)
              : nullptr;
    // The dialog is the Qt parent and destroys the window; m_codeWindows only refers to it.
    auto *window = new CDlgReferCodes(this);
    m_codeWindows.push_back(window);
    window->Open(dataSet, attr);
}

void CDlgSelectExcept::OnOK()
{
    UpdateData(true);
    const OkCheck check = AcceptOk();
    // Shown again before the result is looked at, so that the controls match the members even when
    // the dialog stays open.
    UpdateData(false);
    enableBounds();
    if (check.message.empty()) {
        CDialogEx::OnOK();
        return;
    }
    SetStatusText(check.message);
    if (check.focus == Focus::ValueList) {
        GotoDlgCtrl(Id::ValueList);
        Item<CMultiLineEdit>(Id::ValueList)->selectAll();
    } else if (check.focus == Focus::LowerBound) {
        GotoDlgCtrl(Id::LowerBound);
    }
}

bool CDlgSelectExcept::eventFilter(QObject *watched, QEvent *event)
{
    // Without want-return the list edit leaves Enter to the dialog, which presses OK.
    if (event->type() == QEvent::KeyPress && watched == GetDlgItem(Id::ValueList)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the keypad carries KeypadModifier, so that bit is masked out. Enter with Shift,
        // Ctrl or Alt still goes to the edit.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The dialog handles the key itself, and returning true keeps the edit from adding a
            // line break as well.
            keyPressEvent(key);
            return true;
        }
    }
    return CDialogEx::eventFilter(watched, event);
}
