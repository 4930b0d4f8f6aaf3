// The data-set print job on a recording printer: page geometry, line machinery, the sections'
// rows and refusals, the print command's dialogs, stops and refusing printers.

#include "output/DataSetPrintJob.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "output/MainFrameViews.h"
#include "platform/core/Cp932.h"
#include "res/StringIds.h"
#include "tests/output/PrintTestSupport.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

const char *const TooNarrow = "用紙幅が狭いため印刷できません。";

// The horizontal resolution that gives `columns` cells a line at 600 dpi (margins 120, ten
// cells 435 pixels).
int widthForColumns(int columns)
{
    // The + 9 rounds the width up, so that the job's own division does not lose a cell. For 41
    // columns this gives 240 + 1784 = 2024; back again, 17840 / 435 is 41. Rounded down to 1783 it
    // would give 40.
    return 240 + (columns * 435 + 9) / 10;
}

// Holds one data set for the whole test, while print() builds a new printer and job for each run.
// Both stay in members afterwards, so a test can look at the events, the geometry and the cancel
// state of its latest run.
class DataSetPrintJobTest : public ::testing::Test
{
protected:
    DataSetPrintJobTest()
        : m_clock(2025, 6, 30)
    {
        m_calc.NewDataSet();
    }

    // Runs the job with the sections on a fresh 600 dpi printer of the given size.
    std::vector<ListedLine> print(std::initializer_list<DataSetPrintJob::Section> sections,
                                  Size printable = {4800, 6600}, PrintProgress *progress = nullptr)
    {
        // A new printer each time keeps the events of an earlier run out of the listing, which
        // matters to the tests that print in a loop.
        m_printer = std::make_shared<RecordingPrintSurface>(600, 600, printable);
        m_job = std::make_unique<DataSetPrintJob>(m_calc);
        m_job->SetPrinter(m_printer);
        for (DataSetPrintJob::Section s : sections)
            m_job->SetSection(s, true);
        if (progress)
            m_job->Run(*progress);
        else
            m_job->Run();
        // The margin and line height are read after the run and turn each y back into a line
        // number: y = 536 is line (536 - 120) / 104 = 4.
        return listedLines(*m_printer, m_job->GetTopMargin(), m_job->GetLineHeight());
    }

    // The value part of the first field line whose label part starts with the label.
    static std::string fieldValue(const std::vector<ListedLine> &lines, const std::string &label)
    {
        // A field line has its label in the first 30 bytes, after two blanks, and its value from
        // byte 30. The length check keeps substr in range. For a wrapped value this returns the
        // first line's part, as the lines that follow carry no label.
        for (const ListedLine &l : lines) {
            if (l.text.size() >= 30 && l.text.compare(0, 2 + label.size(), "  " + label) == 0)
                return l.text.substr(30);
        }
        // The failure is recorded but the test goes on with an empty value, which a case that
        // expects an empty text would match; the recorded failure is then what marks it.
        ADD_FAILURE() << "no field " << cp932ToUtf8Lossy(label);
        return {};
    }

    // The order matters: the profile and clock exist before the data set is built, and the job,
    // which is built on the data set, is destroyed before it.
    IsolatedProfile m_profile;
    FixedClock m_clock;
    CBXRCalc m_calc;
    ScriptedMessageService m_messages;
    std::shared_ptr<RecordingPrintSurface> m_printer;
    std::unique_ptr<DataSetPrintJob> m_job;
};

} // namespace

