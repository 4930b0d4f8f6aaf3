#pragma once

#include "estimation/OptionSettings.h"
#include "widgets/DialogEx.h"

#include <initializer_list>
#include <string>

class CConditionEdit;

// The estimator option dialogs: iteration limit (1208), bid scale (1213), the cuts (1215 lower,
// 1216 upper), integration sub-intervals (1167, even), the sigma input mode (radios 1210, 1212)
// and the constant term (1214). Four templates share the controls and differ in those they
// switch off. Every refusal goes to the status line 1339 without a beep and keeps the dialog
// open; nothing reaches the caller's settings before IDOK (the dialog service copies back). The
// seam's OK handler (OptionSettings::AcceptOk) runs after the dialog's own checks.
class CDlgOption : public CDialogEx
{
public:
    CDlgOption(unsigned templateId, QWidget *parent);

    // The edits' rules, the values shown, then the subclass's switched-off controls.
    bool OnInitDialog() override;
    // The cut test on the values the cut edits read (clamped to their ranges, enabled or not):
    // an upper cut not greater than the lower one is refused with its message and the focus in
    // the upper edit, its text selected. Otherwise the fields are read and the dialog ends
    // through the OK handler.
    void OnOK() override;

    // The status line's text, code page 932.
    std::string GetStatusText() const;

protected:
    virtual OptionSettings &Options() = 0;
    // Called at the end of OnInitDialog.
    virtual void SwitchOffControls() {}
    void Disable(std::initializer_list<int> ids);
    CConditionEdit *Edit(int id) const;
    // Whether the upper cut the edit reads is greater than the lower one; shows the refusal
    // when it is not, with the focus in the upper edit (its text selected or not).
    bool CheckCuts(bool selectText);

private:
    void readFields();
};

// "オプション（支払意思額のロジスティック回帰）" (1199): the sigma group always off, the bid scale
// only with bidScaleEnabled; the regression form in the radios 1224 (0), 1225 (1), -1 none.
class CDlgOptionLogistic : public CDlgOption, public OptionLogisticSettings
{
public:
    explicit CDlgOptionLogistic(QWidget *parent = nullptr);
    ~CDlgOptionLogistic() override;
    bool OnInitDialog() override;
    void OnOK() override;

protected:
    OptionSettings &Options() override { return *this; }
    void SwitchOffControls() override;
};

// "オプション（ロジットモデル）" (1198): only iteration limit, sub-intervals and constant stay on.
class CDlgOptionLogit : public CDlgOption, public OptionLogitSettings
{
public:
    explicit CDlgOptionLogit(QWidget *parent = nullptr);
    ~CDlgOptionLogit() override;

protected:
    OptionSettings &Options() override { return *this; }
    void SwitchOffControls() override;
};

// "オプション（トビットモデル）" (1288): cuts and the constant check off.
class CDlgOptionTobit : public CDlgOption, public OptionTobitSettings
{
public:
    explicit CDlgOptionTobit(QWidget *parent = nullptr);
    ~CDlgOptionTobit() override;

protected:
    OptionSettings &Options() override { return *this; }
    void SwitchOffControls() override;
};

// "オプション（支払意思額のワイブル回帰）" (1291): the bid scale always off; cuts and
// sub-intervals only with truncationEnabled (the sub-interval edit then shows 0 and OK stores
// 2), which also switches the constant check off; the sigma group only with sigmaEnabled.
class CDlgOptionWeibull : public CDlgOption, public OptionWeibullSettings
{
public:
    explicit CDlgOptionWeibull(QWidget *parent = nullptr);
    ~CDlgOptionWeibull() override;
    // With truncation: the cut test first, the focus in the upper edit without selecting.
    void OnOK() override;

protected:
    OptionSettings &Options() override { return *this; }
    void SwitchOffControls() override;
};
