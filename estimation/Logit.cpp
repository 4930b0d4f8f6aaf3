/*
 * Fits a logit model to dichotomous-choice data and reports it. EstimateLogit drives the path:
 * collect the usable records into LogitData, standardise the flagged arrays, spread them into the
 * library's matrix, call the kernel and, on success, write the report. The steps rely on the entry
 * order set while collecting: responses, then terms, then a possible second bid. Names, initial
 * values and matrix columns follow the same term order, so a change to one has to be made in all.
 * A double-bounded record becomes two matrix rows, one per question.
 */
#include "estimation/Logit.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "estimation/ChosenVariableLimit.h"
#include "estimation/DichotomousRecords.h"
#include "estimation/FitStatusMessages.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LibraryGateway.h"
#include "estimation/LogitCommonPair.h"
#include "estimation/LogitReport.h"
#include "estimation/LogitSettings.h"
#include "estimation/RegressionVariables.h"
#include "estimation/RunnerConvention.h"
#include "output/LibraryNameBlock.h"
#include "res/StringTable.h"

#include <memory>

namespace {

constexpr const char ProgressFileName[] = "logit.txt";

void addEntry(LogitData &data, int attribute, int flag)
{
    data.attributes.push_back(attribute);
    data.flags.push_back(flag);
}

int flagAt(const std::vector<int> &flags, std::size_t i)
{
    return i < flags.size() ? flags[i] : 0;
}

// For double-bounded data with two A terms, one B term and one pair, the responses are entries 0
// and 1, the A terms 2 and 3, the B term 4 and the pair 5 and 6. If one of these terms is the
// first bid, the second bid follows as entry 7. That makes four terms, since a pair counts once.
void collectRecords(const CBXRCalc &calc, const LogitSettings &settings, LogitData &data)
{
    data.doubleBounded = calc.GetWtpType() == CBXRCalc::WtpDouble;
    data.firstBid = calc.FindWtpAnswerAttribute(1);
    addEntry(data, calc.FindWtpResponseAttribute(1), 0);
    if (data.doubleBounded)
        addEntry(data, calc.FindWtpResponseAttribute(2), 0);
    for (std::size_t j = 0; j < settings.termA.size(); ++j)
        addEntry(data, settings.termA[j], flagAt(settings.termAFlags, j));
    for (std::size_t j = 0; j < settings.termB.size(); ++j)
        addEntry(data, settings.termB[j], flagAt(settings.termBFlags, j));
    // A pair is stored packed and takes two neighbouring entries with one shared flag; termValue
    // depends on this when it reads the second side at the entry after the first.
    for (std::size_t j = 0; j < settings.commonPairs.size(); ++j) {
        const LogitCommonPair pair = LogitCommonPair::Unpack(settings.commonPairs[j]);
        addEntry(data, pair.termA, flagAt(settings.commonFlags, j));
        addEntry(data, pair.termB, flagAt(settings.commonFlags, j));
    }
    data.termACount = static_cast<int>(settings.termA.size());
    data.termBCount = static_cast<int>(settings.termB.size());
    data.pairCount = static_cast<int>(settings.commonPairs.size());

    // The bid entries of the terms; with double-bounded data the second bid joins them, so that
    // every record collected has a second bid to stand in the second row.
    std::vector<std::size_t> bidEntries;
    for (std::size_t e = static_cast<std::size_t>(data.firstTermEntry()); e < data.attributes.size();
         ++e) {
        if (data.attributes[e] == data.firstBid)
            bidEntries.push_back(e);
    }
    if (data.doubleBounded && !bidEntries.empty()) {
        data.secondBidEntry = static_cast<int>(data.attributes.size());
        bidEntries.push_back(data.attributes.size());
        addEntry(data, calc.FindWtpAnswerAttribute(2), 0);
    }
    calc.CollectValidRecords(data.attributes, data.values, false);
    // bidEntries are positions in values, so this has to follow the collecting, and a record count
    // taken before it could be too high.
    DropRecordsWithoutBid(data.values, bidEntries);
}

// The flagged arrays, and the second bids when a flagged appearance of the first bid needs them,
// each with its own mean and divisor-n deviation.
bool standardize(const CBXRCalc &calc, LogitData &data)
{
    if (!StandardizeChosenVariables(calc, data.attributes, data.flags, data.values))
        return false;
    if (data.secondBidEntry < 0)
        return true;
    bool needed = false;
    for (std::size_t e = 0; e < data.attributes.size(); ++e)
        needed = needed || (data.attributes[e] == data.firstBid && data.flags[e] != 0);
    if (!needed)
        return true;
    // A copy is standardised because the raw second bids must stay in values: one fit can hold
    // both flagged and unflagged appearances of the bid.
    const auto entry = static_cast<std::size_t>(data.secondBidEntry);
    std::vector<std::vector<double>> second{data.values[entry]};
    if (!StandardizeChosenVariables(calc, {data.attributes[entry]}, {1}, second))
        return false;
    data.standardizedSecondBids = std::move(second.front());
    return true;
}

// The parameters in the fit's order; the first bid is named "提示額".
std::vector<std::string> parameterNames(const CBXRCalc &calc, const LogitData &data,
                                        bool constant)
{
    const auto nameOf = [&](int entry) -> std::string {
        const int attribute = data.attributes[static_cast<std::size_t>(entry)];
        return attribute == data.firstBid ? std::string("提示額")
                                          : calc.GetAttribute(attribute)->GetName();
    };
    std::vector<std::string> names;
    for (int t = 0; t < data.terms(); ++t) {
        const int e = data.termEntry(t);
        names.push_back(data.isPair(t) ? nameOf(e) + "・" + nameOf(e + 1) : nameOf(e));
    }
    if (constant)
        names.emplace_back("定数項");
    return names;
}

// The constant has cell 1, ahead of the terms, whereas parameterNames lists it last; without a
// constant the cell stays 0.0. Terms start at cell 2. A pair's number is t less the A and B terms:
// with two A terms and one B term, t = 3 is pair 0.
void fillInitialValues(const LogitSettings &settings, const LogitData &data, bool constant,
                       std::vector<double> &initial)
{
    initial[0] = 0.0;
    initial[1] = constant ? settings.constantInitialValue : 0.0;
    for (int t = 0; t < data.terms(); ++t) {
        const std::size_t cell = static_cast<std::size_t>(2 + t);
        if (data.isPair(t)) {
            const auto p = static_cast<std::size_t>(t - data.termACount - data.termBCount);
            initial[cell] = settings.GetPairInitialValue(settings.commonPairs[p]);
        } else {
            initial[cell] = settings.GetAttributeInitialValue(
                data.attributes[static_cast<std::size_t>(data.termEntry(t))]);
        }
    }
}

} // namespace

