#include "dataset/BXRCalc.h"

#include "common/NumberText.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// The earlier edition kept a data set in fixed-size blocks of fixed-width text fields: a header,
// one block per attribute, one per population statistic, then the respondent values as 10-byte
// fields. The file is read from memory, so every block and field is bounded by the real size.

namespace {

constexpr std::size_t HeaderBytes = 2304;
constexpr std::size_t AttributeBlockBytes = 9472;
constexpr std::size_t PopulationBlockBytes = 2816;
constexpr std::size_t ValueBytes = 10;
constexpr int MaxItems = 70;
constexpr int MaxClasses = 20;
constexpr int BidSlots = 61;
constexpr int MaxRecords = CPersonalAttribute::MaxValueCount;

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A fixed-width field of a block. Blanks and NUL can never be trail bytes of code page 932, so
// trimming byte by byte never splits a character.
class Field
{
public:
    Field(std::string_view block, std::size_t offset, std::size_t width)
        : m_bytes(block.substr(offset, width))
    {
    }

    // The bytes up to the first NUL, trailing blanks removed.
    std::string text() const
    {
        std::string_view s = m_bytes.substr(0, m_bytes.find('\0'));
        while (!s.empty() && isBlank(static_cast<unsigned char>(s.back())))
            s.remove_suffix(1);
        return std::string(s);
    }

    // Present unless all spaces or starting with NUL.
    bool present() const
    {
        if (m_bytes.empty() || m_bytes[0] == '\0')
            return false;
        return m_bytes.find_first_not_of(' ') != std::string_view::npos;
    }

    // Leading blanks, a sign, then digits up to the first other byte; 0 without digits.
    // Saturates instead of overflowing.
    std::int64_t integer64() const
    {
        const std::string s = text();
        std::size_t i = 0;
        while (i < s.size() && isBlank(static_cast<unsigned char>(s[i])))
            ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negative = s[i++] == '-';
        std::int64_t value = 0;
        const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            if (value > limit) {
                value = std::numeric_limits<std::int64_t>::max();
                break;
            }
            value = value * 10 + (s[i] - '0');
        }
        return negative ? -value : value;
    }

    int integer() const
    {
        const std::int64_t v = integer64();
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }

    // The leading decimal number; 0 when nothing fits.
    double real() const
    {
        const std::string s = text();
        return s.empty() ? 0.0 : TextToNumberOrMissing(s);
    }

private:
    std::string_view m_bytes;
};

OleDate currentDate()
{
    const LocalDateTime now = currentClock().now();
    return OleDate::fromDateTime(now.year, now.month, now.day, now.hour, now.minute,
                                 std::min(now.second, 59));
}

// A date from its three fields; any of them 0 gives the current date and time.
OleDate dateOf(std::string_view header, std::size_t offset)
{
    const int year = Field(header, offset, 10).integer();
    const int month = Field(header, offset + 10, 10).integer();
    const int day = Field(header, offset + 20, 10).integer();
    if (year == 0 || month == 0 || day == 0)
        return currentDate();
    return OleDate::fromDateTime(year, month, day);
}

std::vector<double> presentBids(std::string_view header)
{
    std::vector<double> bids;
    for (int i = 0; i < BidSlots; ++i) {
        const Field slot(header, 1280 + 10 * static_cast<std::size_t>(i), 10);
        if (slot.present())
            bids.push_back(slot.real());
    }
    return bids;
}

// Up to 20 triples in slots 1 to 60; an absent first bid ends the list, an absent second bid
// is -1.
void doubleBids(std::string_view header, std::vector<double> &first, std::vector<double> &accepted,
                std::vector<double> &refused)
{
    for (int row = 0; row < 20; ++row) {
        const std::size_t at = 1280 + 10 * static_cast<std::size_t>(1 + 3 * row);
        const Field bid(header, at, 10), ifAccepted(header, at + 10, 10),
            ifRefused(header, at + 20, 10);
        if (!bid.present())
            break;
        first.push_back(bid.real());
        accepted.push_back(ifAccepted.present() ? ifAccepted.real() : -1.0);
        refused.push_back(ifRefused.present() ? ifRefused.real() : -1.0);
    }
}

void setCode(OptionalNumber &code, const Field &field)
{
    if (field.present())
        code.Set(field.real());
    else
        code.Clear();
}

} // namespace

void CBXRCalc::ReadOldEditionWtpSettings(CWtpBase &wtp, std::string_view header)
{
    wtp.SetUnit(Field(header, 1890, 10).text());
    CWtpBase::INPUTCODE &codes = wtp.GetInputCodes();
    setCode(codes.m_noAnswerCode, Field(header, 1900, 10));
    setCode(codes.m_dontKnowCode, Field(header, 1910, 10));
    for (int k = 0; k < 2; ++k) {
        setCode(codes.m_notes[k].m_code, Field(header, 1920 + 70 * static_cast<std::size_t>(k), 10));
        codes.m_notes[k].m_memo = Field(header, 1930 + 70 * static_cast<std::size_t>(k), 60).text();
    }
}

