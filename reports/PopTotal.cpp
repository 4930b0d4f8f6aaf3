/*
 * Scales a representative value per unit up to the whole population and writes the total with its
 * deviation and interval. CalcPopTotal gathers the inputs, directly from the data set and estimate
 * in mode 1 and from the dialog otherwise, and both ways end in WritePopTotal.
 */
#include "reports/PopTotal.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/FigureCells.h"
#include "reports/Fundamental.h"
#include "reports/PopCentralValueSettings.h"
#include "reports/ReportCells.h"

#include <algorithm>

void WritePopTotal(const CBXRCalc &dataSet, CBXROutput &output, const PopTotalInputs &in)
{
    const double v = in.wtpValue;
    const double s = in.standardDeviation;
    // A deviation of 0 stands for none: its cell stays empty, and the flag is handed on to the
    // result rows.
    const bool deviation = s != 0.0;
    const int decimals = std::max(CountDecimals(v, -1), CountDecimals(s, -1));
    // The dialog's largest size, 999999999999999, is below 2^53, so the conversion is exact.
    const double size = static_cast<double>(in.populationSize);
    // A size of 1000000 with value 3500 and deviation 200 gives a total of 3500000000 and a
    // deviation of 200000000; both scale by the same factor.
    const double total = size * v;
    const double totalDeviation = size * s;
    const double z = ConfidenceQuantile(in.confidenceIndex);

    AddHeading(output, 1, "母集団集計値の算出");
    AddTextCell(output, 1, 3, "集計に用いる値：");
    output.AddBorder(5, 2, 4, 1);
    AddTextCell(output, 2, 5, "母集団の大きさ");
    AddTextCell(output, 5, 5, FormatNumber(size, 0) + GetPopulationUnitName(dataSet), AlignRight);
    AddTextCell(output, 2, 6, "支払意思額代表値");
    AddNumberTextCell(output, 5, 6, v);
    AddTextCell(output, 2, 7, "支払意思額代表値の標準偏差");
    if (deviation)
        AddNumberTextCell(output, 5, 7, s);
    output.AddBorder(8, 2, 4, 1);
    AddTextCell(output, 1, 10, "母集団集計値：");

    // The first result shares its row with the border above the block, as every block here.
    WriteAggregateRows(
        output, 12, total, totalDeviation, deviation, z, decimals,
        {"支払意思額母集団集計値の標準偏差", "支払意思額母集団集計値",
         "括弧内は近似的な" + ConfidenceLevelText(in.confidenceIndex) + "％信頼区間。",
         "通常、支払意思額母集団集計値の有効数字は上位２ないし３桁程度です。"});
}

void CalcPopTotal(CBXRCalc &dataSet, CBXROutput &output, int mode, const double *estimate)
{
    output.SetTitle("母集団集計値の算出");
    PopTotalInputs inputs;
    // No dialog is shown here, so the confidence index keeps its default, as do value and
    // deviation without an estimate.
    if (mode == 1) {
        inputs.populationSize = dataSet.GetPopulationSize();
        if (estimate != nullptr) {
            inputs.wtpValue = estimate[0];
            // -1 marks a missing deviation and must become 0, or it would be scaled as a real one.
            inputs.standardDeviation = estimate[1] == -1.0 ? 0.0 : estimate[1];
        }
    } else {
        PopCentralValueSettings settings(&dataSet, mode, estimate);
        if (dialogService().runDialog(PopCentralValueSettings::TemplateId, settings, {}) != IDOK)
            return;
        inputs.confidenceIndex = settings.confidenceIndex;
        inputs.populationSize = settings.populationSize;
        inputs.wtpValue = settings.wtpValue;
        inputs.standardDeviation = settings.standardDeviation;
    }
    const CWaitCursor wait;
    WritePopTotal(dataSet, output, inputs);
}
