#include "dataset/BXRCalc.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "dataset/AnswerAttributeNames.h"
#include "dataset/RequiredDrawCount.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "dataset/WtpFree.h"
#include "dataset/WtpSingle.h"
#include "platform/core/Clock.h"

#include <charconv>

namespace {

constexpr char CalcSection[] = "Calc";

// The text read and written straight back, so that the defaults appear in the profile after the
// first run.
std::string readTuningText(const char *key, const char *defaultText)
{
    const std::string text = GetAppProfileString(CalcSection, key, defaultText);
    WriteAppProfileString(CalcSection, key, text.c_str());
    return text;
}

// The clock's local date and time; a leap second counts as the second before it.
OleDate currentLocalOleDate()
{
    const LocalDateTime now = currentClock().now();
    return OleDate::fromDateTime(now.year, now.month, now.day, now.hour, now.minute,
                                 now.second > 59 ? 59 : now.second);
}

// A decimal integer with leading blanks skipped and anything after the digits ignored; 0 when
// the text does not start with one.
int decimalIntOf(const std::string &text)
{
    const char *first = text.data();
    const char *last = text.data() + text.size();
    while (first != last && (*first == ' ' || *first == '\t'))
        ++first;
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    if (std::from_chars(first, last, value).ec != std::errc())
        return 0;
    return value;
}

} // namespace

CBXRCalc::CBXRCalc()
{
    resetFields();
    m_initialised = 0;
    readTuningValues();
}

CBXRCalc::~CBXRCalc() = default;

void CBXRCalc::readTuningValues()
{
    m_rhoMin = TextToNumber(readTuningText("RhoMin", "1.0e-7"));
    m_dinvLim = TextToNumber(readTuningText("DinvLim", "1.0e-11"));
    m_tnblIteration = decimalIntOf(readTuningText("TnblIteration", "100"));
    m_tnblEps = TextToNumber(readTuningText("TnblEps", "1.0e-10"));
    m_tnblEps2 = TextToNumber(readTuningText("TnblEps2", "1.0e-4"));
    m_tnblEpsInv = TextToNumber(readTuningText("TnblEpsInv", "1.0e-10"));
    m_tnblBidRange = TextToNumber(readTuningText("TnblBidRange", "0.0"));
}

void CBXRCalc::Reset()
{
    resetFields();
}

void CBXRCalc::resetFields()
{
    const OleDate now = currentLocalOleDate();
    m_filePath.clear();
    m_surveyName.clear();
    m_surveyOrganisation.clear();
    m_surveyFrom = now;
    m_surveyTo = now;
    m_surveyMethod.clear();
    m_paymentVehicle.clear();
    m_paymentMethod = PaymentLumpSum;
    m_paymentYears = 0;
    m_paymentMonths = 0;
    m_noPaymentPeriod = 0;
    m_paymentOtherText.clear();
    m_populationArea.clear();
    m_populationSize = 0.0;
    m_populationUnit = 0;
    m_populationDate = now;
    m_populationMemo.clear();
    m_samplingMethod.clear();
    m_samplingFrame.clear();
    m_requiredResponses = 0.0;
    m_expectedResponseRate = 100.0;
    m_drawnCount = 0.0;
    m_samplingMemo.clear();
    m_collectedCount = 0.0;
    m_inputSampleCount = 0.0;
    m_recordCount = 0;
    m_wtpType = WtpNone;
    FreeAll();
    m_wtpTypeChangeFree = 1;
    m_initialised = 1;
}

void CBXRCalc::FreeAll()
{
    m_wtp.reset();
    m_attributes.clear();
    m_populations.clear();
}

void CBXRCalc::NewDataSet()
{
    Reset();
    SetWtpType(WtpFree);
    TakeChecksums();
}

template <class Format> void CBXRCalc::createWtpOf(int type)
{
    m_wtp.reset();
    m_wtpType = type;
    m_wtp = std::make_unique<Format>();
}

void CBXRCalc::CreateWtpFree()
{
    createWtpOf<CWtpFree>(WtpFree);
}

void CBXRCalc::CreateWtpCard()
{
    createWtpOf<CWtpCard>(WtpCard);
}

void CBXRCalc::CreateWtpSingle()
{
    createWtpOf<CWtpSingle>(WtpSingle);
}

void CBXRCalc::CreateWtpDouble()
{
    createWtpOf<CWtpDouble>(WtpDouble);
}

void CBXRCalc::CreateWtp(int type)
{
    switch (type) {
    case WtpFree:
        CreateWtpFree();
        break;
    case WtpCard:
        CreateWtpCard();
        break;
    case WtpSingle:
        CreateWtpSingle();
        break;
    case WtpDouble:
        CreateWtpDouble();
        break;
    default:
        break;
    }
}

void CBXRCalc::SetWtpType(int type)
{
    if (type < WtpFree || type > WtpDouble)
        return;
    if (m_wtp)
        RemoveWtpAnswerAttributes();
    CreateWtp(type);
    m_wtp->AddAnswerAttributes(*this);
    ClearRecords();
}

void CBXRCalc::SetWtpUnit(const std::string &unit)
{
    if (m_wtp)
        m_wtp->SetUnit(unit);
}

void CBXRCalc::RemoveWtpAnswerAttributes()
{
    if (m_wtp && m_wtpType >= WtpFree && m_wtpType <= WtpDouble)
        m_wtp->RemoveAnswerAttributes(*this);
}

void CBXRCalc::RebuildWtpAnswerAttributes()
{
    if (m_wtp && m_wtpType >= WtpFree && m_wtpType <= WtpDouble)
        m_wtp->RebuildAnswerAttributes(*this);
}

