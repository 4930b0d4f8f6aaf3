#pragma once

#include "estimation/InitialValueSettings.h"
#include "widgets/DialogEx.h"

#include <string>

class CConditionEdit;
class CGridListInitialValue;

// The initial-value dialogs of the logistic (1196), tobit (1289) and Weibull (1292) fits: the
// constant (edit 1204), a second coefficient (edit 1205: sigma, or the bid's coefficient) and
// one value per grid row (grid 1206: the attribute's name and its value). A refused entry beeps
// and shows its message in the status line 1152. OK reads both edits and every row's value
// (a cell that is no number gives 0); the caller takes them only on IDOK.
class CDlgSetInitialValue : public CDialogEx, public InitialValueSettings
{
public:
    CDlgSetInitialValue(unsigned templateId, QWidget *parent);

    bool OnInitDialog() override;
    void OnOK() override;

    std::string GetStatusText() const;

protected:
    CConditionEdit *Edit(int id) const;
    CGridListInitialValue *Grid() const;
    // The text of a grid row; the attribute's name in the base.
    virtual std::string RowName(int attribute) const;
};

// "初期値の設定（支払意思額のロジスティック回帰）" (1196): the bid coefficient takes any real and
// is enabled in WTP estimation or when the model is not single-bounded; the grid only in
// regression on attributes, where the double-bounded data's first bid is named "提示額"; the
// constant only with a constant term.
class CDlgSetInitialValueLogistic : public CDlgSetInitialValue
{
public:
    explicit CDlgSetInitialValueLogistic(QWidget *parent = nullptr);
    ~CDlgSetInitialValueLogistic() override;
    bool OnInitDialog() override;

protected:
    std::string RowName(int attribute) const override;
};

// "初期値の設定（トビットモデル）" (1289): the source of the initial values (radios 1222 least
// squares = 0, 1223 by hand = 1); the hand-set controls are enabled only for source 1, also
// while the dialog is open.
class CDlgSetInitialValueTobit : public CDlgSetInitialValue
{
public:
    explicit CDlgSetInitialValueTobit(QWidget *parent = nullptr);
    ~CDlgSetInitialValueTobit() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static const NotifyEntry<CDlgSetInitialValueTobit> s_notify[];
    void onSource();
    void enableManualControls();
};

// "初期値の設定（支払意思額のワイブル回帰）" (1292): with sigmaFlag 0 the second value is the
// bid's coefficient ("提示額(&P)", any real), else sigma (positive); the grid only in regression
// on attributes; the constant only with a constant term.
class CDlgSetInitialValueWeibull : public CDlgSetInitialValue
{
public:
    explicit CDlgSetInitialValueWeibull(QWidget *parent = nullptr);
    ~CDlgSetInitialValueWeibull() override;
    bool OnInitDialog() override;
};
