/*
 * Carries the code block of a WTP settings screen between its edits and the data set, and decides
 * when the screen may be left. Loading and storing go through a WtpScreenFields, to which the base
 * adds the codes, unit and memos and the derived screen its own fields through virtual methods.
 * OnInitialUpdate must have bound the controls before that. The code checks read the edits and the
 * grid's bids afresh each time, so they judge what is on the screen, not what was last stored.
 */
#include "app/WtpBaseView.h"

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "dataset/DocumentFrame.h"
#include "platform/qt/WindowHelpers.h"
#include "res/OutputViewIds.h"
#include "res/StringIds.h"
#include "res/StringTable.h"
#include "widgets/ComboBoxPlus.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DialogEx.h"
#include "widgets/EditPlus.h"
#include "widgets/WindowText.h"

#include <iterator>
#include <limits>

namespace {

constexpr int CodeIds[4] = {1110, 1119, 1111, 1112};
constexpr int MemoIds[2] = {1113, 1114};
constexpr int UnitId = 1117;
constexpr int MemoLimit = 300;
constexpr int UnitLimit = 10;

bool isClosing()
{
    const CBXRApp *app = CBXRApp::current();
    return app != nullptr && app->isClosing();
}

OptionalNumber codeIn(CConditionEdit *edit)
{
    // An empty or absent edit gives an unset number, which keeps "no code" apart from the code 0.
    if (edit == nullptr || edit->IsEmpty())
        return OptionalNumber();
    return OptionalNumber(edit->GetDouble());
}

} // namespace

CWtpBaseView::CWtpBaseView(unsigned templateId, int viewIndex, int format, ScreenHost &host,
                           QWidget *parent)
    : CBxrFormView(templateId, viewIndex, host, parent)
    , m_format(format)
{
    // The screens are templates: they show the dialogs' font.
    ApplyDialogFont(this);
    // The forwarded commands validate like the leave test, codes against bids included.
    commandTable().add(IdmPrint, [this] { forwardCommand(IdFilePrint); });
    commandTable().add(IdFilePrint, [this] { forwardCommand(IdFilePrint); });
    commandTable().add(IdmDataExport, [this] { forwardCommand(IdcDataExportHook); });
    commandTable().add(IdmDataMerge, [this] { forwardCommand(IdcDataMergeHook); });
}

std::string CWtpBaseView::FormatMismatchText()
{
    return LoadResString(IdsWtpFormatNotChosen);
}

bool CWtpBaseView::HasOwnFormat() const
{
    // The null tests come first because a screen can be asked while there is no data set or no WTP
    // part.
    return calc() != nullptr && calc()->GetWtp() != nullptr && calc()->GetWtpType() == m_format;
}

void CWtpBaseView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    m_unit = control<CComboBoxPlus>(UnitId);
    for (int i = 0; i < 4; ++i)
        m_codes[i] = control<CConditionEdit>(CodeIds[i]);
    for (int i = 0; i < 2; ++i)
        m_memos[i] = control<CEditPlus>(MemoIds[i]);
    // The flag is set only after both set-up calls, because InitCodeControls returns at once when
    // it is already set.
    InitCodeControls();
    InitControls();
    m_initialised = true;
}

void CWtpBaseView::SetUpCodeEdit(CConditionEdit *edit,
                                 std::function<bool(CConditionEdit &, std::string &)> check)
{
    if (edit == nullptr)
        return;
    constexpr double limit = std::numeric_limits<double>::max();
    edit->SetRealMode(1);
    edit->SetDoubleRange(-limit, limit);
    edit->SetDecimals(10, 0);
    edit->Clear();
    edit->SetValidateHandler(
        [check = std::move(check)](CConditionEdit &e, QWidget *, std::string &message) {
            return check(e, message);
        });
}

