/*
 * Turns text case files into data sets and estimation settings, and compares result sheets with
 * golden texts. The files are UTF-8 while the data set and the sheet use code page 932, so names
 * are converted on reading and the sheet is converted back before the comparison. Beyond the
 * stored cases it builds random but repeatable data sets, which pass through the same case
 * structure. It can also set up a library folder in which the mean libraries are replaced by a
 * fake and the fit libraries stay real.
 */
#include "tests/estimation/DichotomousCases.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "dataset/WtpSingle.h"
#include "estimation/LibraryGateway.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/LogitCommonPair.h"
#include "estimation/LogitSettings.h"
#include "estimation/WeibullEstimationParams.h"
#include "estimation/WeibullSettings.h"
#include "platform/core/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <stdlib.h>

namespace {

// NA stands for a missing value and becomes NaN, which buildDataSet leaves out. Anything else must
// be a number to its last character: for 12x the expectation fails, although 12 is still returned.
double toNumber(const std::string &token)
{
    if (token == "NA")
        return std::numeric_limits<double>::quiet_NaN();
    double v = 0.0;
    const auto r = std::from_chars(token.data(), token.data() + token.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == token.data() + token.size()) << token;
    return v;
}

// Empty parts are dropped, so several separators in a row count as one. An empty value therefore
// cannot be written as such, and the case reader takes a lone - for it.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

std::string cp932(const std::string &utf8)
{
    std::string out;
    EXPECT_TRUE(utf8ToCp932(utf8, out)) << utf8;
    return out;
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

// The number token after the address of a sheet line ("  R3C4 <token> ..."), with its span.
bool numberToken(const std::string &line, std::size_t &begin, std::size_t &end)
{
    // For "  R3C4 12.5 x" the address starts at 2 and the token at 7, and `end` is 11, one past
    // the token.
    const std::size_t address = line.find_first_not_of(' ');
    if (address == std::string::npos)
        return false;
    begin = line.find(' ', address);
    if (begin == std::string::npos)
        return false;
    ++begin;
    end = line.find(' ', begin);
    if (end == std::string::npos)
        end = line.size();
    return true;
}

// Whether one sheet line matches one golden line.
bool matches(const std::string &actual, const std::string &golden, std::string &why)
{
    // Only a golden number marked with ~ is compared by value; other golden lines have to be equal
    // character for character.
    std::size_t gb = 0, ge = 0;
    if (!numberToken(golden, gb, ge) || golden[gb] != '~')
        return actual == golden;
    std::size_t ab = 0, ae = 0;
    if (!numberToken(actual, ab, ae))
        return false;
    // Address, spacing and the text after the number must still agree exactly; the tolerance
    // covers the number alone.
    if (actual.substr(0, ab) != golden.substr(0, gb) || actual.substr(ae) != golden.substr(ge)) {
        why = "format differs";
        return false;
    }
    // In ~12.5|1e-6 the part before the bar is the expected value and the part after it a relative
    // tolerance, so the sheet may differ from 12.5 by 1.25e-5.
    const std::string token = golden.substr(gb + 1, ge - gb - 1);
    const std::size_t bar = token.find('|');
    const double expected = toNumber(token.substr(0, bar));
    const double tolerance = toNumber(token.substr(bar + 1));
    const double value = toNumber(actual.substr(ab, ae - ab));
    // The lower bound keeps the division below defined when 0 is expected. The allowed difference
    // is then tolerance x 1e-300, so in effect a golden 0 demands 0.
    const double scale = std::max(std::fabs(expected), 1e-300);
    if (std::fabs(value - expected) <= tolerance * scale)
        return true;
    std::ostringstream s;
    s.precision(17);
    s << "relative difference " << std::fabs(value - expected) / scale;
    why = s.str();
    return false;
}

} // namespace

// Takes the first value of the setting. An absent key and one written as - both give the fallback,
// since the reader stores an empty list for the latter.
double DichotomousCase::number(const std::string &key, double fallback) const
{
    const auto it = settings.find(key);
    return it == settings.end() || it->second.empty() ? fallback : toNumber(it->second.front());
}

std::vector<int> DichotomousCase::ints(const std::string &key) const
{
    std::vector<int> out;
    for (double v : numbers(key))
        out.push_back(static_cast<int>(v));
    return out;
}

std::vector<double> DichotomousCase::numbers(const std::string &key) const
{
    std::vector<double> out;
    const auto it = settings.find(key);
    if (it != settings.end())
        for (const auto &t : it->second)
            out.push_back(toNumber(t));
    return out;
}

std::string dichotomousCaseFolder()
{
    return std::string(BXR_TEST_DATA_DIR) + "/estimation/dichotomous";
}

std::string readTextFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> dichotomousCaseNames()
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dichotomousCaseFolder()))
        if (entry.path().extension() == ".case")
            names.push_back(entry.path().stem().string());
    // The directory is listed in no fixed order; sorting keeps the cases in the same order on
    // every run.
    std::sort(names.begin(), names.end());
    return names;
}

