#pragma once

#include "estimation/LogitSettings.h"
#include "widgets/DialogEx.h"

#include <string>

// The separator of a common entry's two texts in the common list: one tab.
constexpr char ListTabSeparator[] = "\t";

// "ロジットモデル" (1282): the attributes (1027, attribute order, item data the attribute index;
// the response attributes left out, the first bid as "提示額") are distributed into the term-A
// list 1033 (">" 1008, "<" 1011), the term-B list 1030 (">" 1013, "<" 1015) and the common list
// 1037 (">" 1017 through the dialog 1284, "<" 1022), each with a standardise check column. A
// common entry shows the term-A text, a tab and the term-B text as two columns, its item data
// the packed pair. Options (1197) and initial values (1195) through the record's sub-dialogs.
// OK stores the three lists with their flags, refuses more than 25 entries in all with the
// limit's warning, and runs the estimation through the OK handler; the dialog closes only when
// it succeeds.
class CDlgLogit : public CDialogEx, public LogitSettings
{
public:
    explicit CDlgLogit(QWidget *parent = nullptr);
    ~CDlgLogit() override;

    bool OnInitDialog() override;
    void OnOK() override;
    // ">" 1008 and 1013: attributes selected; ">" 1017: more than one attribute listed; "<"
    // 1011, 1015, 1022: entries selected in their list; OK: a variable in any list.
    void UpdateButtons();

    // The text an attribute is listed under: "提示額" for the first bid, else its name.
    std::string AttributeText(int attribute) const;

private:
    static const NotifyEntry<CDlgLogit> s_notify[];
    void moveSelectedToTerm(int targetId);
    void moveSelectedBack(int sourceId);
    void storeLists();
    void onToTermA();
    void onToTermB();
    void onBackFromTermA();
    void onBackFromTermB();
    void onAddCommon();
    void onBackFromCommon();
    void onInitialValues();
    void onOptions();
    void onSelectionChange();
};
