#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <string>

// The estimator option dialogs: what CDlgOption and its four subclasses edit. The caller copies
// its settings in, runs the dialog through the dialog service with AcceptOk as the OK handler
// and copies back only on IDOK. A refused OK leaves its text in statusText (status line 1339;
// the option dialogs do not beep).
struct OptionSettings : DialogRecord
{
    int sigmaInputMode = 0;   // radio 1210 = 0 as entered, 1212 = 1 entered squared
    int iterationLimit = 500; // edit 1208, 1 to 500
    double bidScale = 0.0;    // edit 1213, at least 1e-6
    double lowerCut = 0.0;    // edit 1215 (頭きり点), at least 0
    double upperCut = 1.0;    // edit 1216 (裾きり点), greater than the lower cut
    int simpsonIntervals = 2; // edit 1167, even, at least 2
    int constantFlag = 0;     // check 1214
    std::string statusText;   // what the status line shows; code page 932

    // Whether the sub-interval edit is enabled (and so validated).
    virtual bool AreIntervalsEditable() const { return true; }
    // OK: an odd interval count is refused with "偶数値を入力してください。", an upper cut not
    // greater than the lower one with "裾きり点には頭きり点よりも大きな数値を設定してください。"
    // (whether or not the cut edits are enabled). The refusal's text goes into statusText and
    // the result is false; on acceptance statusText is emptied and the result is true.
    virtual bool AcceptOk();
    // The OK handler for runDialog: AcceptOk on the edited record, which must be an OptionSettings.
    static DialogOkHandler OkHandler();
};

// "オプション（支払意思額のロジスティック回帰）": the sigma group always off, the bid scale
// editable only with bidScaleEnabled.
struct OptionLogisticSettings : CopyableDialogRecord<OptionLogisticSettings, OptionSettings>
{
    static constexpr unsigned TemplateId = IddOptionLogistic;

    int regressionForm = -1; // radio 1224 = 0 the bid as it is, 1225 = 1 its logarithm
    int bidScaleEnabled = 0;
};

// "オプション（ロジットモデル）": iteration limit, sub-intervals and constant stay on.
struct OptionLogitSettings : CopyableDialogRecord<OptionLogitSettings, OptionSettings>
{
    static constexpr unsigned TemplateId = IddOptionLogit;
};

// "オプション（トビットモデル）": cuts and the constant check off.
struct OptionTobitSettings : CopyableDialogRecord<OptionTobitSettings, OptionSettings>
{
    static constexpr unsigned TemplateId = IddOptionTobit;
};

// "オプション（支払意思額のワイブル回帰）": the bid scale always off; cuts and sub-intervals only
// with truncationEnabled (which also switches the constant check off), the sigma group only
// with sigmaEnabled. Both flags are set by the caller.
struct OptionWeibullSettings : CopyableDialogRecord<OptionWeibullSettings, OptionSettings>
{
    static constexpr unsigned TemplateId = IddOptionWeibull;

    int truncationEnabled = 0;
    int sigmaEnabled = 0;

    bool AreIntervalsEditable() const override { return truncationEnabled != 0; }
};