DichotomousCase readDichotomousCase(const std::string &name)
{
    DichotomousCase c;
    c.name = name;
    const std::vector<std::string> text
        = lines(readTextFile(dichotomousCaseFolder() + "/" + name + ".case"));
    // Each line is a key and its values, separated by spaces, so names cannot contain spaces.
    // Lines that start with none of the keys below are passed over.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::vector<std::string> t = split(text[i], ' ');
        if (t.empty())
            continue;
        const std::string &key = t[0];
        const std::vector<std::string> rest(t.begin() + 1, t.end());
        if (key == "model") {
            c.model = rest.at(0);
        } else if (key == "flag") {
            c.flag = static_cast<int>(toNumber(rest.at(0)));
        } else if (key == "format") {
            c.format = static_cast<int>(toNumber(rest.at(0)));
        } else if (key == "unit") {
            c.unit = rest.at(0) == "-" ? std::string() : cp932(rest.at(0));
        } else if (key == "bids" || key == "accepted" || key == "refused") {
            auto &list = key == "bids" ? c.bids : key == "accepted" ? c.accepted : c.refused;
            for (const auto &v : rest)
                list.push_back(toNumber(v));
        } else if (key == "attribute") {
            c.attributes.emplace_back(cp932(rest.at(0)),
                                      rest.at(1) == "-" ? std::string() : cp932(rest.at(1)));
        } else if (key == "set") {
            // `set explanatory 0 2` stores 0 and 2 as texts, because some settings, such as pairs,
            // are not plain numbers. A repeated name replaces the earlier values.
            std::vector<std::string> values(rest.begin() + 1, rest.end());
            if (values.size() == 1 && values[0] == "-")
                values.clear();
            c.settings[rest.at(0)] = values;
        } else if (key == "records") {
            const auto count = static_cast<std::size_t>(toNumber(rest.at(0)));
            // The rows advance the outer loop's own index, or they would be read as keys
            // afterwards. With the key at index 10 and a count of 3 they are 11 to 13, and the
            // outer loop goes on at 14.
            for (std::size_t r = 0; r < count && i + 1 < text.size(); ++r) {
                std::vector<double> record;
                for (const auto &v : split(text[++i], ' '))
                    record.push_back(toNumber(v));
                c.records.push_back(record);
            }
        }
    }
    return c;
}

// SetWtpType has to come before the casts, which are unchecked and rely on GetWtp() returning the
// class for that format. Formats other than WtpDouble take the single-bounded path with the first
// bids alone.
void buildDataSet(const DichotomousCase &c, CBXRCalc &calc)
{
    calc.NewDataSet();
    calc.SetWtpType(c.format);
    if (c.format == CBXRCalc::WtpDouble)
        static_cast<CWtpDouble &>(*calc.GetWtp()).SetBids(c.bids, c.accepted, c.refused);
    else
        static_cast<CWtpSingle &>(*calc.GetWtp()).SetBids(c.bids);
    calc.SetWtpUnit(c.unit);
    calc.RebuildWtpAnswerAttributes();
    // These go behind the attributes that already exist, so a record lists its bids and answers
    // first and then these values, and column a of a record is attribute a.
    for (const auto &[name, unit] : c.attributes)
        calc.InsertAttribute(calc.GetAttributeCount(), name, unit, CPersonalAttribute::Quantity,
                             0);
    calc.SetRecordCount(static_cast<int>(c.records.size()));
    for (std::size_t r = 0; r < c.records.size(); ++r)
        for (std::size_t a = 0; a < c.records[r].size(); ++a)
            if (!std::isnan(c.records[r][a]))
                calc.SetInputValue(static_cast<int>(a), static_cast<int>(r), c.records[r][a]);
}

