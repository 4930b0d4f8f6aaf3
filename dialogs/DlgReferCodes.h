#pragma once

#include "widgets/DialogEx.h"

class CBXRCalc;
class CPersonalAttribute;

// "コードの参照" (141): a modeless window listing the items of one attribute with their codes
// (1313) under the attribute's name (1314). Owned by the window it opened from (the Qt parent),
// which destroys it at the latest; "閉じる" (1) only hides it.
class CDlgReferCodes : public CDialogEx
{
public:
    explicit CDlgReferCodes(QWidget *parent);
    ~CDlgReferCodes() override;

    // Fills the window with the attribute's items and opens it; false when it was already open.
    bool Open(const CBXRCalc *dataSet, const CPersonalAttribute *attribute);

    void OnOK() override;
    void OnCancel() override;

private:
    void fill();

    const CBXRCalc *m_dataSet = nullptr;
    const CPersonalAttribute *m_attribute = nullptr;
};
