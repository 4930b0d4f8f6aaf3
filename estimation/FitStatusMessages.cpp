#include "estimation/FitStatusMessages.h"

#include "common/AppServices.h"

std::string MaximumLikelihoodStatusText(int status)
{
    switch (status) {
    case 10:
        return "途中経過ファイルの作成に失敗しました";
    case 20:
        return "ANADIF もしくは ll1 における数値に問題が発生しました";
    case 21:
        return "繰り返し計算の試行回数が上限に達しました";
    case 22:
        return "推定途中で計算不能になりました。初期値を変更してやり直してください";
    case 23:
        return "逆行列の生成に失敗しました";
    case 24:
        return "分散に負の要素を検出しました";
    case 25:
        return "標本サイズがパラメータ値より小さいです";
    default:
        return std::string();
    }
}

void ShowMaximumLikelihoodStatus(int status)
{
    ShowWarning(MaximumLikelihoodStatusText(status));
}