TEST_F(DataSetPrintJobTest, PageGeometryAt600Dpi)
{
    m_calc.SetFilePath("/data/調査.bxr");
    // A survey name long enough for three pages of basic data.
    m_calc.SetSurveyName(std::string(74 * 110, 'x'));
    const auto lines = print({DataSetPrintJob::BasicData});

    EXPECT_EQ(m_job->GetLeftMargin(), 120);
    EXPECT_EQ(m_job->GetTopMargin(), 120);
    EXPECT_EQ(m_job->GetFontHeight(), 87);
    EXPECT_EQ(m_job->GetLineHeight(), 104);
    // (6600 - 2 * 120) / 104 gives 61 whole lines, numbered 0 to 60.
    EXPECT_EQ(m_job->GetLinesPerPage(), 61);
    // (4800 - 2 * 120) * 10 / 435 gives 104 whole cells.
    EXPECT_EQ(m_job->GetColumnsPerLine(), 104);
    EXPECT_EQ(m_printer->events().front().text, "Bexoran Printing");
    EXPECT_EQ(eventKinds(*m_printer).substr(0, 18), "StartDoc StartPage");
    ASSERT_EQ(m_printer->pagesPrinted(), 3);

    int maxTextLine = 0;
    for (const ListedLine &l : lines) {
        SCOPED_TRACE(cp932ToUtf8Lossy(l.text));
        EXPECT_EQ(l.x, 120);
        EXPECT_EQ(l.y, 120 + l.line * 104);
        EXPECT_EQ(l.font.height, 87);
        EXPECT_EQ(l.font.weight, FW_NORMAL);
        EXPECT_EQ(l.font.faceName, "ＭＳ 明朝");
        if (l.line == 0)
            EXPECT_EQ(l.text, "調査.bxr  基礎データ");
        else if (l.line == 60)
            EXPECT_EQ(l.text, std::string(46, ' ') + "Page " + std::to_string(l.page));
        else
            maxTextLine = std::max(maxTextLine, l.line);
    }
    EXPECT_EQ(maxTextLine, 56);
    // Page 1: header, blank line 1, heading on 2, blank 3, the name from line 4 to 56.
    EXPECT_EQ(lines[1].line, 2);
    EXPECT_EQ(lines[1].text, "１) 調査概要");
    EXPECT_EQ(lines[2].line, 4);
    EXPECT_EQ(lines.back().text, std::string(46, ' ') + "Page 3");
}

