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

// The OK handler of a comparison dialog on its record type: the dialog's own check (the text of
// its refusal, empty to go on), shown in a box that keeps the dialog open, then the test under
// the wait cursor; the dialog closes when the test returns true.
template <typename Record>
DialogOkHandler testOnOk(std::string (*check)(const Record &), bool (*test)(Record &))
{
    return [check, test](DialogRecord &record) {
        auto *edited = dynamic_cast<Record *>(&record);
        if (edited == nullptr)
            return false;
        const std::string refusal = check(*edited);
        if (!refusal.empty()) {
            ShowPlainMessage(refusal);
            return false;
        }
        const CWaitCursor wait;
        return test(*edited);
    };
}

std::string checkFiles(const CompareDatasetSettings &s)
{
    return s.HasAllEntries() ? std::string() : AllEntries;
}

bool testFiles(CompareDatasetSettings &s)
{
    return s.test == CompareDatasetSettings::Test::MeanDifference ? RunMeanDifferenceTest(s)
                                                                  : RunMannWhitneyTest(s);
}

std::string checkLikelihoods(const CompareLikelihoodSettings &s)
{
    return s.CheckEntries();
}

// The figures' tests close their dialog whatever they wrote.
bool testLikelihoods(CompareLikelihoodSettings &s)
{
    RunLikelihoodRatioTest(s);
    return true;
}

std::string checkTurnbullMeans(const CompareWtpTurnbullSettings &s)
{
    return s.HasAllEntries() ? std::string() : AllEntries;
}

bool testTurnbullMeans(CompareWtpTurnbullSettings &s)
{
    RunTurnbullMeanComparison(s);
    return true;
}

bool compareFiles(CBXRCalc &dataSet, CBXROutput &output, CBXROutput *checkOutput, int kind)
{
    CompareDatasetSettings settings(&dataSet, &output, checkOutput,
                                    kind == 0 ? CompareDatasetSettings::Test::MeanDifference
                                              : CompareDatasetSettings::Test::MannWhitney);
    const int result = dialogService().runDialog(CompareDatasetSettings::TemplateId, settings,
                                                 testOnOk(checkFiles, testFiles));
    // Only a dialog that ended with OK hands its record back, the input-error flag with it.
    if (result == IDOK && settings.HasInputError()) {
        ShowWarning("データセットの入力内容に不備があります\n"
                    "本体で該当するデータセットを開いてデータセットの検査を実行し、\n"
                    "データの修正を行ってください。");
        return false;
    }
    return true;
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
    case 2: {
        CompareLikelihoodSettings settings(&dataSet, &output);
        dialogService().runDialog(CompareLikelihoodSettings::TemplateId, settings,
                                  testOnOk(checkLikelihoods, testLikelihoods));
        return true;
    }
    default: {
        CompareWtpTurnbullSettings settings(&dataSet, &output);
        dialogService().runDialog(CompareWtpTurnbullSettings::TemplateId, settings,
                                  testOnOk(checkTurnbullMeans, testTurnbullMeans));
        return true;
    }
    }
}