// A setting the case leaves out takes the default argument of number() and not the record's own
// default, because the fields below are assigned either way. The same goes for weibullParams.
LogisticEstimationParams logisticParams(const DichotomousCase &c)
{
    LogisticEstimationParams p;
    p.constantInitialValue = c.number("constinit");
    p.bidInitialValue = c.number("bidinit");
    p.bidScale = c.number("scale");
    p.iterationLimit = static_cast<int>(c.number("iterations"));
    p.lowerCut = c.number("lower");
    p.upperCut = c.number("upper");
    p.simpsonIntervals = static_cast<int>(c.number("intervals"));
    p.singleBoundedFlag = static_cast<int>(c.number("single"));
    p.logFlag = static_cast<int>(c.number("log"));
    p.constantFlag = static_cast<int>(c.number("constant"));
    p.explanatoryAttributes = c.ints("explanatory");
    p.explanatoryInitialValues = c.numbers("inits");
    p.standardizeFlags = c.ints("standardize");
    return p;
}

WeibullEstimationParams weibullParams(const DichotomousCase &c)
{
    WeibullEstimationParams p;
    p.lowerCut = c.number("lower");
    p.upperCut = c.number("upper");
    p.sigmaInitialValue = c.number("sigma");
    p.constantInitialValue = c.number("constinit");
    p.simpsonIntervals = static_cast<int>(c.number("intervals"));
    p.technique = static_cast<int>(c.number("technique"));
    p.iterationLimit = static_cast<int>(c.number("iterations"));
    p.sigmaSquaredFlag = static_cast<int>(c.number("squared"));
    return p;
}

void fillWeibullSettings(const DichotomousCase &c, WeibullSettings &s)
{
    s.technique = static_cast<int>(c.number("technique"));
    s.constantInitialValue = c.number("constinit");
    s.sigmaInitialValue = c.number("sigma");
    s.iterationLimit = static_cast<int>(c.number("iterations"));
    s.sigmaSquaredFlag = static_cast<int>(c.number("squared"));
    s.constantFlag = static_cast<int>(c.number("constant"));
    s.chosenAttributes = c.ints("explanatory");
    s.entryFlags = c.ints("standardize");
    const std::vector<double> inits = c.numbers("inits");
    // Pairs the two lists by position and stops at the shorter: explanatory 4 6 with inits 0.5
    // sets an initial value for attribute 4 alone.
    for (std::size_t j = 0; j < s.chosenAttributes.size() && j < inits.size(); ++j)
        s.attributeInitialValues[s.chosenAttributes[j]] = inits[j];
}

void fillLogitSettings(const DichotomousCase &c, LogitSettings &s)
{
    s.termA = c.ints("termA");
    s.termAFlags = c.ints("termAFlags");
    s.termB = c.ints("termB");
    s.termBFlags = c.ints("termBFlags");
    s.commonFlags = c.ints("pairFlags");
    s.constantFlag = static_cast<int>(c.number("constant"));
    s.constantInitialValue = c.number("constinit");
    s.iterationLimit = static_cast<int>(c.number("iterations"));
    // A pair is written with a colon, so 3:5 becomes LogitCommonPair{3, 5} in packed form. The
    // list of pairs and the keys of their initial values both use this form and can be matched.
    const auto pairOf = [](const std::string &text) {
        const std::size_t colon = text.find(':');
        return LogitCommonPair{static_cast<int>(toNumber(text.substr(0, colon))),
                               static_cast<int>(toNumber(text.substr(colon + 1)))}
            .Pack();
    };
    if (const auto it = c.settings.find("pairs"); it != c.settings.end())
        for (const auto &p : it->second)
            s.commonPairs.push_back(pairOf(p));
    if (const auto it = c.settings.find("attrinit"); it != c.settings.end())
        for (const auto &p : it->second) {
            // An entry 4=0.25 lets attribute 4 start at 0.25.
            const std::size_t eq = p.find('=');
            s.attributeInitialValues[static_cast<int>(toNumber(p.substr(0, eq)))]
                = toNumber(p.substr(eq + 1));
        }
    if (const auto it = c.settings.find("pairinit"); it != c.settings.end())
        for (const auto &p : it->second) {
            const std::size_t eq = p.find('=');
            s.pairInitialValues[pairOf(p.substr(0, eq))] = toNumber(p.substr(eq + 1));
        }
}

