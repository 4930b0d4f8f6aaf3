#pragma once

#include "dataset/DataSetExport.h"
#include "widgets/DialogEx.h"

#include <memory>

namespace Ui {
class DlgDataSetExport;
}

// The export dialog (template 166, "エクスポート"): what to export, as the radio group that
// starts with 1420 (data and settings, data only 1421, settings only 1423) over the record's
// choice.
class CDlgDataSetExport : public CDialogEx, public DataSetExportSettings
{
    Q_OBJECT

public:
    explicit CDlgDataSetExport(QWidget *parent = nullptr);
    ~CDlgDataSetExport() override;

    void DoDataExchange(CDataExchange &dx) override;
    int GetChoice() const { return choice; }

private:
    std::unique_ptr<Ui::DlgDataSetExport> m_ui;
};