TEST_F(DataSetPrintJobTest, LabelledValuesWrapAtTheLineWidth)
{
    struct Case
    {
        const char *name;
        std::string value;
        std::vector<std::string> parts; // the value part of each printed line
    };
    // 200 bytes at 74 a line make 74 + 74 + 52.
    const std::string a200(200, 'a');
    std::string wide = "a";
    for (int i = 0; i < 40; ++i)
        wide += "あ";
    std::string wideRest;
    for (int i = 0; i < 4; ++i)
        wideRest += "あ";
    // The whole value is 1 + 40 * 2 = 81 bytes. Its first line takes 1 + 36 * 2 = 73, and the
    // remaining 4 characters go to the second.
    std::string wideHead = "a";
    for (int i = 0; i < 36; ++i)
        wideHead += "あ";
    const Case cases[] = {
        {"200 single-byte characters",
         a200,
         {std::string(74, 'a'), std::string(74, 'a'), std::string(52, 'a')}},
        {"exactly one line", std::string(74, 'b'), {std::string(74, 'b')}},
        {"empty", "", {""}},
        // 73 bytes on the first line: the 74th would split a double-byte character.
        {"double-byte characters", wide, {wideHead, wideRest}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_calc.SetSurveyName(c.value);
        const auto lines = print({DataSetPrintJob::BasicData});
        // Heading on 2, the name from line 4; the organisation follows.
        std::size_t at = 2;
        // Index 0 is the page header and index 1 the heading, so the name starts at index 2. After
        // the loop the index stands on the next field, which shows that the value took no line
        // more than expected; an empty value still takes one.
        for (std::size_t i = 0; i < c.parts.size(); ++i, ++at) {
            ASSERT_LT(at, lines.size());
            // The label is 2 + 6 bytes, and 22 blanks fill it up to 30. Continuation lines have 30
            // blanks, so the value stays in one column.
            const std::string lead
                = i == 0 ? "  調査名" + std::string(22, ' ') : std::string(30, ' ');
            EXPECT_EQ(lines[at].text, lead + c.parts[i]);
            EXPECT_EQ(lines[at].line, static_cast<int>(4 + i));
        }
        EXPECT_EQ(lines[at].text.substr(0, 12), "  調査主体名");
    }
}

TEST_F(DataSetPrintJobTest, FitCellCutsWithTwoDotsOrPads)
{
    struct Case
    {
        std::string text;
        int width;
        std::string fitted;
    };
    // Widths count bytes, and each dot is one byte. A text that is too long keeps width - 2 bytes:
    // at width 10 that is 8. In the text that starts with a single-byte letter, the eighth byte is
    // the first half of a character and becomes a blank, so 7 + 1 + 2 bytes remain. A text of
    // exactly the width is not cut.
    const Case cases[] = {
        {"abcdefghijkl", 10, "abcdefgh･･"},
        {"abc", 10, "abc       "},
        {"abcdefghij", 10, "abcdefghij"},
        {"", 8, "        "},
        {"ああああああ", 10, "ああああ･･"},
        // A double-byte character split at the cut becomes a blank.
        {"aあああああ", 10, "aあああ ･･"},
        {"aああああ", 8, "aああ ･･"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(cp932ToUtf8Lossy(c.text) + " in " + std::to_string(c.width));
        const std::string fitted = DataSetPrintJob::FitCell(c.text, c.width);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_EQ(fitted.size(), static_cast<std::size_t>(c.width));
    }
}

TEST_F(DataSetPrintJobTest, EachSectionRefusesAFewCellsNarrowerThanItsLayout)
{
    m_calc.SetWtpType(CBXRCalc::WtpCard);
    m_calc.AddPopulation("人口", "人", "国勢調査", "");
    struct Case
    {
        const char *name;
        DataSetPrintJob::Section section;
        int refused;
        int printed;
        const char *header;
    };
    // Each pair of widths lies on both sides of a section's limit. Basic data need 30 + 5 cells.
    // The WTP table needs W = (42 - 12) / 3 = 10 and the attribute table W = (54 - 24) / 3 = 10;
    // one cell less gives 9. The headers begin with two blanks because the data set has no file
    // name to put before them.
    const Case cases[] = {
        {"basic data", DataSetPrintJob::BasicData, 34, 35, "  基礎データ"},
        {"WTP settings", DataSetPrintJob::WtpSettings, 41, 42, "  支払意思額"},
        {"attributes", DataSetPrintJob::AttributeSettings, 53, 54, "  個人情報"},
        {"populations", DataSetPrintJob::PopulationStatistics, 43, 44, "  母集団統計"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.expect(MessageKind::Warning, IDOK, TooNarrow);
        auto lines = print({c.section}, {widthForColumns(c.refused), 6600});
        EXPECT_EQ(m_job->GetColumnsPerLine(), c.refused);
        EXPECT_TRUE(lines.empty());
        // The refusal comes before the document is started, so the printer sees no event at all,
        // not even an aborted document.
        EXPECT_TRUE(m_printer->events().empty()) << eventKinds(*m_printer);
        EXPECT_TRUE(m_job->IsCancelled());
        // Zero pending means that the scripted warning was really shown.
        EXPECT_EQ(m_messages.pending(), 0u);

        lines = print({c.section}, {widthForColumns(c.printed), 6600});
        EXPECT_EQ(m_job->GetColumnsPerLine(), c.printed);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().text, c.header);
        EXPECT_FALSE(m_job->IsCancelled());
    }
}

TEST_F(DataSetPrintJobTest, ARefusedSectionKeepsThoseBeforeAndSkipsThoseAfter)
{
    // 41 cells: the basic data fit, the WTP section does not; the attributes, which would not
    // fit either, are skipped without a second warning.
    m_messages.expect(MessageKind::Warning, IDOK, TooNarrow);
    // The limits are 35, 42 and 54 cells, so at 41 only the first section fits. One warning is
    // scripted for the two that do not.
    const auto lines = print({DataSetPrintJob::BasicData, DataSetPrintJob::WtpSettings,
                              DataSetPrintJob::AttributeSettings},
                             {widthForColumns(41), 6600});
    ASSERT_FALSE(lines.empty());
    // Page headers other than the one of the basic data would mean that a later section had begun
    // a page.
    for (const ListedLine &l : lines)
        EXPECT_TRUE(l.line != 0 || l.text == "  基礎データ") << cp932ToUtf8Lossy(l.text);
    // The page already printed is closed and the document ended normally; a refusal in a later
    // section does not abort it.
    EXPECT_EQ(eventKinds(*m_printer), "StartDoc StartPage EndPage EndDoc");
}

TEST_F(DataSetPrintJobTest, NarrowestLinesStillPrint)
{
    // 35 cells leave 5 bytes of room: values wrap every 5 bytes.
    m_calc.SetSurveyName("abcdefghijkl");
    auto lines = print({DataSetPrintJob::BasicData}, {widthForColumns(35), 6600});
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2].text, "  調査名" + std::string(22, ' ') + "abcde");
    EXPECT_EQ(lines[3].text, std::string(30, ' ') + "fghij");
    EXPECT_EQ(lines[4].text, std::string(30, ' ') + "kl");

    // 42 cells give the WTP section W = 10: cells of 10 and 8 bytes.
    m_calc.SetWtpType(CBXRCalc::WtpCard);
    // The cast relies on SetWtpType just before it, which makes the card format the current one.
    static_cast<CWtpCard *>(m_calc.GetWtp())->SetBids({100});
    lines = print({DataSetPrintJob::WtpSettings}, {widthForColumns(42), 6600});
    bool found = false;
    // The number column takes 2 + 10 bytes whatever W is, and the amount column W - 2 = 8, which
    // leaves two blanks after the six bytes of its title.
    for (const ListedLine &l : lines)
        found = found || l.text == "  番号      提示額  ";
    EXPECT_TRUE(found) << listingText(lines);
}