std::string compareWithGolden(const std::string &sheet, const std::string &golden)
{
    const std::vector<std::string> actual = lines(cp932ToUtf8Lossy(sheet));
    const std::vector<std::string> expected = lines(golden);
    std::ostringstream out;
    int shown = 0;
    const std::size_t n = std::max(actual.size(), expected.size());
    for (std::size_t i = 0; i < n && shown < 8; ++i) {
        const std::string a = i < actual.size() ? actual[i] : "<none>";
        const std::string e = i < expected.size() ? expected[i] : "<none>";
        std::string why;
        if (i < actual.size() && i < expected.size() && matches(a, e, why))
            continue;
        out << "line " << i + 1 << (why.empty() ? "" : " (" + why + ")") << "\n  sheet:  " << a
            << "\n  golden: " << e << "\n";
        ++shown;
    }
    return out.str();
}

void buildSyntheticDataSet(CBXRCalc &calc, int format, int records, int attributes,
                           unsigned seed)
{
    std::uint64_t state = 0x9E3779B97F4A7C15ull ^ seed;
    const auto uniform = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the upper 53 bits, as many as a double holds, and divides by 2 to the 53rd. The
        // added 0.5 keeps the result above 0, where the logarithm in `normal` would be infinite.
        return (static_cast<double>(state >> 11) + 0.5) * (1.0 / 9007199254740992.0);
    };
    // Box-Muller transform: two uniform numbers give one standard normal one.
    const auto normal = [&uniform] {
        return std::sqrt(-2.0 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
    };
    DichotomousCase c;
    c.format = format;
    c.bids = {1000, 2000, 3000, 4000};
    c.accepted = {2000, 4000, 6000, 8000};
    c.refused = {500, 1000, 1500, 2000};
    for (int a = 0; a < attributes; ++a)
        c.attributes.emplace_back("x" + std::to_string(a + 1), std::string());
    for (int r = 0; r < records; ++r) {
        std::vector<double> xs;
        double shift = 0.0;
        for (int a = 0; a < attributes; ++a) {
            xs.push_back(std::round(normal() * 1000.0) / 1000.0);
            // The weights run -100, 0, 100 and repeat, so x2, x5 and so on have no influence.
            // Values 1.5, 0.7 and -0.2 shift the WTP by -150 + 0 - 20 = -170.
            shift += 100.0 * ((a % 3) - 1) * xs.back();
        }
        const double u = uniform();
        // Inverse of the logistic distribution with centre 2500 + shift and scale 900; u = 0.5
        // gives log 1 = 0 and so the centre itself.
        const double wtp = 2500.0 + shift + 900.0 * std::log(u / (1.0 - u));
        // A draw of 0.6 gives 2.4 and so index 2, the bid 3000. The remainder keeps the index
        // inside the four bids should the product come to 4.
        const auto bidIndex = static_cast<std::size_t>(uniform() * 4.0) % 4;
        const double first = c.bids[bidIndex];
        // Answers are 1 for yes and 2 for no. In the double-bounded format a WTP of 2700 accepts a
        // first bid of 2000, meets 4000 next and refuses it: 2000, 1, 4000, 2.
        std::vector<double> record{first, wtp > first ? 1.0 : 2.0};
        if (format == CBXRCalc::WtpDouble) {
            const double second = wtp > first ? c.accepted[bidIndex] : c.refused[bidIndex];
            record.push_back(second);
            record.push_back(wtp > second ? 1.0 : 2.0);
        }
        record.insert(record.end(), xs.begin(), xs.end());
        c.records.push_back(record);
    }
    buildDataSet(c, calc);
}

FakeMeanLibraries::FakeMeanLibraries(const std::string &folder, int status)
{
    namespace fs = std::filesystem;
    // Read before m_scope is created with the new folder, because the links have to lead to the
    // real program folder.
    const fs::path program = LibraryFolder();
    fs::create_directories(folder);
    for (const char *fit : {"BxrLogit", "BxrWeibull1", "BxrWeibull2"})
        fs::create_symlink(program / (std::string(fit) + ".so"),
                           fs::path(folder) / (std::string(fit) + ".so"));
    // Both names lead to the same fake library. create_symlink throws when the link exists, so
    // each instance needs a folder without these links.
    for (const char *mean : {"BxrLogisticWtp", "BxrWeibullWtp"})
        fs::create_symlink(program / "FakeMeanLibrary.so",
                           fs::path(folder) / (std::string(mean) + ".so"));
    ::setenv("BXR_FAKE_MEAN_STATUS", std::to_string(status).c_str(), 1);
    m_scope = std::make_unique<ScopedLibraryFolder>(folder);
}

// The body runs before the members are destroyed, so the environment variable goes first and
// m_scope after it.
FakeMeanLibraries::~FakeMeanLibraries()
{
    ::unsetenv("BXR_FAKE_MEAN_STATUS");
}
