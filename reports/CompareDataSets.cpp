#include "reports/CompareDataSets.h"

#include "common/AppServices.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/CompareLikelihoodSettings.h"
#include "reports/CompareWtpTurnbullSettings.h"
#include "reports/LikelihoodRatioTest.h"
#include "reports/MannWhitneyTest.h"
#include "reports/MeanDifferenceTest.h"
#include "reports/TurnbullMeanComparison.h"

namespace {

const char *const Titles[4] = {
    "データセットの比較-平均値の差の検定",
    "データセットの比較-マン・ウィトニーのU検定",
    "データセットの比較-尤度比検定",
    "データセットの比較-二肢選択式(ターンブル法)の支払意思額平均値の比較",
};

const char *const AllEntries = "すべての項目を入力してください。";

bool compareFiles(CBXRCalc &dataSet, CBXROutput &output, CBXROutput *checkOutput, int kind)
{
    CompareDatasetSettings settings(&dataSet, &output, checkOutput,
                                    kind == 0 ? CompareDatasetSettings::Test::MeanDifference
                                              : CompareDatasetSettings::Test::MannWhitney);
    const DialogOkHandler runTest = [](DialogRecord &record) {
        auto *edited = dynamic_cast<CompareDatasetSettings *>(&record);
        if (edited == nullptr)
            return false;
        if (!edited->HasAllEntries()) {
            ShowPlainMessage(AllEntries);
            return false;
        }
        const CWaitCursor wait;
        return edited->test == CompareDatasetSettings::Test::MeanDifference
                   ? RunMeanDifferenceTest(*edited)
                   : RunMannWhitneyTest(*edited);
    };
    const int result = dialogService().runDialog(CompareDatasetSettings::TemplateId, settings,
                                                 runTest);
    // Only a dialog that ended with OK hands its record back, the input-error flag with it.
    if (result == IDOK && settings.HasInputError()) {
        ShowWarning("データセットの入力内容に不備があります\n"
                    "本体で該当するデータセットを開いてデータセットの検査を実行し、\n"
                    "データの修正を行ってください。");
        return false;
    }
    return true;
}

void compareLikelihoods(CBXRCalc &dataSet, CBXROutput &output)
{
    CompareLikelihoodSettings settings(&dataSet, &output);
    const DialogOkHandler runTest = [](DialogRecord &record) {
        auto *edited = dynamic_cast<CompareLikelihoodSettings *>(&record);
        if (edited == nullptr)
            return false;
        const std::string refusal = edited->CheckEntries();
        if (!refusal.empty()) {
            ShowPlainMessage(refusal);
            return false;
        }
        const CWaitCursor wait;
        RunLikelihoodRatioTest(*edited);
        return true;
    };
    dialogService().runDialog(CompareLikelihoodSettings::TemplateId, settings, runTest);
}

void compareTurnbullMeans(CBXRCalc &dataSet, CBXROutput &output)
{
    CompareWtpTurnbullSettings settings(&dataSet, &output);
    const DialogOkHandler runTest = [](DialogRecord &record) {
        auto *edited = dynamic_cast<CompareWtpTurnbullSettings *>(&record);
        if (edited == nullptr)
            return false;
        if (!edited->HasAllEntries()) {
            ShowPlainMessage(AllEntries);
            return false;
        }
        const CWaitCursor wait;
        RunTurnbullMeanComparison(*edited);
        return true;
    };
    dialogService().runDialog(CompareWtpTurnbullSettings::TemplateId, settings, runTest);
}

} // namespace

bool CompareDataSets(CBXRCalc &dataSet, CBXROutput &output, CBXROutput *checkOutput, int kind)
{
    if (kind < 0 || kind > 3)
        return true;
    output.SetTitle(Titles[kind]);
    switch (kind) {
    case 0:
    case 1:
        return compareFiles(dataSet, output, checkOutput, kind);
    case 2:
        compareLikelihoods(dataSet, output);
        return true;
    default:
        compareTurnbullMeans(dataSet, output);
        return true;
    }
}
