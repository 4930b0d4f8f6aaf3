#pragma once

#include "dataset/SetupSettings.h"
#include "widgets/DialogEx.h"

#include <memory>

namespace Ui {
class DlgSetup;
}
class QtDialogService;

// The operation settings dialog (template 165): check boxes 1414 (backup), 1415 (skip the
// data-set check) and 1445 (open the graph window) over the settings record. The document
// loads the record from the profile and stores it on OK; the dialog itself writes nothing.
class CDlgSetup : public CDialogEx, public SetupSettings
{
    Q_OBJECT

public:
    explicit CDlgSetup(QWidget *parent = nullptr);
    ~CDlgSetup() override;

    void DoDataExchange(CDataExchange &dx) override;

private:
    std::unique_ptr<Ui::DlgSetup> m_ui;
};

// Registers the dialog with the service for template 165.
void RegisterSetupDialog(QtDialogService &service);
