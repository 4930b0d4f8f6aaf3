#pragma once

#include "app/WtpBaseView.h"

#include <memory>

namespace Ui {
class WtpFreeView;
}

// Screen 2: the free answer's unit and codes (template 131). Its title 1126 is the focus
// anchor; it has no bids and keeps its design layout.
class CWtpFreeView : public CWtpBaseView
{
    Q_OBJECT

public:
    explicit CWtpFreeView(ScreenHost &host, QWidget *parent = nullptr);
    ~CWtpFreeView() override;

protected:
    QWidget *focusAnchor() const override;

private:
    std::unique_ptr<Ui::WtpFreeView> m_ui;
};