TEST_F(DataSetPrintJobTest, PaymentMethods)
{
    struct Case
    {
        const char *name;
        std::function<void(CBXRCalc &)> set;
        std::string text;
    };
    // The cases run on the same data set, so values of an earlier one, such as the 3 years, must
    // not show up in a later one. Zero years drop the year part altogether, and a method number
    // without a wording prints an empty value even though the other fields are set.
    const Case cases[] = {
        {"lump sum", [](CBXRCalc &c) { c.SetPaymentLumpSum(); }, "一括払い"},
        {"yearly", [](CBXRCalc &c) { c.SetPaymentYearly(3); }, "年払い  3年"},
        {"monthly with years", [](CBXRCalc &c) { c.SetPaymentMonthly(2, 6); }, "月払い  2年6月"},
        {"monthly without years", [](CBXRCalc &c) { c.SetPaymentMonthly(0, 6); }, "月払い  6月"},
        {"other", [](CBXRCalc &c) { c.SetPaymentOther("寄付"); }, "その他寄付"},
        {"unknown method", [](CBXRCalc &c) { c.SetPaymentFields(7, 1, 1, "x"); }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.set(m_calc);
        EXPECT_EQ(fieldValue(print({DataSetPrintJob::BasicData}), "支払方法"), c.text);
    }
}

TEST_F(DataSetPrintJobTest, CountsOfTheSamplingPlan)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *name;
        double required;
        double rate;
        const char *draws;
        const char *requiredText;
    };
    // The number to draw is required * 100 / rate, raised to a whole number: 300 at 35 % is 857.14
    // and gives 858, while 7 at 0.7 % must stay 1000 in spite of rounding in the division. The
    // required count itself is cut, so 12.9 prints as 12 but needs 13 draws. A rate of 0 or less
    // has no answer and prints blank. NaN becomes 0, and a value too large stops at the highest
    // signed 64-bit number.
    const Case cases[] = {
        {"300 at 40 %", 300, 40, "750", "300"},
        {"300 at 35 %: 857.14 raised", 300, 35, "858", "300"},
        {"rate 0", 300, 0, "", "300"},
        {"negative rate", 300, -5, "", "300"},
        {"7 at 0.7 %", 7, 0.7, "1000", "7"},
        {"a fraction of a response", 12.9, 100, "13", "12"},
        {"NaN", nan, 50, "0", "0"},
        {"beyond 64 bits", 1e30, 100, "9223372036854775807", "9223372036854775807"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_calc.SetRequiredResponsesValue(c.required);
        m_calc.SetExpectedResponseRate(c.rate);
        const auto lines = print({DataSetPrintJob::BasicData});
        EXPECT_EQ(fieldValue(lines, "必要抽出数"), c.draws);
        EXPECT_EQ(fieldValue(lines, "必要回収数"), c.requiredText);
    }
}

