#pragma once

#include <string>

class CDialogEx;

// Data exchange between a dialog's fields and its controls, both ways, as the framework's
// DoDataExchange: with `saving` the controls are read into the fields, else the fields are shown.
// Exchanges on an id the dialog lacks leave the field unchanged.
class CDataExchange
{
public:
    CDataExchange(CDialogEx &dialog, bool saving)
        : m_dialog(dialog)
        , m_bSaveAndValidate(saving)
    {}

    CDialogEx &dialog() const { return m_dialog; }
    bool saving() const { return m_bSaveAndValidate; }
    // Marks the exchange failed at the control (which gets the focus); UpdateData returns false.
    void Fail(int id);
    bool failed() const { return m_failed; }

private:
    CDialogEx &m_dialog;
    bool m_bSaveAndValidate;
    bool m_failed = false;
};

// Window text; a validating edit box exchanges through GetText and SetText.
void DDX_Text(CDataExchange &dx, int id, std::string &value);
// A number in an edit: a validating edit box through GetInt/SetInt (GetDouble/SetDouble); any
// other edit reads its leading number (0 for none) and shows the shortest text of the value.
void DDX_Text(CDataExchange &dx, int id, int &value);
void DDX_Text(CDataExchange &dx, int id, double &value);
// A check box: 0, 1 or 2 (indeterminate).
void DDX_Check(CDataExchange &dx, int id, int &value);
// The radio group starting at `firstId`: the radios that follow it in template order up to the
// first control that is not a radio button or a radio marked with the property "group". The value
// is the index of the checked radio, -1 for none (loading -1 clears them all).
void DDX_Radio(CDataExchange &dx, int firstId, int &value);
// A combo box's selected index (-1 none), or its text.
void DDX_CBIndex(CDataExchange &dx, int id, int &value);
void DDX_CBString(CDataExchange &dx, int id, std::string &value);
// A list box's current entry (CDialogEx::ListGetCurSel), -1 for none.
void DDX_LBIndex(CDataExchange &dx, int id, int &value);
