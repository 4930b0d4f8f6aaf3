#include "app/PopulationListCtrl.h"

#include "common/AppServices.h"

namespace {

struct Column
{
    const char *title;
    int format;
    const char *key;
};

const Column Columns[] = {{"階級番号", LVCFMT_LEFT, "Item0"},
                          {"階級名", LVCFMT_LEFT, "Item1"},
                          {"度数", LVCFMT_RIGHT, "Item2"}};
constexpr int DefaultWidth = 70;

} // namespace

CPopulationListCtrl::CPopulationListCtrl(QWidget *parent)
    : CGridRowsCtrl(parent)
{}

void CPopulationListCtrl::Init(const char *section)
{
    m_section = section;
    const bool defaults = IsCtrlDown() != 0;
    int column = 0;
    for (const Column &c : Columns) {
        const int width = defaults ? DefaultWidth : GetAppProfileInt(section, c.key, DefaultWidth);
        InsertColumn(column++, c.title, c.format, width);
    }
    SetStartCell(0, 1);
}

void CPopulationListCtrl::SaveColumnWidths() const
{
    int column = 0;
    for (const Column &c : Columns) {
        if (column >= GetColumnCount())
            break;
        WriteAppProfileInt(m_section.c_str(), c.key, GetColumnWidth(column++));
    }
}

void CPopulationListCtrl::LoadPopulation(CPopulation *statistic)
{
    deleteAllRows();
    m_model.Load(statistic);
    syncRows();
    SetStartCell(0, 1);
}

void CPopulationListCtrl::StorePopulation()
{
    if (IsEditing())
        EndEdit();
    m_model.Store();
}

void CPopulationListCtrl::Clear()
{
    deleteAllRows();
    m_model.Clear();
}

int CPopulationListCtrl::InsertClassRow()
{
    const int row = m_model.InsertClassRow(GetSelectedRow());
    if (row >= 0)
        LoadPopulation(m_model.GetStatistic());
    return row;
}

void CPopulationListCtrl::DeleteClassRow()
{
    if (m_model.DeleteClassRow(GetSelectedRow()))
        LoadPopulation(m_model.GetStatistic());
}