// In a record's second row the first bid gives way to the second, standardised if that appearance
// is flagged. The exchange is made separately for the two sides of a pair, whose value is side A
// minus side B: unstandardised bids of 500 and 1000 against a constant 200 give 300 in the first
// row and 800 in the second.
double LogitData::termValue(int t, int i, bool secondRow) const
{
    const auto side = [&](int entry) {
        const auto e = static_cast<std::size_t>(entry);
        const auto r = static_cast<std::size_t>(i);
        if (secondRow && secondBidEntry >= 0 && attributes[e] == firstBid) {
            if (flags[e] != 0 && !standardizedSecondBids.empty())
                return standardizedSecondBids[r];
            return values[static_cast<std::size_t>(secondBidEntry)][r];
        }
        return values[e][r];
    };
    const int e = termEntry(t);
    return isPair(t) ? side(e) - side(e + 1) : side(e);
}

// Matrix rows count from 1 and a record's rows are adjacent: with double-bounded data, i = 2 fills
// rows 5 and 6. Column 1 is the row number, column 2 the answer (1 accept, 2 refuse, 0 neither),
// and the terms start at column 3.
void FillLogitDataMatrix(const CBXRCalc &calc, const LogitData &data, LibraryDataMatrix &matrix)
{
    const int n = data.records();
    const int rowsPerRecord = data.doubleBounded ? 2 : 1;
    matrix.data()[0] = rowsPerRecord * n;
    for (int i = 0; i < n; ++i) {
        for (int stage = 1; stage <= rowsPerRecord; ++stage) {
            const int r = rowsPerRecord * i + stage;
            // Stages 1 and 2 read entries 0 and 1, which works because collectRecords adds the
            // responses before any term.
            const double response = data.values[static_cast<std::size_t>(stage - 1)][
                static_cast<std::size_t>(i)];
            matrix.at(1, r) = r;
            matrix.at(2, r) = calc.IsAcceptResponse(response, stage)   ? 1.0
                              : calc.IsRefuseResponse(response, stage) ? 2.0
                                                                       : 0.0;
            for (int t = 0; t < data.terms(); ++t)
                matrix.at(3 + t, r) = data.termValue(t, i, stage == 2);
        }
    }
}

