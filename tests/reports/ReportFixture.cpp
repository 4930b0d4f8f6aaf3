/*
 * Turns a tab-separated text file into data sets and report runs, runs a report with its dialog
 * answered from the run's settings, and compares a sheet text with an expected one. The
 * constructor only splits and stores the lines; build later replays the lines of one data set in
 * file order on a new CBXRCalc, so a line may depend on those before it. execute scripts the
 * report's dialog first and then calls the report, which triggers the callback that fills the
 * dialog's record. readGoldenSections and compareSheets work on plain text and need no fixture
 * object. Bad input mostly shows as non-fatal gtest failures, so the code after them still runs.
 */
#include "tests/reports/ReportFixture.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "output/BXROutput.h"
#include "platform/core/Cp932.h"
#include "reports/Average.h"
#include "reports/AveSelectAttributeSettings.h"
#include "reports/CalcCorrelationSettings.h"
#include "reports/Correlation.h"
#include "reports/CrossTabulation.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "reports/DoCrossTabulationSettings.h"
#include "reports/Frequency.h"
#include "reports/Fundamental.h"
#include "reports/MakeFrequencySettings.h"
#include "tests/support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Keeps empty pieces: "a,,b" gives "a", "" and "b". Even an empty text gives one empty piece, so
// callers may read the first element without a check.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// A text with no code page 932 form is a non-fatal failure that names it; the caller then goes on
// with whatever out holds.
std::string cp932(const std::string &utf8)
{
    std::string out;
    EXPECT_TRUE(utf8ToCp932(utf8, out)) << utf8;
    return out;
}

