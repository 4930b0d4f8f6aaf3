#pragma once

#include "widgets/DialogEx.h"

#include <memory>

namespace Ui {
class DlgSortRecord;
}
class CBXRCalc;

// The sort dialog of the input screen (template 174 "行の並べ替え"): the attribute list (1430)
// and the direction (1431 昇順, 1432 降順). OK is enabled exactly when an attribute is chosen and
// confirms the sort with the user; a No keeps the dialog open as it is. After IDOK the caller
// reads the key attribute's index and the direction.
class CDlgSortRecord : public CDialogEx
{
    Q_OBJECT

public:
    static constexpr unsigned TemplateId = 174;

    // The data set is not owned and outlives the dialog.
    CDlgSortRecord(const CBXRCalc *dataSet, QWidget *parent = nullptr);
    ~CDlgSortRecord() override;

    // The attribute index; -1 when none was chosen.
    int GetKeyAttribute() const { return m_keyAttribute; }
    bool IsAscending() const { return m_ascending; }

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelChange();

    std::unique_ptr<Ui::DlgSortRecord> m_ui;
    const CBXRCalc *m_dataSet;
    int m_keyAttribute = -1;
    bool m_ascending = true;
};
