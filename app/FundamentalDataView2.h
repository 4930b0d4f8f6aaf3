#pragma once

#include "app/DateBinding.h"
#include "app/FormView.h"

#include <memory>

namespace Ui {
class FundamentalDataView2;
}

// Screen 1 "標本抽出" (form template 137): the population and sampling plan of the data set
// (target area, population size and unit, as-of date, memo, sampling method and frame, required
// responses, expected response rate with the required sample count derived from them, the number
// drawn, a memo) and the collection status (responses collected, samples used for input). Texts
// are code page 932.
class CFundamentalDataView2 : public CBxrFormView
{
    Q_OBJECT

public:
    explicit CFundamentalDataView2(ScreenHost &host, QWidget *parent = nullptr);
    ~CFundamentalDataView2() override;

    void OnInitialUpdate() override;
    unsigned helpContextAt(const QPoint &point) const override;
    unsigned helpContextFor(const QWidget *control) const override;

protected:
    void LoadFromCalc() override;
    void StoreToCalc() override;
    QWidget *focusAnchor() const override;
    void showEvent(QShowEvent *event) override;

private:
    void setupControls();
    // Shows the required sample count of the required responses and the rate (1062).
    void updateRequiredSamples();
    // The check of the responses collected (1071) once its own validation passed: the samples
    // used for input follow it down.
    bool onCollectedLeave();

    std::unique_ptr<Ui::FundamentalDataView2> m_ui;
    bool m_initialised = false;
    DateBinding m_date;
    QWidget *m_focusOnShow = nullptr;
};