// from_chars ignores the locale, and the check on result.ptr demands that the whole text was read:
// "12x" is a failure although 12 was parsed. An empty text is a failure too and returns 0.
double number(const std::string &text)
{
    if (text == "nan")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf")
        return std::numeric_limits<double>::infinity();
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// The early return is needed because split gives one empty piece for an empty list, which number
// would report as a failure.
std::vector<double> numbers(const std::string &list)
{
    std::vector<double> out;
    if (list.empty())
        return out;
    for (const std::string &item : split(list, ','))
        out.push_back(number(item));
    return out;
}

// Takes year, month and day in that order, so "2024-02-01" becomes (2024, 2, 1). The word
// "invalid" gives a date in the Invalid state instead.
OleDate date(const std::string &text)
{
    if (text == "invalid")
        return OleDate(OleDate::Invalid, 0.0);
    const std::vector<std::string> ymd = split(text, '-');
    return OleDate::fromDateTime(static_cast<int>(number(ymd[0])), static_cast<int>(number(ymd[1])),
                                 static_cast<int>(number(ymd[2])));
}

// Expects the name in code page 932. An unknown name is a non-fatal failure, and the negative
// index is still returned to the caller.
int attributeIndex(const CBXRCalc &dataSet, const std::string &name)
{
    const int index = dataSet.FindAttributeIndex(name);
    EXPECT_GE(index, 0) << cp932ToUtf8Lossy(name);
    return index;
}

std::vector<int> attributeIndexes(const CBXRCalc &dataSet, const std::string &names)
{
    std::vector<int> out;
    for (const std::string &name : split(names, ','))
        out.push_back(attributeIndex(dataSet, name));
    return out;
}

// exclude=<attribute>:list=..|lower=..|lowerkind=..|upper=..|upperkind=..
void applyExclusions(const ReportRun &run, const CBXRCalc &dataSet,
                     std::vector<ExcludeCondition> &conditions)
{
    // One setting holds the conditions of one attribute. "Q1:list=1,3|lower=10|lowerkind=0" is cut
    // at the first colon and then at each bar, so the commas of the list stay together in
    // listText. Fields that are not named keep their present value.
    for (const std::string &spec : run.all("exclude")) {
        const size_t colon = spec.find(':');
        const int attribute = attributeIndex(dataSet, spec.substr(0, colon));
        // at() turns the -1 of an unknown attribute into an out_of_range exception, as the cast
        // makes it a huge index.
        ExcludeCondition &c = conditions.at(static_cast<size_t>(attribute));
        for (const std::string &field : split(spec.substr(colon + 1), '|')) {
            const size_t eq = field.find('=');
            const std::string key = field.substr(0, eq);
            const std::string value = field.substr(eq + 1);
            if (key == "list")
                c.listText = value;
            else if (key == "lower")
                c.lowerText = value;
            else if (key == "upper")
                c.upperText = value;
            else if (key == "lowerkind")
                c.lowerKind = static_cast<int>(number(value));
            else if (key == "upperkind")
                c.upperKind = static_cast<int>(number(value));
            else
                ADD_FAILURE() << "exclusion field " << key;
        }
    }
}

// default (no classes: the dialog's OK makes them), equal:n,u,l, codes:a,b/c, ranges:l,u,lk,uk/..
void applyClasses(CDivision &division, const std::string &spec)
{
    if (spec == "default")
        return;
    const size_t colon = spec.find(':');
    const std::string kind = spec.substr(0, colon);
    const std::string body = spec.substr(colon + 1);
    if (kind == "equal") {
        // The three numbers are passed on in the order written, so "equal:5,1,0" calls
        // MakeEqualWidthClasses(5, 1, 0), and the call must return 1.
        const std::vector<double> p = numbers(body);
        EXPECT_EQ(division.MakeEqualWidthClasses(static_cast<int>(p[0]), static_cast<int>(p[1]),
                                                 static_cast<int>(p[2])),
                  1);
        return;
    }
    // Slashes separate classes and commas the numbers within one: "codes:1,2/3" makes two classes,
    // the first with codes 1 and 2, the second with code 3. The class count is set before the
    // slots are filled by index.
    const std::vector<std::string> classes = split(body, '/');
    division.SetClassCount(static_cast<int>(classes.size()));
    for (size_t i = 0; i < classes.size(); ++i) {
        const std::vector<double> p = numbers(classes[i]);
        std::unique_ptr<CDivisionObj> c;
        if (kind == "codes") {
            auto codes = std::make_unique<CDivisionCode>();
            for (const double code : p)
                codes->AddCode(code);
            c = std::move(codes);
        } else {
            // Each kind other than codes is built as a range, so a misspelt kind is reported here
            // and still read as four numbers. With fewer than four, at() throws.
            EXPECT_EQ(kind, "ranges");
            c = std::make_unique<CDivisionValue>(p.at(0), p.at(1), static_cast<int>(p.at(2)),
                                                 static_cast<int>(p.at(3)));
        }
        // The label must be made before the move, which leaves c null.
        c->MakeLabel(division.GetAttribute());
        division.SetClassAt(static_cast<int>(i), std::move(c));
    }
}

// Applies one stored line, f[0] being its key. Several keys rely on earlier lines: "item" extends
// the attribute added last, "class" the statistic added last, and "values" needs the record count
// and the attribute to exist.
void applyLine(CBXRCalc &calc, const std::vector<std::string> &f)
{
    const std::string &key = f[0];
    // Text fields left off the end of a line read as empty. Numeric fields go through f.at
    // instead, so a missing one throws.
    auto at = [&f](size_t i) { return i < f.size() ? cp932(f[i]) : std::string(); };
    if (key == "survey") {
        calc.SetSurveyName(at(1));
        calc.SetSurveyOrganisation(at(2));
    } else if (key == "period") {
        calc.SetSurveyPeriod(date(f.at(1)), date(f.at(2)));
    } else if (key == "form") {
        calc.SetSurveyMethod(at(1));
        calc.SetPaymentVehicle(at(2));
    } else if (key == "payment") {
        calc.SetPaymentFields(static_cast<int>(number(f.at(1))), static_cast<int>(number(f.at(2))),
                              static_cast<int>(number(f.at(3))), at(4));
        calc.SetNoPaymentPeriod(static_cast<int>(number(f.at(5))));
    } else if (key == "population") {
        calc.SetPopulationArea(at(1));
        calc.SetPopulationSizeValue(number(f.at(2)));
        calc.SetPopulationUnit(static_cast<int>(number(f.at(3))));
        calc.SetPopulationDate(date(f.at(4)));
        calc.SetPopulationMemo(at(5));
    } else if (key == "sampling") {
        calc.SetSamplingMethod(at(1));
        calc.SetSamplingFrame(at(2));
        calc.SetSamplingMemo(at(3));
    } else if (key == "counts") {
        calc.SetRequiredResponsesValue(number(f.at(1)));
        calc.SetExpectedResponseRate(number(f.at(2)));
        calc.SetDrawnCountValue(number(f.at(3)));
        calc.SetCollectedCountValue(number(f.at(4)));
    } else if (key == "wtp") {
        CWtpBase &wtp = *calc.GetWtp();
        wtp.SetUnit(at(1));
        // Fields 2 and 3 hold the two note codes; "-" leaves a code as it is.
        for (int i = 0; i < 2; ++i) {
            if (f.at(2 + i) != "-")
                wtp.SetNoteCodeAt(i, number(f.at(2 + i)));
        }
        // Runs after the unit and the codes are set, so that the rebuild sees the new values; the
        // "bids" and "second" branches keep the same order.
        calc.RebuildWtpAnswerAttributes();
    } else if (key == "bids") {
        // The cast to a reference throws std::bad_cast when the type chosen by the data set's
        // header line is not a CWtpCard.
        dynamic_cast<CWtpCard &>(*calc.GetWtp()).SetBids(numbers(f.at(1)));
        calc.RebuildWtpAnswerAttributes();
    } else if (key == "second") {
        auto &wtp = dynamic_cast<CWtpDouble &>(*calc.GetWtp());
        // The first bids were set by an earlier line and are handed back unchanged. Passing them
        // as a separate vector keeps the argument independent of the lists that SetBids replaces.
        wtp.SetBids(std::vector<double>(wtp.GetAmounts()), numbers(f.at(1)), numbers(f.at(2)));
        for (int i = 0; i < 2; ++i) {
            if (f.at(3 + i) != "-")
                wtp.SetSecondNoteCodeAt(i, number(f.at(3 + i)));
        }
        calc.RebuildWtpAnswerAttributes();
    } else if (key == "records") {
        calc.SetRecordCount(static_cast<int>(number(f.at(1))));
    } else if (key == "attribute") {
        // Inserting at the current count appends, which is what lets the following "item" lines
        // find the attribute at count - 1. Fields 2 and 3 swap places in the call.
        calc.InsertAttribute(calc.GetAttributeCount(), at(1), at(3),
                             static_cast<int>(number(f.at(2))), 0);
    } else if (key == "item") {
        // The file order differs from the argument order here: field 4 is the third argument and
        // field 3 the fourth.
        calc.GetAttribute(calc.GetAttributeCount() - 1)
            ->AddItem(at(1), number(f.at(2)), static_cast<int>(number(f.at(4))), number(f.at(3)));
    } else if (key == "values") {
        CPersonalAttribute &a = *calc.GetAttribute(attributeIndex(calc, at(1)));
        // One value per record, separated by single spaces, since two in a row would give an empty
        // piece. "-" leaves that record's value untouched. A wrong number of values is a failure,
        // and the loop then stops at the shorter of the two.
        const std::vector<std::string> values = split(f.at(2), ' ');
        EXPECT_EQ(static_cast<int>(values.size()), a.GetRecordCount()) << f.at(1);
        for (size_t i = 0; i < values.size() && static_cast<int>(i) < a.GetRecordCount(); ++i) {
            if (values[i] != "-")
                a.SetInputValue(static_cast<int>(i), number(values[i]));
        }
    } else if (key == "statistic") {
        calc.AddPopulation(at(1), at(2), at(3), at(4));
    } else if (key == "class") {
        calc.GetPopulation(calc.GetPopulationCount() - 1)->AddClass(at(1), number(f.at(2)));
    } else {
        ADD_FAILURE() << "unknown fixture line " << key;
    }
}

} // namespace