TEST_F(DataSetPrintJobTest, PopulationSizeAndSurveyPeriod)
{
    struct Case
    {
        const char *name;
        double size;
        int unit;
        OleDate date;
        const char *text;
    };
    // The size is cut to a whole number, not rounded, and NaN prints as 0. Unit 0 and 1 have a
    // word, while another number prints none. An invalid date still prints, with -1 for year,
    // month and day.
    const Case cases[] = {
        {"12.8 persons", 12.8, 0, OleDate::fromDateTime(2021, 4, 1), "12人  2021年4月1日時点"},
        {"households", 5200000, 1, OleDate::fromDateTime(2020, 10, 1),
         "5200000世帯  2020年10月1日時点"},
        {"unknown unit", 3, 2, OleDate::fromDateTime(2020, 1, 2), "3  2020年1月2日時点"},
        {"NaN and an invalid date", std::numeric_limits<double>::quiet_NaN(), 0,
         OleDate(OleDate::Invalid, 0), "0人  -1年-1月-1日時点"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_calc.SetPopulationSizeValue(c.size);
        m_calc.SetPopulationUnit(c.unit);
        m_calc.SetPopulationDate(c.date);
        EXPECT_EQ(fieldValue(print({DataSetPrintJob::BasicData}), "母集団の大きさ"), c.text);
    }

    // A null date prints like an invalid one, here as the end of the period.
    m_calc.SetSurveyPeriod(OleDate::fromDateTime(2024, 2, 1), OleDate(OleDate::Null, 0));
    EXPECT_EQ(fieldValue(print({DataSetPrintJob::BasicData}), "調査実施期間"),
              "2024年2月1日 ～ -1年-1月-1日");
}

TEST_F(DataSetPrintJobTest, PaymentCardAmountsAndQuantityItems)
{
    m_calc.SetWtpType(CBXRCalc::WtpCard);
    // The amount -1 prints as a blank cell, but the row keeps its number 4.
    static_cast<CWtpCard *>(m_calc.GetWtp())->SetBids({100, 500, 1000, -1});
    auto lines = print({DataSetPrintJob::WtpSettings});
    // W = (104 - 12) / 3 = 30: the second cell is 28 bytes.
    const std::string rows[] = {
        "  番号      提示額" + std::string(22, ' '), "     1      100" + std::string(25, ' '),
        "     2      500" + std::string(25, ' '),    "     3      1000" + std::string(24, ' '),
        "     4      " + std::string(28, ' '),
    };
    std::size_t at = 0;
    // The table's place depends on the fields above it, so its title row is searched for. The
    // assertion after the loop makes sure that the title and the four rows after it exist before
    // they are read.
    while (at < lines.size() && lines[at].text != rows[0])
        ++at;
    ASSERT_LT(at + 4, lines.size()) << listingText(lines);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[at + i].text, rows[i]);

    // A quantity attribute's first item reads "数値を入力" and never carries the exclude mark.
    m_calc.Reset();
    // After the reset this is the sole attribute, so the field values checked at the end can come
    // from no other.
    m_calc.InsertAttribute(0, "年齢", "歳", CPersonalAttribute::Quantity, 0);
    CPersonalAttribute &age = *m_calc.GetAttribute(0);
    // Both items are added with 1 as the third argument, but only the second row ends in the mark
    // ×.
    age.AddItem("年齢", 0, 1, 0);
    age.AddItem("不明", 999, 1, 0);
    age.SetMax(99);
    lines = print({DataSetPrintJob::AttributeSettings});
    // W = (104 - 24) / 3 = 26: cells of 24 bytes.
    const std::string item1
        = "     1      年齢" + std::string(20, ' ') + "  数値を入力" + std::string(14, ' ') + "  ";
    const std::string item2
        = "     2      不明" + std::string(20, ' ') + "  999" + std::string(21, ' ') + "  ×";
    bool found1 = false;
    bool found2 = false;
    for (const ListedLine &l : lines) {
        found1 = found1 || l.text == item1;
        found2 = found2 || l.text == item2;
    }
    EXPECT_TRUE(found1 && found2) << listingText(lines);
    // A maximum that was set prints as a number and a minimum that was not prints blank. The
    // number of decimals has no such blank form and prints its -1.
    EXPECT_EQ(fieldValue(lines, "最大値"), "99");
    EXPECT_EQ(fieldValue(lines, "最小値"), "");
    EXPECT_EQ(fieldValue(lines, "小数点以下の桁数"), "-1");
}

