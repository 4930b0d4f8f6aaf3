/*
 * Turns a status of the mean libraries into its message and shows it in a warning box.
 */
#include "estimation/ModelMeanStatus.h"

#include "common/AppServices.h"

std::string ModelMeanStatusText(int status)
{
    switch (status) {
    case ModelMeanGammaOverflow: return "ガンマ関数において平均値が上限を超えました";
    case ModelMeanPastBound: return "平均値が上限を超えました";
    case ModelMeanNegativeSigma: return "負のシグマ値を検出しました";
    case ModelMedianPastBound: return "中央値が上限を超えました";
    case ModelMeanOddIntervals: return "シンプソン近似の区間分割数が奇数になっています";
    case ModelMeanRangeReversed: return "範囲指定が逆転しています";
    case ModelMeanNegativeLower: return "下限値が０を下回っています";
    default: return std::string();
    }
}

void ShowModelMeanStatus(int status)
{
    // The status is not tested here, so callers should pass only failures: ModelMeanOk would give
    // an empty text.
    ShowWarning(ModelMeanStatusText(status));
}
