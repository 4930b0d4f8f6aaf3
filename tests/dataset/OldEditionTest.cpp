#include "tests/dataset/DataSetFileFixture.h"

#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"

#include <vector>

namespace {

// Replaces a fixed-width header field with a right-aligned number, as the earlier edition wrote.
std::string withField(std::string bytes, std::size_t offset, const std::string &text)
{
    std::string field(10, ' ');
    field.replace(10 - text.size(), text.size(), text);
    bytes.replace(offset, 10, field);
    return bytes;
}

} // namespace

TEST_F(DataSetFileTest, EarlierEditionConvertsAndSavesAsExpected)
{
    const char *const cases[] = {"card", "double", "free", "single"};
    for (const char *name : cases) {
        SCOPED_TRACE(name);
        const std::string old = fixture(std::string("old-") + name + ".bxr");
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(old), 0) << calc.GetLoadFailure();
        EXPECT_EQ(calc.GetFilePath(), old);
        EXPECT_EQ(calc.IsWtpTypeChangeFree(), 0);
        EXPECT_FALSE(calc.IsModified());
        const std::string out = temp(std::string(name) + ".bxr");
        ASSERT_EQ(calc.Save(out), 0);
        EXPECT_EQ(readBytes(out), readBytes(fixture(std::string("old-") + name + "-converted.bxr")));
    }
}

TEST_F(DataSetFileTest, EarlierEditionFieldsAsConverted)
{
    CBXRCalc calc;
    ASSERT_EQ(calc.Load(fixture("old-double.bxr")), 0) << calc.GetLoadFailure();
    ASSERT_EQ(calc.GetWtpType(), 3);
    const auto &twice = dynamic_cast<const CWtpDouble &>(*calc.GetWtp());
    // Slot 5 blank: -1; slot 7 blank ends the list although slots 8 and 9 hold bids.
    EXPECT_EQ(twice.GetAmounts(), (std::vector<double>{500.0, 1000.0}));
    EXPECT_EQ(twice.GetSecondBidsIfAccepted(), (std::vector<double>{1000.0, -1.0}));
    EXPECT_EQ(twice.GetSecondBidsIfRefused(), (std::vector<double>{250.0, 500.0}));
    EXPECT_EQ(twice.GetSecondNoteCode1(), 77.0);
    EXPECT_FALSE(twice.HasSecondNoteCode2());
    OleDate from, to;
    calc.GetSurveyPeriod(from, to);
    EXPECT_EQ(from, OleDate::fromDateTime(2025, 6, 30, 12, 34, 56));
    EXPECT_EQ(calc.GetExpectedResponseRate(), 100.0);
    // The response attribute moved to the head keeps the codes the user gave its items.
    EXPECT_EQ(calc.GetAttribute(1)->GetItemCode(0), 5.0);
    EXPECT_EQ(calc.GetAttribute(1)->GetItemCode(1), 6.0);
    // The missing second response attribute is inserted with empty values.
    double v;
    EXPECT_FALSE(calc.GetAttribute(3)->GetInputValue(0, v));
    // A user attribute of kind code 7 is a quantity; "abc" as a value is a set 0.
    const CPersonalAttribute &income = *calc.GetAttribute(4);
    EXPECT_EQ(income.GetName(), "収入");
    EXPECT_EQ(income.GetKind(), 2);
    EXPECT_TRUE(income.GetInputValue(1, v));
    EXPECT_EQ(v, 0.0);

    ASSERT_EQ(calc.Load(fixture("old-card.bxr")), 0) << calc.GetLoadFailure();
    EXPECT_EQ(dynamic_cast<const CWtpCard &>(*calc.GetWtp()).GetAmounts(),
              (std::vector<double>{100.0, 500.0, 1000.0}));
    EXPECT_EQ(calc.GetAttribute(0)->GetName(), "支払意思額回答");
    EXPECT_EQ(calc.GetAttribute(1)->GetName(), "職業");
    EXPECT_EQ(calc.GetPopulationUnit(), 1);
    ASSERT_EQ(calc.GetPopulationCount(), 1);
    EXPECT_EQ(calc.GetPopulation(0)->GetClassCount(), 2);
}

TEST_F(DataSetFileTest, EarlierEditionPaymentCodes)
{
    struct Case {
        const char *code;
        int method, years, months, noPeriod;
    };
    // The card fixture: 10 years of a yearly payment, 0 years and 0 months of a monthly one.
    const Case cases[] = {
        {"215", 1, 10, 0, 1}, {"205", 1, 10, 0, 0}, {"210", 1, 10, 0, 0}, {"302", 2, 0, 0, 1},
        {"301", 2, 0, 0, 0},  {"0", 0, 0, 0, 0},    {"500", 0, 0, 0, 0},  {"-100", 0, 0, 0, 0},
        {"450", 3, 0, 0, 0},
    };
    const std::string base = readBytes(fixture("old-card.bxr"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        writeBytes(temp("pay.bxr"), withField(base, 546, c.code));
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(temp("pay.bxr")), 0) << calc.GetLoadFailure();
        EXPECT_EQ(calc.GetPaymentMethod(), c.method);
        EXPECT_EQ(calc.GetPaymentYears(), c.years);
        EXPECT_EQ(calc.GetPaymentMonths(), c.months);
        EXPECT_EQ(calc.GetNoPaymentPeriod(), c.noPeriod);
    }
}

TEST_F(DataSetFileTest, BrokenEarlierEditionFilesGive6Or7AndANewDataSet)
{
    struct Case {
        const char *file;
        int code;
    };
    const Case cases[] = {
        {"unknown-format", 7},
        {"short-header", 6},
        {"attribute-cut", 6},
        {"too-many-values-per-record", 7},
        {"negative-attribute-count", 7},
        {"huge-attribute-count", 6},
        {"values-beyond-end", 6},
        {"values-position-beyond-end", 6},
        {"values-position-zero", 6},
        {"too-many-records", 7},
        {"population-count-beyond-end", 6},
        {"too-many-items", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        CBXRCalc calc;
        ASSERT_EQ(calc.Load(fixture("card.bxr")), 0);
        EXPECT_EQ(calc.Load(fixture(std::string("old-broken-") + c.file + ".bxr")), c.code)
            << calc.GetLoadFailure();
        expectNewDataSet(calc);
    }
}

TEST_F(DataSetFileTest, TruncatedEarlierEditionFilesGive6)
{
    const std::string bytes = readBytes(fixture("old-card.bxr"));
    CBXRCalc calc;
    // Every cut inside the header and the block boundaries, and a stride through the rest.
    std::vector<std::size_t> cuts;
    for (std::size_t n = 0; n < 2400; ++n)
        cuts.push_back(n);
    for (std::size_t n = 2400; n < bytes.size(); n += 97)
        cuts.push_back(n);
    const std::size_t header = 2304, attribute = 9472, population = 2816;
    for (std::size_t n : {header + attribute - 1, header + 2 * attribute - 1,
                          header + 2 * attribute + population, bytes.size() - 1})
        cuts.push_back(n);
    for (std::size_t n : cuts) {
        const int code = calc.ReadOldEdition(std::string_view(bytes).substr(0, n));
        ASSERT_EQ(code, 6) << "cut at " << n;
    }
}