TEST_F(DataSetPrintJobTest, LongItemTableSpreadsOverPagesWithHeadersOnlyOnTextStarts)
{
    m_calc.Reset();
    m_calc.SetFilePath("/x/a.bxr");
    // The first attribute's last item lands on line 56, so the next page begins with the blank
    // line before the second attribute and carries no header.
    m_calc.InsertAttribute(0, "属性A", "", CPersonalAttribute::QualityChoices, 0);
    for (int i = 0; i < 48; ++i)
        m_calc.GetAttribute(0)->AddItem("a", i, 0, 0);
    m_calc.InsertAttribute(1, "属性B", "", CPersonalAttribute::QualityChoices, 0);
    for (int i = 0; i < 60; ++i)
        m_calc.GetAttribute(1)->AddItem("b", 100 + i, 0, 0);
    const auto lines = print({DataSetPrintJob::AttributeSettings});
    ASSERT_EQ(m_printer->pagesPrinted(), 3);

    // Line -1 stands for a page without any line, so a lookup that fails cannot be mistaken for a
    // real position.
    auto firstOn = [&](int page) {
        for (const ListedLine &l : lines)
            if (l.page == page)
                return l;
        return ListedLine{0, -1, "", 0, 0, {}};
    };
    auto lineOf = [&](int page, int line) {
        for (const ListedLine &l : lines)
            if (l.page == page && l.line == line)
                return l.text;
        return std::string("(none)");
    };
    const std::string header = "a.bxr  個人情報";
    EXPECT_EQ(firstOn(1).text, header);
    EXPECT_EQ(lineOf(1, 56).substr(0, 7), "    48 ");
    EXPECT_EQ(firstOn(2).line, 1);
    EXPECT_EQ(firstOn(2).text.substr(0, 8), "  属性名");
    EXPECT_EQ(lineOf(2, 0), "(none)");
    // 51 items of B fit on page 2 (lines 6 to 56); page 3 starts with a text line: header.
    EXPECT_EQ(lineOf(2, 56).substr(0, 7), "    51 ");
    EXPECT_EQ(firstOn(3).text, header);
    EXPECT_EQ(lineOf(3, 2).substr(0, 7), "    52 ");
    EXPECT_EQ(lineOf(3, 10).substr(0, 7), "    60 ");
    EXPECT_EQ(lineOf(3, 60), std::string(46, ' ') + "Page 3");
}

TEST_F(DataSetPrintJobTest, StopRequestsTakeEffectAtTheNextCheck)
{
    // The new data set already has one attribute, so these three come after it as the second to
    // fourth.
    for (int i = 0; i < 3; ++i) {
        m_calc.InsertAttribute(m_calc.GetAttributeCount(), "属性" + std::to_string(i), "", 0, 0);
    }
    m_calc.AddPopulation("人口", "", "", "");
    // Checks: before the attribute section (1), before each attribute (2, 3, ...). A stop
    // confirmed at the third check leaves the second attribute and the populations unprinted.
    DataSetPrintJob *job = nullptr;
    // The callback gets the number of the check, counted from 1. It reads job through a reference,
    // so the pointer has to be set before Run; that is why this test builds the job itself and
    // does not use print().
    ScriptedProgress progress([&](int call) {
        if (call == 3)
            job->RequestCancel();
    });
    m_printer = std::make_shared<RecordingPrintSurface>();
    m_job = std::make_unique<DataSetPrintJob>(m_calc);
    job = m_job.get();
    m_job->SetPrinter(m_printer);
    m_job->SetSection(DataSetPrintJob::AttributeSettings, true);
    m_job->SetSection(DataSetPrintJob::PopulationStatistics, true);
    m_job->Run(progress);
    // The surface is made with its default values, and the listing uses the margin 120 and line
    // height 104 of the other tests.
    const auto lines = listedLines(*m_printer, 120, 104);
    std::string names;
    for (const ListedLine &l : lines)
        if (l.text.compare(0, 8, "  属性名") == 0)
            names += l.text.substr(30) + ";";
    // Just the data set's own first attribute was printed: check 2 let it through and check 3
    // stopped the run.
    EXPECT_EQ(names, "支払意思額回答;");
    // A stop ends the document in the ordinary way, without an abort, and the page begun still
    // gets its page number.
    EXPECT_EQ(eventKinds(*m_printer), "StartDoc StartPage EndPage EndDoc");
    EXPECT_EQ(lines.back().text, std::string(46, ' ') + "Page 1");
}

