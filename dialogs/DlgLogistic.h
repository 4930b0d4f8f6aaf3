#pragma once

#include "dialogs/DlgRegressionAttributes.h"
#include "estimation/LogisticSettings.h"

// "ロジスティック回帰" (1269): logistic regression on attributes. The attributes offered leave
// out the responses and the bids (the single-bounded data's bid stays, under its own name); the
// chosen list 1029 carries a standardise check per entry. The single-bounded check 1227 (ticked
// and locked for single-bounded data) adds the first bid as "提示額" at the top of the attribute
// list when ticked and takes it out of both lists when cleared. Initial values (1195) and options
// (1197) through the settings' sub-dialogs; the technique button 1193 stays disabled. OK refuses
// more chosen attributes than the model allows (25 single-bounded, 23 double-bounded) with the
// limit's warning, stores the choice and runs the estimation through the OK handler; the dialog
// closes only when it succeeds.
class CDlgLogistic : public CDlgRegressionAttributes, public LogisticSettings
{
public:
    explicit CDlgLogistic(QWidget *parent = nullptr);
    ~CDlgLogistic() override;

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    SelectAttributeSettings &Selection() override { return *this; }

private:
    static const NotifyEntry<CDlgLogistic> s_notify[];
    void showBid(bool shown);
    void onSingleBounded();
    void onInitialValues();
    void onOptions();
};