void CBXRCalc::InsertAttribute(int index, const std::string &name, const std::string &unit,
                               int kind, int reservedAnswerFlag)
{
    auto attribute = std::make_unique<CPersonalAttribute>(name, m_recordCount, unit, kind,
                                                          reservedAnswerFlag, -1);
    m_attributes.insert(m_attributes.begin() + index, std::move(attribute));
}

void CBXRCalc::RemoveAttribute(int index)
{
    m_attributes.erase(m_attributes.begin() + index);
}

int CBXRCalc::FindAttributeIndex(const std::string &name) const
{
    for (int i = 0; i < GetAttributeCount(); ++i) {
        if (m_attributes[i]->GetName() == name)
            return i;
    }
    return -1;
}

int CBXRCalc::FindWtpAnswerAttribute(int stage) const
{
    switch (m_wtpType) {
    case WtpFree:
    case WtpCard:
        return FindAttributeIndex(WtpAnswerAttributeName);
    case WtpSingle:
        return FindAttributeIndex(SingleBidAttributeName);
    case WtpDouble:
        return FindAttributeIndex(stage == 1 ? FirstBidAttributeName : SecondBidAttributeName);
    default:
        // The empty name is never looked up: an unnamed attribute is no answer attribute.
        return -1;
    }
}

CPersonalAttribute *CBXRCalc::GetWtpAnswerAttribute(int stage)
{
    const int i = FindWtpAnswerAttribute(stage);
    return i < 0 ? nullptr : GetAttribute(i);
}

const CPersonalAttribute *CBXRCalc::GetWtpAnswerAttribute(int stage) const
{
    const int i = FindWtpAnswerAttribute(stage);
    return i < 0 ? nullptr : GetAttribute(i);
}

int CBXRCalc::FindWtpResponseAttribute(int stage) const
{
    switch (m_wtpType) {
    case WtpSingle:
        return FindAttributeIndex(SingleResponseAttributeName);
    case WtpDouble:
        return FindAttributeIndex(stage == 1 ? FirstResponseAttributeName
                                             : SecondResponseAttributeName);
    default:
        return -1;
    }
}

CPersonalAttribute *CBXRCalc::GetWtpResponseAttribute(int stage)
{
    const int i = FindWtpResponseAttribute(stage);
    return i < 0 ? nullptr : GetAttribute(i);
}

const CPersonalAttribute *CBXRCalc::GetWtpResponseAttribute(int stage) const
{
    const int i = FindWtpResponseAttribute(stage);
    return i < 0 ? nullptr : GetAttribute(i);
}

bool CBXRCalc::IsWtpAnswerAttributeName(const std::string &name) const
{
    switch (m_wtpType) {
    case WtpFree:
    case WtpCard:
        return name == WtpAnswerAttributeName;
    case WtpSingle:
        return name == SingleBidAttributeName || name == SingleResponseAttributeName;
    case WtpDouble:
        return name == FirstBidAttributeName || name == FirstResponseAttributeName
               || name == SecondBidAttributeName || name == SecondResponseAttributeName;
    default:
        return false;
    }
}

int CBXRCalc::AddPopulation(const std::string &name, const std::string &unit,
                            const std::string &source, const std::string &memo)
{
    m_populations.push_back(std::make_unique<CPopulation>(name, unit, source, memo));
    return GetPopulationCount() - 1;
}

void CBXRCalc::GetSurveyPeriod(OleDate &from, OleDate &to) const
{
    from = m_surveyFrom;
    to = m_surveyTo;
}

void CBXRCalc::SetSurveyPeriod(const OleDate &from, const OleDate &to)
{
    m_surveyFrom = from;
    m_surveyTo = to;
}

void CBXRCalc::SetPaymentLumpSum()
{
    if (m_paymentMethod == PaymentLumpSum)
        return;
    SetPaymentFields(PaymentLumpSum, 0, 0, std::string());
}

void CBXRCalc::SetPaymentYearly(int years)
{
    if (m_paymentMethod == PaymentYearly && m_paymentYears == years)
        return;
    SetPaymentFields(PaymentYearly, years, 0, std::string());
}

void CBXRCalc::SetPaymentMonthly(int years, int months)
{
    if (m_paymentMethod == PaymentMonthly && m_paymentYears == years && m_paymentMonths == months)
        return;
    SetPaymentFields(PaymentMonthly, years, months, std::string());
}

void CBXRCalc::SetPaymentOther(const std::string &text)
{
    if (m_paymentMethod == PaymentOther && m_paymentOtherText == text)
        return;
    SetPaymentFields(PaymentOther, 0, 0, text);
}

void CBXRCalc::SetPaymentFields(int method, int years, int months, const std::string &otherText)
{
    m_paymentMethod = method;
    m_paymentYears = years;
    m_paymentMonths = months;
    m_paymentOtherText = otherText;
}

std::int64_t CBXRCalc::GetPopulationSize() const
{
    return saturatingInt64(m_populationSize);
}

std::int64_t CBXRCalc::GetRequiredResponses() const
{
    return saturatingInt64(m_requiredResponses);
}

bool CBXRCalc::GetRequiredDrawCount(std::int64_t &count) const
{
    return requiredDrawCount(m_requiredResponses, m_expectedResponseRate, count);
}

std::int64_t CBXRCalc::GetDrawnCount() const
{
    return saturatingInt64(m_drawnCount);
}

std::int64_t CBXRCalc::GetCollectedCount() const
{
    return saturatingInt64(m_collectedCount);
}

std::int64_t CBXRCalc::GetInputSampleCount() const
{
    return saturatingInt64(m_inputSampleCount);
}
