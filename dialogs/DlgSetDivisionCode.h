#pragma once

#include "dialogs/DlgSetDivision.h"

#include <vector>

// "区分の設定" for a choice attribute (1175): each class is a set of item codes, ticked in the
// check list 1272 of the attribute's items not excluded from calculation. An item that another
// class holds is shown disabled, so an item belongs to one class only.
class CDlgSetDivisionCode : public CDlgSetDivision
{
public:
    explicit CDlgSetDivisionCode(QWidget *parent = nullptr);
    ~CDlgSetDivisionCode() override;

    bool OnInitDialog() override;

protected:
    void ShowClass(int index) override;
    void StoreClass(int index) override;
    void EnableClassEdit(bool enable) override;

private:
    // The item code of each check-list entry, in entry order.
    std::vector<double> m_codes;
};
