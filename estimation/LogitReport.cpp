/*
 * Lays out the result sheet of a fitted logit model from top to bottom, with one running row
 * passed by reference through the section writers. WriteLogitReport writes the title, hands the
 * row to WriteLogitVariableStats, which ends by calling WriteLogitCorrelations, and then goes on
 * with the initial values, the model summary and the coefficients. Each section is placed relative
 * to where the one before stopped, so a changed advance shifts everything below it. The terms keep
 * one order throughout, A variables, B variables, pairs and then the constant, and the cell
 * arithmetic on the initial and results arrays relies on it.
 */
#include "estimation/LogitReport.h"

#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "estimation/ExplanatoryStatistics.h"
#include "estimation/Logit.h"
#include "estimation/LogitSettings.h"
#include "output/BXROutput.h"

namespace {

constexpr const char ScientificFormat[] = "0.00E+00";
constexpr const char FixedFormat[] = "0.00";

// In double-bounded data the term carries the first bid in one observation and the second bid in
// the other, so a common label replaces the attribute's own name, also where the bid is one side
// of a pair.
std::string entryName(const CBXRCalc &calc, const LogitData &data, int entry)
{
    const int attribute = data.attributes[static_cast<std::size_t>(entry)];
    if (data.doubleBounded && attribute == data.firstBid)
        return "提示額";
    return calc.GetAttribute(attribute)->GetName();
}

std::string termName(const CBXRCalc &calc, const LogitData &data, int t)
{
    const int e = data.termEntry(t);
    if (!data.isPair(t))
        return entryName(calc, data, e);
    // The two sides of a pair are neighbouring entries: single-bounded data with two A variables
    // and one B variable have their first pair at entries 4 and 5.
    return entryName(calc, data, e) + "\t" + entryName(calc, data, e + 1);
}

// The group table of `count` entries starting at `first`, `step` entries apart.
void entryGroup(const CBXRCalc &calc, CBXROutput &output, int &row, const LogitData &data,
                int first, int count, int step)
{
    std::vector<std::string> names;
    std::vector<const std::vector<double> *> values;
    std::vector<int> flags;
    for (int j = 0; j < count; ++j) {
        const auto e = static_cast<std::size_t>(first + j * step);
        names.push_back(entryName(calc, data, static_cast<int>(e)));
        // Only the address is kept, so the arrays in data must stay in place until the table is
        // written.
        values.push_back(&data.values[e]);
        flags.push_back(data.flags[e]);
    }
    WriteLogitTermGroupStats(output, row, names, values, flags);
}

} // namespace

// The table has seven rows, the names on top and the figures below, so the closing border at row +
// 7 is on the first row past it, where row is left. An array without a matching flag counts as not
// standardised.
void WriteLogitTermGroupStats(CBXROutput &output, int &row, const std::vector<std::string> &names,
                              const std::vector<const std::vector<double> *> &values,
                              const std::vector<int> &flags)
{
    const int m = static_cast<int>(names.size());
    CBXROutputTable *table = output.AddTable(2, row, m + 1, 7);
    SetVariableFigureLabels(*table);
    for (int d = 0; d < m; ++d) {
        const auto i = static_cast<std::size_t>(d);
        table->SetText(d + 1, 0, names[i], 1, 11, true);
        SetVariableFigures(*table, d + 1, *values[i], i < flags.size() && flags[i] != 0);
    }
    output.AddBorder(row, 2, m + 1, 1);
    output.AddBorder(row + 1, 2, m + 1, 0);
    output.AddBorder(row + 7, 2, m + 1, 1);
    row += 7;
}

// Headings are written even for empty groups, so the advance depends on which groups have
// variables. Entered at row 3, the correlations start at row 11 when all three groups are empty
// and at row 42 when all three are filled.
void WriteLogitVariableStats(const CBXRCalc &calc, CBXROutput &output, const LogitData &data,
                             int &row)
{
    const int first = data.firstTermEntry();
    AddOutputText(output, 1, row, "説明変数に関する基本統計：");
    AddOutputText(output, 2, row + 2, "効用項Ａ変数：");
    row += 3;
    if (data.termACount > 0)
        entryGroup(calc, output, row, data, first, data.termACount, 1);
    AddOutputText(output, 2, row + 1, "効用項Ｂ変数：");
    row += 2;
    if (data.termBCount > 0)
        entryGroup(calc, output, row, data, first + data.termACount, data.termBCount, 1);
    AddOutputText(output, 2, row + 1, "効用項ＡＢ変数：");
    row += 2;
    if (data.pairCount > 0) {
        const int ab = data.termACount + data.termBCount;
        // Column 3 + k is where the tables below put pair k, because their column 2 holds the
        // labels; the joined name thus stands above both of its sides.
        for (int k = 0; k < data.pairCount; ++k)
            AddOutputText(output, 3 + k, row, termName(calc, data, ab + k));
        ++row;
        // A and B sides alternate from here, so step 2 collects one side, and starting one entry
        // later collects the other.
        const int firstPair = first + ab;
        entryGroup(calc, output, row, data, firstPair, data.pairCount, 2);
        ++row;
        entryGroup(calc, output, row, data, firstPair + 1, data.pairCount, 2);
        ++row;
    }
    ++row;
    WriteLogitCorrelations(calc, output, data, row);
}

