#include "app/WtpDoubleListCtrl.h"

#include "app/BidGridSupport.h"

CWtpDoubleListCtrl::CWtpDoubleListCtrl(QWidget *parent)
    : CGridListEdit(parent)
    , m_core(*this)
{
    BidGrid::OnFocusEntering(*this, [this] { m_core.ClearStash(); });
}

void CWtpDoubleListCtrl::Init(const char *section)
{
    static const char *const titles[] = {"番号", "提示額", "初回受諾", "初回拒否"};
    static const int formats[] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_RIGHT, LVCFMT_RIGHT};
    static const int widths[] = {40, 60, 60, 60};
    BidGrid::InsertColumns(*this, section, titles, formats, widths, 4);
    SetStartCell(0, 1);
}

void CWtpDoubleListCtrl::SaveColumnWidths(const char *section) const
{
    BidGrid::SaveColumnWidths(*this, section);
}

void CWtpDoubleListCtrl::SetRowCount(int n)
{
    BidGrid::EndEditBeyond(*this, n);
    m_core.SetRowCount(n);
}

bool CWtpDoubleListCtrl::GetCellCondition()
{
    const int row = GetCurrentRow();
    int column = GetCurrentColumn();
    m_core.CellCondition(row, column, CellCondition());
    SetCurrentCell(row, column);
    return true;
}

bool CWtpDoubleListCtrl::AcceptCellText(QWidget *, std::string &message)
{
    std::string editorText = CellCondition().text;
    if (!m_core.AcceptCellText(GetCurrentRow(), GetCurrentColumn(), editorText, message))
        return false;
    BidGrid::ShowEditorText(*this, editorText);
    return true;
}

void CWtpDoubleListCtrl::OnCellEditEnd()
{
    m_core.OnCellEditEnd(GetCurrentColumn(), CellCondition().text);
}

void CWtpDoubleListCtrl::OnEditLeave(QWidget *gainer)
{
    if (gainer == this)
        return;
    BidGrid::ReportWithoutBeep(*this, m_core.SortAndAdjust().Message());
}
