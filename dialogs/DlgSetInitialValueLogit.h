#pragma once

#include "estimation/InitialValueLogitSettings.h"
#include "widgets/DialogEx.h"

#include <string>

class CGridListInitialValue;

// "初期値の設定（ロジットモデル）" (1285): the constant (edit 1204, not empty, enabled only with a
// constant term) and one grid per list of the logit model: term A (1207), term B (1209) and the
// common pairs (1211, two name columns). Rows show the logit record's initial value of the
// variable, 1.0 without one; the first bid is named "提示額" unless the data are
// single-bounded. OK writes every row's value (a cell that is no number gives 0) into the
// record's maps: A and B by attribute, the common rows by packed pair. A refused entry beeps and
// shows its message in the status line 1152.
class CDlgSetInitialValueLogit : public CDialogEx, public InitialValueLogitSettings
{
public:
    explicit CDlgSetInitialValueLogit(QWidget *parent = nullptr);
    ~CDlgSetInitialValueLogit() override;

    bool OnInitDialog() override;
    void OnOK() override;

    std::string GetStatusText() const;

private:
    CGridListInitialValue *Grid(int id) const;
    std::string nameOf(int attribute) const;
};
