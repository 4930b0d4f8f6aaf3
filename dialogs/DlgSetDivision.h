#pragma once

#include "reports/SetDivisionSettings.h"
#include "widgets/DialogEx.h"

#include <string>

// The column titles of the class list: "番号" and "区分名称".
extern const char *const DivisionListColumnTitles[2];

// The base of the division editors "区分の設定": the class count (1268, 2 to 70, with the
// up-down 1270), the class list 1179 (number and label of each class) and the class panel (the
// group 1280 with the label 1180 and the subclass's controls), enabled only after a click on a
// class row loads that class. A new count (accepted by the edit when it loses the focus, or
// stepped by the up-down) resizes the classes and disables the panel. The editor works on its own
// copy of the division. OK stores the shown class and checks the classes (warning boxes; the
// dialog stays open). Count errors go to the status line 1152 with the warning beep.
class CDlgSetDivision : public CDialogEx, public SetDivisionSettings
{
public:
    CDlgSetDivision(unsigned templateId, QWidget *parent);
    ~CDlgSetDivision() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;
    // A click on the class list: row -1 for none.
    void SelectClass(int row);

protected:
    // Loads class `index` into the panel; stores the panel into it.
    virtual void ShowClass(int index) { (void)index; }
    virtual void StoreClass(int index) { (void)index; }
    // Enables or disables the panel; disabling restores the group's caption and empties the
    // label.
    virtual void EnableClassEdit(bool enable);
    // After the number of classes changed.
    virtual void OnClassCountChanged() {}
    // The class list anew from the division.
    void RefillClassList();
    // Stores the shown class (a current class beyond the count becomes -1): the panel disabled,
    // the class stored, its label rebuilt and written into its row.
    void StoreCurrentClass();
    // The classes and rows to n.
    void ResizeTo(int n);

private:
    void onClassCountAccepted(int count);
    void onSpin();

    std::string m_savedCaption;
    bool m_bound = false;
};
