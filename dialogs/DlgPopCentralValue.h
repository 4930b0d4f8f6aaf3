#pragma once

#include "reports/PopCentralValueSettings.h"
#include "widgets/DialogEx.h"

// "母集団代表値の算出" (1234): the population size (1233, digits, 0 to 999999999999999, from the
// data set, with its unit 1317), the WTP representative value (1231, a real that must be given;
// empty unless the result report hands on an estimate), its standard deviation (1232, may stay
// empty) and the confidence list 1187. The edits report their refusals in the main status bar.
class CDlgPopCentralValue : public CDialogEx, public PopCentralValueSettings
{
public:
    explicit CDlgPopCentralValue(QWidget *parent = nullptr);
    ~CDlgPopCentralValue() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;
};
