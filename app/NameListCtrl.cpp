#include "app/NameListCtrl.h"

#include "common/AppServices.h"

#include <QHeaderView>

#include <algorithm>

namespace {

constexpr int DefaultWidth = 110;
// The column's room beyond its own width: frame and scroll bar.
constexpr int ColumnMargin = 24;

} // namespace

CNameListCtrl::CNameListCtrl(QWidget *parent)
    : CListCtrl(parent)
{
    SetFullRowSelect(true);
    connect(header(), &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
}

void CNameListCtrl::InsertNameColumn(const char *title, const char *section)
{
    const int width
        = IsCtrlDown() ? DefaultWidth : GetAppProfileInt(section, "Item0", DefaultWidth);
    InsertColumn(0, title, LVCFMT_LEFT, width);
    updateGeometry();
}

void CNameListCtrl::SaveColumnWidth(const char *section) const
{
    if (GetColumnCount() > 0)
        WriteAppProfileInt(section, "Item0", GetColumnWidth(0));
}

QSize CNameListCtrl::minimumSizeHint() const
{
    QSize size = CListCtrl::minimumSizeHint();
    size.setWidth(minimumWidth());
    return size;
}

QSize CNameListCtrl::sizeHint() const
{
    QSize size = CListCtrl::sizeHint();
    const int wanted = GetColumnCount() > 0 ? GetColumnWidth(0) + ColumnMargin : 0;
    size.setWidth(std::max(minimumWidth(), wanted));
    return size;
}

void CNameListCtrl::RenameCurrent(const std::string &name)
{
    renameCurrent(name);
    const int current = GetCurrentIndex();
    if (current >= 0 && current < GetItemCount())
        SetItemText(current, 0, name);
}

void CNameListCtrl::SelectItem(int k)
{
    if (k < 0 || k >= GetItemCount())
        return;
    SetItemState(k, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(k, false);
}

void CNameListCtrl::SetItemTexts(const std::vector<std::string> &names)
{
    const int n = static_cast<int>(names.size());
    while (GetItemCount() > n)
        DeleteItem(GetItemCount() - 1);
    for (int k = 0; k < n; ++k) {
        if (k >= GetItemCount())
            InsertItem(k, names[static_cast<std::size_t>(k)]);
        else if (GetItemText(k, 0) != names[static_cast<std::size_t>(k)])
            SetItemText(k, 0, names[static_cast<std::size_t>(k)]);
    }
}

int GetListDataRowCount(const CListCtrl &list)
{
    return list.GetItemCount() - 1;
}

void SetListCurrentItem(CNameListCtrl &list, int k)
{
    list.SetCurrentIndex(k);
}