TEST_F(DataSetPrintJobTest, PrintersThatCannotPrint)
{
    // A refused start returns before the base class is called, so it leaves no event in the
    // record.
    struct RefusingSurface : RecordingPrintSurface
    {
        bool refuseDoc = false;
        int refusePage = 0; // the page whose start fails, from 1
        int started = 0;
        bool startDoc(const std::string &name) override
        {
            return !refuseDoc && RecordingPrintSurface::startDoc(name);
        }
        bool startPage() override
        {
            // The counter goes up before the comparison, so the first page is 1 and a refusePage
            // of 0 refuses none.
            return ++started != refusePage && RecordingPrintSurface::startPage();
        }
    };
    m_calc.SetSurveyName(std::string(74 * 60, 'x')); // two pages
    struct Case
    {
        const char *name;
        bool refuseDoc;
        int refusePage;
        const char *events;
    };
    // A document that was not started is not aborted either. Once it has started, a refused page
    // leads to an abort, after the pages already begun have been ended.
    const Case cases[] = {
        {"document refused", true, 0, ""},
        {"first page refused", false, 1, "StartDoc AbortDoc"},
        {"second page refused", false, 2, "StartDoc StartPage EndPage AbortDoc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto printer = std::make_shared<RefusingSurface>();
        printer->refuseDoc = c.refuseDoc;
        printer->refusePage = c.refusePage;
        DataSetPrintJob job(m_calc);
        job.SetPrinter(printer);
        job.SetSection(DataSetPrintJob::BasicData, true);
        job.SetSection(DataSetPrintJob::PopulationStatistics, true);
        // Two sections are selected but one warning is scripted: after the first failure the
        // second section is not tried.
        m_messages.expect(MessageKind::Warning, IDOK, "印刷できませんでした。");
        job.Run();
        EXPECT_EQ(eventKinds(*printer), c.events);
        EXPECT_EQ(m_messages.pending(), 0u);
    }

    // Without a printer from the dialog nothing can be printed either.
    m_messages.expect(MessageKind::Warning, IDOK, "印刷できませんでした。");
    DataSetPrintJob job(m_calc);
    job.SetSection(DataSetPrintJob::BasicData, true);
    job.Run();
}

TEST_F(DataSetPrintJobTest, NothingToPrintReachesNoPrinter)
{
    // A printer below 7 dpi has a line height of 0: refused as too narrow.
    m_messages.expect(MessageKind::Warning, IDOK, TooNarrow);
    // The area is 8 by 11 inches, as on the other printers here, so the resolution alone causes
    // the refusal.
    auto tiny = std::make_shared<RecordingPrintSurface>(6, 6, Size{48, 66});
    DataSetPrintJob job(m_calc);
    job.SetPrinter(tiny);
    job.SetSection(DataSetPrintJob::BasicData, true);
    job.Run();
    EXPECT_TRUE(tiny->events().empty());
    EXPECT_TRUE(job.IsCancelled());

    // A data set without an answer format writes nothing in its WTP section: no page, no
    // document.
    m_calc.Reset();
    // In contrast to a page that is too narrow, a section with nothing to write is passed over
    // without a warning; none is scripted for these runs.
    EXPECT_TRUE(print({DataSetPrintJob::WtpSettings}).empty());
    EXPECT_TRUE(m_printer->events().empty()) << eventKinds(*m_printer);
    // No section at all: the same.
    EXPECT_TRUE(print({}).empty());
    EXPECT_TRUE(m_printer->events().empty());
}

namespace {

// Takes the place of the main frame views while it lives and puts the earlier ones back at the
// end. Objects of this kind must be destroyed in the reverse order of their creation, which local
// scopes ensure.
struct FixedFrame : MainFrameViews
{
    explicit FixedFrame(int i)
        : index(i)
        , previous(installMainFrameViews(this))
    {}
    ~FixedFrame() override { installMainFrameViews(previous); }
    int GetCurrentViewIndex() const override { return index; }
    int index;
    MainFrameViews *previous;
};

// Keeps the boxes the data-set print dialog opens with, then cancels it.
struct PeekingDialogs : DialogService
{
    PeekingDialogs()
        : previous(installDialogService(this))
    {}
    ~PeekingDialogs() override { installDialogService(previous); }
    int runDialog(unsigned id, DialogRecord &r, const DialogOkHandler &) override
    {
        EXPECT_EQ(id, IddCalcPrint);
        // The values are copied because the record belongs to the caller. They are listed in the
        // order of the sections: basic data, WTP, attributes, populations. If the record has
        // another type, boxes stays empty and the caller's comparison fails.
        if (auto *s = recordAs<CalcPrintSettings>(r))
            boxes = {s->basicData, s->wtpSettings, s->attributeSettings, s->populationStatistics};
        return IDCANCEL;
    }
    std::vector<int> boxes;
    DialogService *previous;
};

} // namespace

TEST_F(DataSetPrintJobTest, PrintCommandPrechecksTheShownScreensSection)
{
    struct Case
    {
        int view;
        std::vector<int> boxes;
    };
    // Views 0 and 1 belong to the basic data, 2 to 5 to the WTP settings, 6 to the attributes and
    // 7 to the populations. Numbers outside 0 to 7, negative ones included, check no box.
    const Case cases[] = {
        {0, {1, 0, 0, 0}}, {1, {1, 0, 0, 0}}, {2, {0, 1, 0, 0}},  {3, {0, 1, 0, 0}},
        {4, {0, 1, 0, 0}}, {5, {0, 1, 0, 0}}, {6, {0, 0, 1, 0}},  {7, {0, 0, 0, 1}},
        {8, {0, 0, 0, 0}}, {9, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}}, {10, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        FixedFrame frame(c.view);
        PeekingDialogs dialogs;
        DataSetPrintJob job(m_calc);
        PrintDataSet(job);
        EXPECT_EQ(dialogs.boxes, c.boxes);
    }
    // Without a frame no box is pre-checked.
    PeekingDialogs dialogs;
    // The frames of the loop are gone by now, each having restored the one before it, so the
    // command finds none.
    DataSetPrintJob job(m_calc);
    PrintDataSet(job);
    EXPECT_EQ(dialogs.boxes, std::vector<int>({0, 0, 0, 0}));
}

TEST_F(DataSetPrintJobTest, PrintCommandRunsTheJobInTheProgressDialog)
{
    auto printer = std::make_shared<RecordingPrintSurface>();
    auto chosen = std::make_shared<ScriptedPrinterSettings>("PDF");
    ScriptedDialogService dialogs;
    // The dialogs are answered in this order: first the choice of sections and printer, then the
    // progress dialog, whose handler runs the job. Without that handler nothing would reach the
    // printer.
    dialogs
        .pressOk(IddCalcPrint,
                 [&](DialogRecord &r) {
                     auto *s = recordAs<CalcPrintSettings>(r);
                     ASSERT_NE(s, nullptr);
                     EXPECT_EQ(s->settings, nullptr); // the application's printer
                     s->basicData = 1;
                     s->populationStatistics = 1;
                     s->settings = chosen;
                     s->printer = printer;
                 })
        .pressOk(IddPrinting, runPrintingJob());
    m_calc.AddPopulation("人口", "", "", "");
    DataSetPrintJob job(m_calc);
    PrintDataSet(job);
    // Each section starts a page of its own, so two short sections make two pages.
    EXPECT_EQ(printer->pagesPrinted(), 2);
    // The job takes over the settings chosen in the dialog and still has them after printing.
    EXPECT_EQ(job.GetSettings(), chosen);
    EXPECT_TRUE(job.HasSettings());
    EXPECT_TRUE(job.GetSection(DataSetPrintJob::BasicData));
    EXPECT_FALSE(job.GetSection(DataSetPrintJob::WtpSettings));

    // The progress dialog's stop button cancels the job.
    job.RequestCancel();
    EXPECT_TRUE(job.IsCancelled());
}

TEST_F(DataSetPrintJobTest, PrintCommandWithoutSectionsOrCancelledPrintsNothing)
{
    auto printer = std::make_shared<RecordingPrintSurface>();
    {
        ScriptedDialogService dialogs;
        dialogs.pressOk(IddCalcPrint, [&](DialogRecord &r) {
            auto *s = recordAs<CalcPrintSettings>(r);
            // The frame shows view 0, so the dialog opens with the basic data checked. Clearing
            // that box leaves no section although the dialog was closed with OK.
            s->basicData = 0;
            s->printer = printer;
        });
        FixedFrame frame(0);
        DataSetPrintJob job(m_calc);
        PrintDataSet(job);
        // The progress dialog is not even opened when no section is chosen.
        EXPECT_EQ(dialogs.shown(), std::vector<unsigned>{IddCalcPrint});
    }
    {
        ScriptedDialogService dialogs;
        dialogs.pressCancel(IddCalcPrint);
        DataSetPrintJob job(m_calc);
        PrintDataSet(job);
        // Cancelling hands nothing over to the job, the printer settings included.
        EXPECT_FALSE(job.HasSettings());
    }
    // Neither way of leaving the dialog sends anything to the printer or shows a message box.
    EXPECT_TRUE(printer->events().empty());
    EXPECT_TRUE(m_messages.shown().empty());
}