void WriteLogitCorrelations(const CBXRCalc &calc, CBXROutput &output, const LogitData &data,
                            int &row)
{
    const int v = data.terms();
    const int n = data.records();
    std::vector<std::vector<double>> terms(static_cast<std::size_t>(v));
    // Takes the first row of each record only, so for double-bounded data the correlations rest on
    // the first bids and the second bids play no part.
    for (int t = 0; t < v; ++t)
        for (int i = 0; i < n; ++i)
            terms[static_cast<std::size_t>(t)].push_back(data.termValue(t, i, false));

    AddOutputText(output, 1, row, "説明変数の標本相関係数：");
    row += 2;
    CBXROutputTable *table = output.AddTable(2, row, v + 1, v + 1);
    for (int l = 0; l < v; ++l) {
        table->SetText(l + 1, 0, termName(calc, data, l), 1, 11, true);
        table->SetText(0, l + 1, termName(calc, data, l), 0, 11, true);
        for (int o = 0; o < v; ++o) {
            double r = 0.0;
            // When no coefficient can be obtained, the cell gets no number instead of a misleading
            // 0.00.
            if (CBXRCalc::CalcCorrelation(terms[static_cast<std::size_t>(l)],
                                          terms[static_cast<std::size_t>(o)], r))
                SetTableDouble(*table, o + 1, l + 1, r, FixedFormat);
        }
    }
    output.AddBorder(row, 2, v + 1, 1);
    output.AddBorder(row + 1, 2, v + 1, 0);
    output.AddBorder(row + v + 1, 2, v + 1, 1);
    row += v + 1;
}

void WriteLogitReport(const CBXRCalc &calc, CBXROutput &output, const LogitSettings &settings,
                      const LogitData &data, const std::vector<double> &initial,
                      const std::vector<double> &results)
{
    const bool constant = settings.constantFlag != 0;
    const int v = data.terms();
    // The constant, when fitted, is parameter v, after all terms; p is also the stride between the
    // result blocks read below.
    const int p = v + (constant ? 1 : 0);
    const auto nameOf = [&](int k) {
        return k < v ? termName(calc, data, k) : std::string("定数項");
    };
    const auto cell = [&results](int c) { return results[static_cast<std::size_t>(c)]; };

    AddOutputText(output, 1, 1, "** ロジットモデル **", 0, 12);
    int row = 3;
    WriteLogitVariableStats(calc, output, data, row);

    AddOutputText(output, 1, row + 2, "初期値：");
    row += 4;
    output.AddBorder(row, 2, 2, 1);
    output.AddBorder(row + 1, 2, 2, 0);
    AddOutputText(output, 2, row, "係数名", 1);
    AddOutputText(output, 3, row, "初期値", 1);
    ++row;
    for (int k = 0; k < p; ++k) {
        AddOutputText(output, 2, row, nameOf(k));
        // Term k starts at cell 2 + k of the initial array, while the constant's value is taken
        // from the settings.
        AddOutputDouble(output, 3, row++,
                        k < v ? initial[static_cast<std::size_t>(2 + k)]
                              : settings.constantInitialValue,
                        ScientificFormat);
    }
    output.AddBorder(row, 2, 2, 1);

    AddOutputText(output, 1, row + 2, "モデル推定結果：");
    row += 4;
    output.AddBorder(row, 2, 3, 1);
    const auto modelRow = [&](const char *label, double value) {
        AddOutputText(output, 2, row, label);
        AddOutputDouble(output, 4, row++, value, FixedFormat);
    };
    AddOutputText(output, 2, row, "全数");
    AddOutputInt(output, 4, row++, calc.GetRecordCount());
    AddOutputText(output, 2, row, "集計対象数");
    // Counts observations, not respondents: 60 usable double-bounded records show as 120, while
    // the line above counts the whole data set.
    AddOutputInt(output, 4, row++, data.doubleBounded ? 2 * data.records() : data.records());
    modelRow("被説明変数の計算時尺度", 1.0);
    modelRow("最終的な対数尤度", cell(3));
    modelRow("ＡＩＣ", cell(4));
    if (!data.doubleBounded) {
        modelRow("的中率", cell(5));
        modelRow("尤度比", cell(6));
        modelRow("尤度比(自由度修正)", cell(7));
    }
    output.AddBorder(row, 2, 3, 1);
    ++row;
    if (data.doubleBounded)
        AddOutputText(output, 2, row++,
                      "二段階二肢選択式のため集計対象数が標本サイズの２倍となっています。");

    AddOutputText(output, 1, row + 1, "係数推定結果：");
    row += 3;
    output.AddBorder(row, 2, 4, 1);
    AddOutputText(output, 2, row, "係数名", 1);
    AddOutputText(output, 3, row, "係数", 1);
    AddOutputText(output, 4, row, "漸近ｔ値", 1);
    AddOutputText(output, 5, row, "ｐ値", 1);
    ++row;
    output.AddBorder(row, 2, 4, 0);
    // Three blocks of p cells follow each other from cell 8: coefficients, t values, p values.
    // With three terms and a constant, p is 4 and they start at cells 8, 12 and 16.
    for (int k = 0; k < p; ++k) {
        AddOutputText(output, 2, row, nameOf(k));
        AddOutputDouble(output, 3, row, cell(8 + k), ScientificFormat);
        AddOutputDouble(output, 4, row, cell(8 + p + k), ScientificFormat);
        AddOutputDouble(output, 5, row++, cell(8 + 2 * p + k), FixedFormat);
    }
    output.AddBorder(row, 2, 4, 1);
    row += 2;
    AddOutputText(output, 2, row++, "注意：この推定法では、初期値によって誤った答えがでることがあります。");
    AddOutputText(output, 2, row++, "　　　　初期値を変えて答えが変わらないことを確認してください。");
    // Judged by records, not observations, so 60 double-bounded records still get the note
    // although 120 is shown above.
    if (data.records() <= 99)
        AddOutputText(output, 2, row,
                      "注意：標本サイズが小さいため、係数の値や有意さに関する結果は精度が低いです。");
}