bool ShowKernelError(int status)
{
    if (status == 0)
        return true;
    ShowMaximumLikelihoodStatus(status);
    return false;
}

// Failure has two sources: the library call itself, which ends the function at once, and the fit
// status in cell 0 of results, which is read only after the call went through.
bool CallLogitKernel(const std::vector<std::string> &names, const LibraryDataMatrix &matrix,
                     const std::vector<double> &initial, const std::vector<double> &options,
                     std::vector<double> &results)
{
    if (!CallLogitLibrary(ProgressFileName, MakeLibraryNameBuffer(names), matrix.data(),
                          initial.data(), options.data(), results.data()))
        return false;
    return ShowKernelError(static_cast<int>(results[0]));
}

bool EstimateLogit(const CBXRCalc &calc, const LogitSettings &settings, CBXROutput &output)
{
    if (!IsDichotomousChoice(calc)) {
        ShowWarning(IdsNoUsableData);
        return false;
    }
    // The terms fill columns 3 to 2 + V of the 27.
    if (!settings.CheckTermLimit())
        return false;
    LogitData data;
    collectRecords(calc, settings, data);
    // The number of records is known only after collecting, so this limit cannot be tested
    // together with the term limit above.
    if (data.doubleBounded && !CheckDoubleBoundedRecordLimit(data.records()))
        return false;
    if (!standardize(calc, data))
        return false;

    // About 4.5 MB: on the heap, freed on every way out.
    const auto matrix = std::make_unique<LibraryDataMatrix>();
    FillLogitDataMatrix(calc, data, *matrix);
    const bool constant = settings.constantFlag != 0;
    const int p = data.terms() + (constant ? 1 : 0);
    std::vector<double> initial(41, 0.0), options(41, 0.0), results(201, 0.0);
    fillInitialValues(settings, data, constant, initial);
    // The parameter count includes the constant, so four terms with a constant give 5, and cell 4
    // has to agree with it.
    options[0] = p;
    options[1] = 1.0;
    options[2] = settings.iterationLimit;
    options[3] = 0.0;
    options[4] = constant ? 1.0 : 0.0;
    options[5] = calc.GetRhoMin();
    options[6] = calc.GetDinvLim();
    options[7] = 0.0;
    options[8] = 2.0;
    // The report comes after this check, so a failed fit writes no result cells here.
    if (!CallLogitKernel(parameterNames(calc, data, constant), *matrix, initial, options,
                         results))
        return false;
    WriteLogitReport(calc, output, settings, data, initial, results);
    return true;
}

void CalcLogit(CBXRCalc &calc, CBXROutput &output)
{
    LogitSettings settings(&calc, &output);
    RunnerSteps steps;
    steps.title = "ロジットモデル";
    // The handler estimates from the record it is handed, not from the local settings; a record of
    // another type gives false without an estimation.
    steps.onOk = [&calc, &output](DialogRecord &record) {
        const auto *edited = dynamic_cast<const LogitSettings *>(&record);
        return edited != nullptr && EstimateLogit(calc, *edited, output);
    };
    RunAnalysis(calc, output, 0, LogitSettings::TemplateId, settings, steps);
}
