#pragma once

#include "estimation/CalcLogistic.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/SelectAttributeSettings.h"
#include "res/DialogIds.h"

// The two logistic dialogs' records: the settings (CCalcLogistic) with what each dialog adds.
// The OK handlers build a LogisticEstimationParams and run EstimateLogistic on it.

// WTP estimation (template 1201), flag 1. The result pair receives the estimated WTP for the
// result report; not owned, may be null.
struct LogisticWtpSettings : CopyableDialogRecord<LogisticWtpSettings>, CCalcLogistic
{
    static constexpr unsigned TemplateId = IddLogisticWtp;

    // singleBoundedFlag starts as whether the data are single-bounded.
    LogisticWtpSettings(CBXRCalc *dataSet, CBXROutput *output, double *result);

    int singleBoundedFlag; // check box 1227 "一段階二肢選択式(&S)", locked on for single-bounded
                           // data
    double *result;

    // Whether the model is single-bounded: the data are, or the check is ticked.
    int GetBidFlag() const;
    // From the settings: initial values, scale, iteration limit, cuts, intervals, single-bounded
    // flag, log flag = (regression form is 1), constant flag 1, arrays empty.
    LogisticEstimationParams BuildEstimationParams() const;
};

// Regression on attributes (template 1269), flag 0: the chosen attributes with their
// standardise flags (entryFlags). Offered are all attributes but the response attributes and
// the bids; the question-1 bid stays for single-bounded data.
struct LogisticSettings : CopyableDialogRecord<LogisticSettings, SelectAttributeSettings>,
                          CCalcLogistic
{
    static constexpr unsigned TemplateId = IddLogistic;
    // Chosen attributes allowed in the single-bounded and in the double-bounded model.
    static constexpr int SingleBoundedLimit = 25;
    static constexpr int DoubleBoundedLimit = 23;

    // singleBoundedFlag starts as whether the data are single-bounded.
    LogisticSettings(CBXRCalc *dataSet, CBXROutput *output);

    // Both bases hold the same data set.
    using CCalcLogistic::dataSet;

    int singleBoundedFlag; // check box 1227

    int GetBidFlag() const;
    bool IsSelectable(int attribute) const override;
    // 25 when the model is single-bounded, else 23.
    int GetChosenLimit() const;
    // More chosen attributes than the limit: the limit's warning and false.
    bool CheckChosenLimit() const;
    // Initial values, scale and iteration limit from the settings; cuts -1.0, intervals -1,
    // single-bounded flag from the check, log flag 0, constant flag from the settings; per chosen
    // attribute its index, standardise flag and initial value (1.0 where none is set).
    LogisticEstimationParams BuildEstimationParams() const;
};
