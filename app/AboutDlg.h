#pragma once

#include "widgets/DialogEx.h"

#include <memory>

namespace Ui {
class AboutDlg;
}

// The about box (template 100, command 57664): the program's name, its version in static 1418
// ("Version " and the running program's four version numbers) and what it is for.
class CAboutDlg : public CDialogEx
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);
    ~CAboutDlg() override;

    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::AboutDlg> m_ui;
};