void CWtpBaseView::InitCodeControls()
{
    if (m_initialised)
        return;
    if (m_unit != nullptr)
        m_unit->LimitText(UnitLimit);
    for (CConditionEdit *edit : m_codes) {
        SetUpCodeEdit(edit, [this](CConditionEdit &e, std::string &message) {
            // The bids are compared only when the code is no duplicate, so a single message
            // results. bidAmounts is virtual and called at validation time, which brings in the
            // derived screen's present grid.
            return CheckDuplicateCode(e, message) && CheckCodeAgainstBids(e, message);
        });
    }
    for (CEditPlus *memo : m_memos) {
        if (memo != nullptr)
            memo->LimitText(MemoLimit);
    }
}

void CWtpBaseView::LoadCodes(const WtpScreenFields &fields)
{
    SetWindowTextFromString(m_unit, fields.unit);
    for (int i = 0; i < 4; ++i) {
        if (m_codes[i] == nullptr)
            continue;
        if (fields.codes[i].IsSet())
            m_codes[i]->SetDouble(fields.codes[i].GetValue());
        else
            m_codes[i]->Clear();
        // Only the two note codes have memos: slot CodeNote1 goes with memo 0 and the next slot
        // with memo 1.
        if (i >= CodeNote1 && m_memos[i - CodeNote1] != nullptr)
            m_memos[i - CodeNote1]->SetWindowText(fields.memos[i - CodeNote1]);
    }
}

void CWtpBaseView::StoreCodes(WtpScreenFields &fields)
{
    fields.unit = GetWindowTextString(m_unit);
    for (int i = 0; i < 4; ++i)
        fields.codes[i] = codeIn(m_codes[i]);
    for (int i = 0; i < 2; ++i)
        fields.memos[i] = m_memos[i] != nullptr ? m_memos[i]->GetWindowText() : std::string();
}

CConditionEdit *CWtpBaseView::codeEdit(int slot) const
{
    return slot >= 0 && slot < 4 ? m_codes[slot] : nullptr;
}

int CWtpBaseView::slotOf(const CConditionEdit &edit) const
{
    for (int slot = 0; slot < WtpCodeSlotCount; ++slot) {
        // The search goes through the virtual codeEdit, so edits that a derived screen supplies
        // for further slots are found too. An edit of no slot gives -1.
        if (codeEdit(slot) == &edit)
            return slot;
    }
    return -1;
}

void CWtpBaseView::ReadCodes(OptionalNumber (&codes)[WtpCodeSlotCount]) const
{
    for (int slot = 0; slot < WtpCodeSlotCount; ++slot)
        codes[slot] = codeIn(codeEdit(slot));
}

bool CWtpBaseView::CheckDuplicateCode(CConditionEdit &edit, std::string &message)
{
    const int slot = slotOf(edit);
    OptionalNumber codes[WtpCodeSlotCount];
    ReadCodes(codes);
    // True means the code is accepted. Edits outside the first question's four slots pass here,
    // since this check does not cover them.
    if (slot < CodeNoAnswer || slot > CodeNote2 || !IsDuplicateCode(codes, slot))
        return true;
    message = DuplicateCodeMessage;
    return false;
}

bool CWtpBaseView::CheckCodeAgainstBids(CConditionEdit &edit, std::string &message)
{
    const int slot = slotOf(edit);
    // An edit that belongs to no slot is accepted without asking for the bids.
    if (slot < 0 || !CodeClashesWithBids(m_format, slot, codeIn(&edit), bidAmounts()))
        return true;
    message = DuplicateCodeMessage;
    return false;
}

QWidget *CWtpBaseView::loadFocusTarget() const
{
    return m_unit;
}

void CWtpBaseView::showFormatState(bool own)
{
    // Only direct children are switched. Qt disables the descendants of a disabled widget with it,
    // and children that are not widgets, such as the layout, fail the cast.
    for (QObject *child : children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            widget->setEnabled(own);
    }
    if (!own)
        ShowStatusText(FormatMismatchText());
}

