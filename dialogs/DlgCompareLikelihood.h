#pragma once

#include "reports/CompareLikelihoodSettings.h"
#include "widgets/DialogEx.h"

#include <string>

// "尤度比検定" (1244): the variable counts (1249, 1253, 1258: whole numbers 0 to 2147483647) and
// log-likelihoods (1251, 1256, 1260: at most -0.000001) of the fits to data set 1, data set 2 and
// their merged data set, and the significance list 1281. The edits report their refusals in the
// status line 1152 without a sound. OK refuses empty entries, counts that do not add up and
// log-likelihoods that do not, each in a message box, then runs the OK handler (the test).
class CDlgCompareLikelihood : public CDialogEx, public CompareLikelihoodSettings
{
public:
    explicit CDlgCompareLikelihood(QWidget *parent = nullptr);
    ~CDlgCompareLikelihood() override;

    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

    // The text in the status line, without a sound; an empty text clears it.
    void SetStatusText(const std::string &text);
};