// The first setting with the key wins. A missing key and an empty value both return an empty
// string, so callers can't tell them apart.
std::string ReportRun::get(const std::string &key) const
{
    for (const auto &[k, v] : settings) {
        if (k == key)
            return v;
    }
    return std::string();
}

// Keeps file order and repeated keys, which "exclude" and "class" use to give one setting per
// attribute.
std::vector<std::string> ReportRun::all(const std::string &key) const
{
    std::vector<std::string> out;
    for (const auto &[k, v] : settings) {
        if (k == key)
            out.push_back(v);
    }
    return out;
}

ReportFixture::ReportFixture(const std::string &path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f = split(line, '\t');
        if (f[0] == "dataset") {
            current = f.at(1);
            // The header line itself becomes entry 0, because build reads the type from it. These
            // lines stay in UTF-8 until applyLine converts their texts, while run settings are
            // converted at once below.
            m_dataSets[current].push_back(f);
        } else if (f[0] == "end") {
            // Without a current data set, a stray data line after this one is reported instead of
            // joining the previous set.
            current.clear();
        } else if (f[0] == "run") {
            // Fields 1 to 3 name the golden section, the report and the data set; the rest are
            // settings.
            ReportRun run{f.at(1), f.at(2), f.at(3), {}};
            for (size_t i = 4; i < f.size(); ++i) {
                // Only the first equals sign separates key and value, so "exclude=Q1:lower=10"
                // gives the key "exclude" and the value "Q1:lower=10".
                const size_t eq = f[i].find('=');
                run.settings.emplace_back(f[i].substr(0, eq), cp932(f[i].substr(eq + 1)));
            }
            m_runs.push_back(run);
        } else if (!current.empty()) {
            m_dataSets[current].push_back(f);
        } else {
            ADD_FAILURE() << "fixture line outside a data set: " << line;
        }
    }
}

