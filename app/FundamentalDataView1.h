#pragma once

#include "app/DateBinding.h"
#include "app/FormView.h"

#include <memory>

namespace Ui {
class FundamentalDataView1;
}

// Screen 0 "調査概要" (form template 136): the survey overview of the data set, survey name and
// organisation, period, method, WTP answer format, payment vehicle, method and period. Its
// invisible frame 1323 covers the whole form; that frame's size, measured once at set-up, is the
// reference form size the main frame sizes itself by. Texts are code page 932.
class CFundamentalDataView1 : public CBxrFormView
{
    Q_OBJECT

public:
    explicit CFundamentalDataView1(ScreenHost &host, QWidget *parent = nullptr);
    ~CFundamentalDataView1() override;

    // The reference form size in pixels; (0, 0) before the first screen 0 is set up.
    static void GetFormSize(int &width, int &height);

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
    void updatePaymentControls();
    void onPaymentMethodClicked();
    void onAnswerFormatChosen();
    int radioIndex() const;
    void setRadioIndex(int index);

    std::unique_ptr<Ui::FundamentalDataView1> m_ui;
    bool m_initialised = false;
    // The answer format the combo box showed before the user's last choice.
    int m_format = -1;
    int m_paymentMethod = 0;
    DateBinding m_from;
    DateBinding m_to;
    QWidget *m_focusOnShow = nullptr;
};
