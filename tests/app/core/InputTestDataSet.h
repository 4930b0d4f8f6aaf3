#pragma once

#include "dataset/BXRCalc.h"

// The input screens' test data set: a new free-answer data set (column 1 its reserved answer
// attribute) with column 2 "性別" (codes 1 and 2), column 3 "年齢" (a quantity of whole numbers
// 0 to 120 whose item 0 is the "数値を入力" entry) and column 4 "支出" (a quantity without
// limits), no records.
inline void buildInputTestDataSet(CBXRCalc &calc)
{
    calc.NewDataSet();
    calc.InsertAttribute(1, "性別", "", CPersonalAttribute::QualityChoices, 0);
    calc.GetAttribute(1)->AddItem("男性", 1, 0, 0);
    calc.GetAttribute(1)->AddItem("女性", 2, 0, 0);
    calc.InsertAttribute(2, "年齢", "歳", CPersonalAttribute::Quantity, 0);
    calc.GetAttribute(2)->AddItem("年齢", 0, 0, 0);
    calc.GetAttribute(2)->SetMin(0);
    calc.GetAttribute(2)->SetMax(120);
    calc.GetAttribute(2)->SetDecimals(0);
    calc.InsertAttribute(3, "支出", "円", CPersonalAttribute::Quantity, 0);
}