ReportFixture::~ReportFixture() = default;

// Never returns null: an unknown name is a failure and yields a CBXRCalc on which nothing has been
// called.
std::unique_ptr<CBXRCalc> ReportFixture::build(const std::string &name) const
{
    auto calc = std::make_unique<CBXRCalc>();
    const auto found = m_dataSets.find(name);
    EXPECT_NE(found, m_dataSets.end()) << name;
    if (found == m_dataSets.end())
        return calc;
    // Field 2 of the header line is the type. A negative one means that Reset is called after
    // NewDataSet and no type is set.
    const int type = static_cast<int>(number(found->second.front().at(2)));
    calc->NewDataSet();
    if (type < 0)
        calc->Reset();
    else
        calc->SetWtpType(type);
    // Starts at 1 because entry 0 is the header line, which applyLine would report as unknown.
    for (size_t i = 1; i < found->second.size(); ++i)
        applyLine(*calc, found->second[i]);
    return calc;
}

void ReportFixture::execute(const ReportRun &run, CBXRCalc &dataSet, CBXROutput &output) const
{
    // A run without a mode counts as mode 0; passing the empty string to number would be a
    // failure. For "basic", "means" and "frequency", mode 1 scripts no dialog.
    const int mode = static_cast<int>(number(run.get("mode").empty() ? "0" : run.get("mode")));
    ScriptedDialogService dialogs;
    if (run.report == "basic") {
        if (mode != 1)
            dialogs.pressOk(IddFundamentalConfirm);
        CalcFundamental(dataSet, output, mode);
    } else if (run.report == "means") {
        if (mode != 1)
            dialogs.pressOk(IddAveSelectAttribute, [&](DialogRecord &record) {
                auto *s = recordAs<AveSelectAttributeSettings>(record);
                // A failed ASSERT leaves only this callback, not execute, so the report still goes
                // on with the record as it stands. The callbacks may capture by reference because
                // the report runs before execute returns.
                ASSERT_NE(s, nullptr);
                s->chosenAttributes = attributeIndexes(dataSet, run.get("choose"));
                applyExclusions(run, dataSet, *s->conditions);
            });
        CalcAverage(dataSet, output, mode);
    } else if (run.report == "correlation") {
        dialogs.pressOk(IddCalcCorrelation, [&](DialogRecord &record) {
            auto *s = recordAs<CalcCorrelationSettings>(record);
            ASSERT_NE(s, nullptr);
            s->firstAttribute = attributeIndex(dataSet, run.get("first"));
            s->secondAttribute = attributeIndex(dataSet, run.get("second"));
            applyExclusions(run, dataSet, *s->conditions);
        });
        CalcCorrelation(dataSet, output);
    } else if (run.report == "frequency") {
        if (mode != 1)
            dialogs.pressOk(IddMakeFrequency, [&](DialogRecord &record) {
                auto *s = recordAs<MakeFrequencySettings>(record);
                ASSERT_NE(s, nullptr);
                for (const int a : attributeIndexes(dataSet, run.get("choose"))) {
                    // Choosing an attribute takes both steps: OnAttributeAdded creates the
                    // division that the class settings below look up. A class setting for an
                    // attribute outside "choose" makes divisions.at throw.
                    s->chosenAttributes.push_back(a);
                    s->OnAttributeAdded(a);
                }
                for (const std::string &spec : run.all("class")) {
                    // Cut at the first colon only: "Q1:codes:1/2" gives the attribute "Q1" and the
                    // spec "codes:1/2", which applyClasses cuts again.
                    const size_t colon = spec.find(':');
                    applyClasses(s->divisions.at(attributeIndex(dataSet, spec.substr(0, colon))),
                                 spec.substr(colon + 1));
                }
            });
        CalcFrequency(dataSet, output, mode);
    } else if (run.report == "crosstab") {
        dialogs.pressOk(IddDoCrossTabulation, [&](DialogRecord &record) {
            auto *s = recordAs<DoCrossTabulationSettings>(record);
            ASSERT_NE(s, nullptr);
            s->firstAttribute = attributeIndex(dataSet, run.get("first"));
            // The second argument is the slot, 0 for rows and 1 for columns. Each slot must get
            // its division here before applyClasses dereferences it below.
            s->OnAttributeAdded(s->firstAttribute, 0);
            s->secondAttribute = attributeIndex(dataSet, run.get("second"));
            s->OnAttributeAdded(s->secondAttribute, 1);
            applyClasses(*s->divisions[0], run.get("rows"));
            applyClasses(*s->divisions[1], run.get("columns"));
            s->significanceIndex = static_cast<int>(number(run.get("level")));
            s->testFlag = static_cast<int>(number(run.get("test")));
        });
        CalcCrossTabulation(dataSet, output);
    } else if (run.report == "independence") {
        // This report uses neither the data set nor a dialog; its numbers come straight from the
        // settings. The level is an index, so "1" means 0.05.
        static const double levels[] = {0.01, 0.05, 0.1};
        int row = 1;
        WriteIndependenceResult(output, row, levels[static_cast<int>(number(run.get("level")))],
                                number(run.get("statistic")),
                                static_cast<int>(number(run.get("df"))), number(run.get("p")),
                                run.get("low") == "1");
    } else {
        ADD_FAILURE() << "unknown report " << run.report;
    }
}

