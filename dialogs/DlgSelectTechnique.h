#pragma once

#include "estimation/SelectTechniqueSettings.h"
#include "widgets/DialogEx.h"

// "手法の選択（支払意思額のワイブル回帰）" (1194): the technique in the radios 1200 (0, the
// defining formula) and 1202 (1, the linearised function); -1 shows both clear.
class CDlgSelectTechnique : public CDialogEx, public SelectTechniqueSettings
{
public:
    explicit CDlgSelectTechnique(QWidget *parent = nullptr);
    ~CDlgSelectTechnique() override;

    void DoDataExchange(CDataExchange &dx) override;
};
