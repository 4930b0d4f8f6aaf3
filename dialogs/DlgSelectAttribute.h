#pragma once

#include "estimation/SelectAttributeSettings.h"
#include "widgets/DialogEx.h"

// The base of the dialogs that move any number of attributes from the attribute list 1027 into
// a chosen list (the subclass's, GetChosenList): ">" 1007 and "<" 1010 move the selected entries,
// a double click moves the entry clicked; an attribute moved back returns to its place in
// attribute order. Every entry carries its attribute index as item data. OK (1) is enabled while
// the chosen list holds an entry and stores the chosen attributes into the record in list order,
// calling OnStoreEntry for each; the record hears every move (OnAttributeAdded/Removed) and
// says which attributes are offered (IsSelectable). No template of its own: each subclass builds
// its own and is its own record (Selection).
class CDlgSelectAttribute : public CDialogEx
{
public:
    CDlgSelectAttribute(unsigned templateId, QWidget *parent);

    bool OnInitDialog() override;
    void OnOK() override;

    // Entry `position` of the attribute list to the end of the chosen list, then the record's
    // OnAttributeAdded. A position outside the list does nothing.
    void MoveToChosen(int position);
    // Entry `position` of the chosen list back into the attribute list before the first entry
    // with a greater attribute index, then the record's OnAttributeRemoved.
    void MoveBackToAttributes(int position);

protected:
    virtual SelectAttributeSettings &Selection() = 0;
    // The id of the chosen list.
    virtual int GetChosenList() const = 0;
    // Called once per chosen entry during OK, after its index was stored.
    virtual void OnStoreEntry(int position) { (void)position; }
    // The control disabled at start when the record's enable flag is 0; 0 for none.
    virtual int GetOptionalControlId() const { return 0; }
    // OK with a chosen entry, ">" with a selected attribute, "<" with a selected chosen entry.
    virtual void UpdateButtons();
    // The chosen-list position of the attribute, -1 when it is not chosen.
    int ChosenPosition(int attribute) const;
    // Moves the attributes (indexes) into the chosen list in the order given.
    void MoveAttributesToChosen(const std::vector<int> &attributes);
    // The attribute of the one entry selected in the chosen list, for a setting made per
    // attribute; -1 after a warning box when several are selected, or none (`noneMessage`).
    int SingleSelectedAttribute(const char *noneMessage);

private:
    void onMoveToChosen();
    void onMoveBack();
    void onAttributeDoubleClick();
    void onChosenDoubleClick();
    bool m_bound = false;
};
