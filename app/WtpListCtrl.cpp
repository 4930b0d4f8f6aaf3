#include "app/WtpListCtrl.h"

#include "app/BidGridSupport.h"

CWtpListCtrl::CWtpListCtrl(QWidget *parent)
    : CGridListEdit(parent)
    , m_core(*this)
{
    BidGrid::OnFocusEntering(*this, [this] { m_core.ClearStash(); });
}

void CWtpListCtrl::Init(const char *section)
{
    static const char *const titles[] = {"番号", "提示額"};
    static const int formats[] = {LVCFMT_LEFT, LVCFMT_RIGHT};
    static const int widths[] = {40, 80};
    BidGrid::InsertColumns(*this, section, titles, formats, widths, 2);
    SetStartCell(0, 1);
}

void CWtpListCtrl::SaveColumnWidths(const char *section) const
{
    BidGrid::SaveColumnWidths(*this, section);
}

void CWtpListCtrl::SetRowCount(int n)
{
    BidGrid::EndEditBeyond(*this, n);
    m_core.SetRowCount(n);
}

void CWtpListCtrl::LoadAmounts(const std::vector<double> &amounts)
{
    m_core.LoadAmounts(amounts);
}

bool CWtpListCtrl::GetCellCondition()
{
    const int row = GetCurrentRow();
    int column = GetCurrentColumn();
    m_core.CellCondition(row, column, CellCondition());
    SetCurrentCell(row, column);
    return true;
}

bool CWtpListCtrl::AcceptCellText(QWidget *, std::string &message)
{
    std::string editorText = CellCondition().text;
    if (!m_core.AcceptCellText(GetCurrentRow(), GetCurrentColumn(), editorText, message))
        return false;
    BidGrid::ShowEditorText(*this, editorText);
    return true;
}

void CWtpListCtrl::OnCellEditEnd()
{
    m_core.OnCellEditEnd(GetCurrentRow(), GetCurrentColumn(), CellCondition().text);
}

void CWtpListCtrl::OnEditLeave(QWidget *gainer)
{
    if (gainer != this)
        m_core.Sort();
}
