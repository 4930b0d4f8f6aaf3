#pragma once

#include "widgets/DialogEx.h"

#include <functional>
#include <string>

class CConditionEdit;

// One class page of the population correction (child template 1287): the class's frequency in
// the population statistic (1230, a positive real), its WTP representative value (1231) and that
// value's standard deviation (1232, positive, may stay empty). The frequency and deviation edits
// report their refusals through the page's status reporter (the owner dialog's status line); the
// value edit keeps the default report (the main status bar). Enter moves to the page's next
// control and closes nothing; the other keys the page does not use go on to the owner dialog.
class CShtDivision : public CDialogEx
{
public:
    explicit CShtDivision(QWidget *parent);
    ~CShtDivision() override;

    // Where the frequency and deviation edits report (the text already beeped); null for none.
    void SetStatusReporter(std::function<void(const std::string &)> reporter);

    CConditionEdit *FrequencyEdit() const;
    CConditionEdit *WtpValueEdit() const;
    CConditionEdit *DeviationEdit() const;

    void OnOK() override {}
    void OnCancel() override {}

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void(const std::string &)> m_reporter;
};