// Binary mode keeps the bytes as they are in the file. Lines before the first header are dropped,
// and each line kept ends in a newline, even if the last one in the file has none.
std::map<std::string, std::string> readGoldenSections(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::map<std::string, std::string> sections;
    std::string line;
    std::string *current = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("== ", 0) == 0) {
            // operator[] creates the section even if no text follows. The pointer stays valid
            // while more sections are added, since std::map does not move its elements.
            current = &sections[line.substr(3)];
            continue;
        }
        if (current != nullptr)
            *current += line + "\n";
    }
    return sections;
}

namespace {

// One cell line: "  R<r>C<c> <content> <attributes...>", content a quoted text, "empty" or a
// number; returns false for another line.
struct CellLine
{
    std::string address;
    bool isNumber = false;
    double value = 0.0;
    std::string content; // text or "empty", or the number's shown text
    // Tells that content came from a shown part and not from the number's own token.
    bool hasShown = false;
    std::string rest; // the format attributes
};

// Splits "  R3C2 2.33 top=1" into the address "R3C2", the value 2.33 and the rest " top=1",
// leading space included.
bool parseCellLine(const std::string &line, CellLine &cell)
{
    if (line.rfind("  R", 0) != 0)
        return false;
    const size_t space = line.find(' ', 2);
    cell.address = line.substr(2, space - 2);
    std::string tail = line.substr(space + 1);
    if (!tail.empty() && tail[0] == '"') {
        // A text ends at the first quote followed by a space, or at the end of the line if there
        // is none. Should the text itself contain such a pair it is cut early, which does no harm
        // to the comparison: content and rest together still cover the whole tail.
        const size_t close = tail.find("\" ", 1) == std::string::npos && tail.back() == '"'
                                 ? tail.size() - 1
                                 : tail.find("\" ", 1);
        cell.content = tail.substr(0, close + 1);
        cell.rest = tail.substr(close + 1);
        return true;
    }
    const size_t end = tail.find(' ');
    const std::string token = tail.substr(0, end);
    cell.rest = end == std::string::npos ? std::string() : tail.substr(end);
    if (token == "empty") {
        cell.content = token;
        return true;
    }
    cell.isNumber = true;
    cell.value = number(token);
    cell.content = token;
    // The mark is eight characters long, hence the offsets of 8. From " shown=\"2.3\" top=1" the
    // content becomes 2.3 and the rest " top=1", so that rest holds formats only.
    const size_t shown = cell.rest.find(" shown=\"");
    if (shown != std::string::npos) {
        const size_t close = cell.rest.find('"', shown + 8);
        cell.content = cell.rest.substr(shown + 8, close - shown - 8);
        cell.hasShown = true;
        cell.rest.erase(shown, close + 1 - shown);
    }
    return true;
}

// The test for equality comes first because the difference of two equal infinities is NaN. The
// tolerance is relative, so a zero matches only another zero, and NaN matches nothing.
bool sameNumber(double a, double b)
{
    if (a == b)
        return true;
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

std::string compareSheets(const std::string &expected, const std::string &actual)
{
    const std::vector<std::string> e = split(expected, '\n');
    const std::vector<std::string> a = split(actual, '\n');
    // Runs to the end of the longer sheet. "<end>" stands for a missing line and is no cell line,
    // so surplus lines count as a difference.
    for (size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const std::string el = i < e.size() ? e[i] : "<end>";
        const std::string al = i < a.size() ? a[i] : "<end>";
        if (el == al)
            continue;
        CellLine ec;
        CellLine ac;
        // Reached only for lines that differ as text; a line that is not a cell, such as a sheet
        // header, therefore fails at once. If either number has a shown part the contents must
        // match: shown "2.30" against a plain 2.3 is a difference even though the values agree.
        const bool same
            = parseCellLine(el, ec) && parseCellLine(al, ac) && ec.address == ac.address
              && ec.isNumber == ac.isNumber && ec.rest == ac.rest
              && (ec.isNumber ? sameNumber(ec.value, ac.value)
                                    && ((!ec.hasShown && !ac.hasShown) || ec.content == ac.content)
                              : ec.content == ac.content);
        if (!same)
            return "line " + std::to_string(i + 1) + ":\n  expected " + cp932ToUtf8Lossy(el)
                   + "\n  actual   " + cp932ToUtf8Lossy(al);
    }
    return std::string();
}
