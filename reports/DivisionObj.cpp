/*
 * Supplies the Japanese bound texts, indexed by bound kind, and the label function that does
 * nothing.
 */
#include "reports/DivisionObj.h"

const char *const LowerBoundConditionTexts[3] = {"以上", "より大きい", "設定せず"};
const char *const UpperBoundConditionTexts[3] = {"以下", "未満", "設定せず"};

void CDivisionObj::MakeLabel(const CPersonalAttribute *) {}