void CWtpBaseView::LoadFromCalc()
{
    const bool own = HasOwnFormat();
    showFormatState(own);
    if (!own)
        return;
    WtpScreenFields fields;
    LoadWtpScreenFields(*calc(), m_format, fields);
    // The flag spans the focus change and both field loads, so that change handlers testing
    // isLoading can tell a load from the user's typing.
    m_loading = true;
    if (QWidget *target = loadFocusTarget())
        target->setFocus(Qt::OtherFocusReason);
    LoadCodes(fields);
    LoadScreenFields(fields);
    m_loading = false;
}

void CWtpBaseView::StoreToCalc()
{
    // Without this test the fields of a screen whose format is not chosen would be written to the
    // data set.
    if (!HasOwnFormat())
        return;
    WtpScreenFields fields;
    StoreCodes(fields);
    StoreScreenFields(fields);
    StoreWtpScreenFields(*calc(), m_format, fields);
}

void CWtpBaseView::OnUpdate(int hint, CBXRCalc *calc, int viewIndex)
{
    // Tested before the base handles the hint, while isActive still tells whether the screen was
    // active beforehand. A repeated activation of the active screen leaves the flag alone.
    if (hint == HintActivate && viewIndex == this->viewIndex() && !isActive()
        && this->calc() != nullptr) {
        this->calc()->ClearWtpTypeChangeFree();
    }
    // Consent is given by calling the host; a refusal is simply the absence of that call. The base
    // does not see this hint.
    if (hint == HintAskLeave) {
        if (isActive() && CanLeaveScreen())
            host().AcceptViewLeave(focusAnchor());
        return;
    }
    CBxrFormView::OnUpdate(hint, calc, viewIndex);
}

// The order matters: closing overrides every check, then the focused box must accept its text, and
// only then are the codes compared with the bids. The comparison is skipped when the format is not
// the screen's own, as nothing would be stored then.
bool CWtpBaseView::CanLeaveScreen()
{
    if (isClosing())
        return true;
    if (QWidget *anchor = focusAnchor(); anchor != nullptr && !CanTakeFocus(anchor))
        return false;
    if (!HasOwnFormat())
        return true;
    OptionalNumber codes[WtpCodeSlotCount];
    ReadCodes(codes);
    const int slot = FindCodeBidClash(m_format, codes, bidAmounts());
    // A slot outside the known ones, such as -1, yields a null edit and counts as no clash.
    CConditionEdit *edit = codeEdit(slot);
    if (edit == nullptr)
        return true;
    // The focus first: the box it leaves clears the status line when it checks itself.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    BeepWarning();
    ConditionEditDefaultError(*edit, DuplicateCodeMessage);
    return false;
}

void CWtpBaseView::forwardCommand(int documentCommand)
{
    if (!CanLeaveScreen())
        return;
    // Stored before the command is posted, so that the document command finds the screen's present
    // values in the data set.
    StoreToCalc();
    host().PostViewCommand(documentCommand);
}

std::vector<int> CWtpBaseView::helpControlIds() const
{
    return {1117, 1110, 1119, 1111, 1113, 1112, 1114, 1078,
            1079, 1103, 1326, 1333, 1334, 1335, 1336};
}

unsigned CWtpBaseView::helpContextAt(const QPoint &point) const
{
    const std::vector<int> ids = helpControlIds();
    static const int remap[] = {1079, 1078};
    // The point is packed with y in the high and x in the low 16 bits: x = 5, y = 2 gives
    // 0x00020005. The mask keeps the sign bits of a negative x from overwriting y.
    const std::uint32_t packed = (static_cast<std::uint32_t>(point.y()) << 16)
                                 | (static_cast<std::uint32_t>(point.x()) & 0xFFFF);
    // The final 1 counts id pairs in `remap`, not its elements.
    const int context = FindChildAtPoint(this, static_cast<int>(templateId()), packed, ids.data(),
                                         static_cast<int>(ids.size()), remap, 1);
    return context < 0 ? templateId() : static_cast<unsigned>(context);
}