int CBXRCalc::ReadOldEdition(std::string_view file)
{
    m_loadFailure.clear();
    if (file.size() < HeaderBytes) {
        m_loadFailure = "header: file ends early";
        return 6;
    }
    const std::string_view header = file.substr(0, HeaderBytes);
    Reset();
    m_surveyName = Field(header, 256, 70).text();
    m_surveyOrganisation = Field(header, 326, 70).text();
    m_surveyFrom = dateOf(header, 396);
    m_surveyTo = dateOf(header, 426);
    m_surveyMethod = Field(header, 466, 20).text();

    const std::string format = Field(header, 496, 20).text();
    if (format == "自由回答式") {
        CreateWtpFree();
        ReadOldEditionWtpSettings(*m_wtp, header);
    } else if (format == "支払カード式" || format == "一段階二肢選択式") {
        if (format == "支払カード式")
            CreateWtpCard();
        else
            CreateWtpSingle();
        static_cast<CWtpCard &>(*m_wtp).SetBids(presentBids(header));
        ReadOldEditionWtpSettings(*m_wtp, header);
        if (m_wtpType == WtpSingle) {
            m_wtp->ClearNoAnswerCode();
            m_wtp->ClearDontKnowCode();
        }
    } else if (format == "二段階二肢選択式") {
        CreateWtpDouble();
        auto &twice = static_cast<CWtpDouble &>(*m_wtp);
        std::vector<double> first, accepted, refused;
        doubleBids(header, first, accepted, refused);
        twice.SetBids(first, accepted, refused);
        ReadOldEditionWtpSettings(twice, header);
        for (int k = 0; k < 2; ++k) {
            const std::size_t entry = 70 * static_cast<std::size_t>(2 + k);
            const Field code(header, 1920 + entry, 10);
            if (code.present()) {
                twice.SetSecondNoteCodeAt(k, code.real());
                twice.SetSecondNoteTextAt(k, Field(header, 1930 + entry, 60).text());
            }
        }
    } else {
        m_loadFailure = "header: unknown answer format";
        return 7;
    }

    m_paymentVehicle = Field(header, 526, 20).text();
    const int paymentCode = Field(header, 546, 10).integer();
    switch (paymentCode / 100) {
    case 2:
        SetPaymentYearly(Field(header, 456, 10).integer());
        if (paymentCode % 100 > 10)
            SetNoPaymentPeriod(1);
        break;
    case 3:
        SetPaymentMonthly(Field(header, 556, 10).integer(), Field(header, 566, 10).integer());
        if (paymentCode % 10 > 1)
            SetNoPaymentPeriod(1);
        break;
    case 4:
        SetPaymentOther(Field(header, 1006, 20).text());
        break;
    default:
        SetPaymentLumpSum();
        break;
    }

    m_populationArea = Field(header, 576, 100).text();
    SetPopulationSize(Field(header, 676, 10).integer64());
    m_populationUnit = Field(header, 486, 10).text() == "世帯" ? 1 : 0;
    m_populationDate = dateOf(header, 686);
    m_populationMemo = Field(header, 716, 100).text();
    m_samplingMethod = Field(header, 816, 10).text();
    m_samplingFrame = Field(header, 826, 20).text();
    SetRequiredResponses(Field(header, 846, 10).integer64());
    const double rate = Field(header, 856, 10).real();
    m_expectedResponseRate = rate > 0 ? rate : 100.0;
    SetDrawnCount(Field(header, 876, 10).integer64());
    m_samplingMemo = Field(header, 886, 100).text();
    SetCollectedCount(Field(header, 986, 10).integer64());
    SetInputSampleCount(Field(header, 996, 10).integer64());

    const int code = readOldEditionBlocks(file);
    if (code != 0)
        return code;
    RenumberRecords();
    placeOldEditionAnswerAttributes();
    ClearWtpTypeChangeFree();
    RebuildWtpAnswerAttributes();
    return 0;
}

