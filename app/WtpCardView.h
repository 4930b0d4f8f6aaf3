#pragma once

#include "app/WtpListView.h"

#include <memory>

namespace Ui {
class WtpCardView;
class WtpSingleView;
} // namespace Ui

// Screen 3: the payment card's unit, card amounts (up to 60) and codes (template 132; profile
// section "WtpCard").
class CWtpCardView : public CWtpListView
{
    Q_OBJECT

public:
    explicit CWtpCardView(ScreenHost &host, QWidget *parent = nullptr);
    ~CWtpCardView() override;

private:
    std::unique_ptr<Ui::WtpCardView> m_ui;
};

// Screen 4: the single-bounded choice's unit, bids (up to 60) and note codes; the no-answer and
// don't-know edits are hidden but loaded, checked and stored (template 133; section
// "WtpSingle").
class CWtpSingleView : public CWtpListView
{
    Q_OBJECT

public:
    explicit CWtpSingleView(ScreenHost &host, QWidget *parent = nullptr);
    ~CWtpSingleView() override;

private:
    std::unique_ptr<Ui::WtpSingleView> m_ui;
};