int CBXRCalc::readOldEditionBlocks(std::string_view file)
{
    const std::string_view header = file.substr(0, HeaderBytes);
    const int attributeCount = Field(header, 50, 10).integer();
    const int valuesAt = Field(header, 60, 10).integer();
    const int valuesPerRecord = Field(header, 70, 10).integer();
    const int recordCount = Field(header, 90, 10).integer();
    const int populationCount = Field(header, 100, 10).integer();
    if (attributeCount < 0 || populationCount < 0 || recordCount < 0 || valuesPerRecord < 0) {
        m_loadFailure = "header: negative count";
        return 7;
    }
    if (recordCount > MaxRecords || valuesPerRecord > attributeCount) {
        m_loadFailure = "header: more records or values per record than the data set holds";
        return 7;
    }
    std::size_t at = HeaderBytes;
    const std::size_t blocksLeft = file.size() - at;
    if (static_cast<std::size_t>(attributeCount) > blocksLeft / AttributeBlockBytes
        || static_cast<std::size_t>(populationCount)
            > (blocksLeft - attributeCount * AttributeBlockBytes) / PopulationBlockBytes) {
        m_loadFailure = "blocks: file ends early";
        return 6;
    }

    for (int i = 0; i < attributeCount; ++i, at += AttributeBlockBytes) {
        const std::string_view block = file.substr(at, AttributeBlockBytes);
        const int itemCount = Field(block, 140, 10).integer();
        if (itemCount < 0 || itemCount > MaxItems) {
            m_loadFailure = "attribute block " + std::to_string(i) + ": item count out of range";
            return 7;
        }
        const std::string name = Field(block, 10, 60).text();
        const int kindCode = Field(block, 70, 10).integer();
        const int kind = kindCode == 0 ? CPersonalAttribute::QualityChoices
            : kindCode == 1            ? CPersonalAttribute::QuantityChoices
                                       : CPersonalAttribute::Quantity;
        const bool reserved = IsWtpAnswerAttributeName(name);
        auto attribute = std::make_unique<CPersonalAttribute>(
            name, 0, Field(block, 120, 10).text(), kind, reserved ? 1 : 0, -1);
        const Field decimals(block, 110, 10), maximum(block, 90, 10), minimum(block, 100, 10);
        if (decimals.present())
            attribute->SetDecimals(decimals.integer());
        setCode(attribute->GetMaximum(), maximum);
        setCode(attribute->GetMinimum(), minimum);
        attribute->SetItemCount(itemCount);
        for (int j = 0; j < itemCount; ++j) {
            const std::size_t item = 128 * static_cast<std::size_t>(j);
            attribute->SetItemLabelAt(j, Field(block, 512 + item, 60).text());
            attribute->SetItemCodeAt(j, static_cast<double>(Field(block, 572 + item, 10).integer()));
            attribute->SetItemValueAt(j, Field(block, 582 + item, 10).real());
        }
        if (reserved)
            attribute->LockItems();
        m_attributes.push_back(std::move(attribute));
    }

    for (int i = 0; i < populationCount; ++i, at += PopulationBlockBytes) {
        const std::string_view block = file.substr(at, PopulationBlockBytes);
        CPopulation &population = *m_populations[static_cast<std::size_t>(
            AddPopulation(Field(block, 10, 60).text(), Field(block, 130, 10).text(),
                          Field(block, 70, 60).text(), Field(block, 140, 60).text()))];
        for (int c = 0; c < MaxClasses; ++c) {
            const std::size_t entry = 128 * static_cast<std::size_t>(c);
            const Field className(block, 266 + entry, 60);
            if (!className.present())
                break;
            population.AddClass(className.text(),
                                static_cast<double>(Field(block, 326 + entry, 10).integer()));
        }
    }

    const std::size_t valueCount = static_cast<std::size_t>(recordCount) * valuesPerRecord;
    if (valueCount > 0) {
        if (valuesAt < 1 || static_cast<std::size_t>(valuesAt - 1) > file.size()
            || valueCount > (file.size() - static_cast<std::size_t>(valuesAt - 1)) / ValueBytes) {
            m_loadFailure = "respondent values: outside the file";
            return 6;
        }
    }
    SetRecordCount(recordCount);
    std::size_t value = static_cast<std::size_t>(valuesAt > 0 ? valuesAt - 1 : 0);
    for (int r = 0; r < recordCount; ++r) {
        for (int a = 0; a < valuesPerRecord; ++a, value += ValueBytes)
            SetInputValue(a, r, TextToNumber(Field(file, value, ValueBytes).text()));
    }
    return 0;
}

// The format's answer attributes go to the head in the format's order, wherever the earlier
// edition kept them, so that the rebuild that follows finds them in place and no user attribute
// is taken for one. Missing ones are inserted with empty values.
void CBXRCalc::placeOldEditionAnswerAttributes()
{
    const std::vector<const char *> names = reservedAttributeNames(m_wtpType);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto found = std::find_if(m_attributes.begin() + static_cast<std::ptrdiff_t>(i),
                                  m_attributes.end(),
                                  [&](const auto &a) { return a->GetName() == names[i]; });
        if (found == m_attributes.end()) {
            InsertAttribute(static_cast<int>(i), names[i], std::string(), 0, 1);
            continue;
        }
        std::rotate(m_attributes.begin() + static_cast<std::ptrdiff_t>(i), found, found + 1);
    }
}
