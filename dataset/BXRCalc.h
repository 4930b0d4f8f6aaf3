#pragma once

#include "dataset/ContentSnapshot.h"
#include "dataset/PersonalAttribute.h"
#include "dataset/Population.h"
#include "dataset/WtpBase.h"
#include "platform/core/OleDate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Archive;
class SafeFileWriter;

// The whole data set of one survey: overview, population and sampling plan, the answer format
// with its object, the attributes with one value per respondent record, the record numbers, up to
// five population statistics, the file path and version, the estimator tuning values and the
// confidence levels. Owns its answer-format object, attributes and population statistics.
//
// Texts are code page 932. Index arguments (attribute, record, population, stage, confidence
// index) are trusted to lie inside their ranges; callers loop over the counts. No operation
// reports an error. Not copyable: a second data set is constructed and loaded.
class CBXRCalc
{
public:
    using AttributeList = std::vector<std::unique_ptr<CPersonalAttribute>>;
    using PopulationList = std::vector<std::unique_ptr<CPopulation>>;

    enum PaymentMethod {
        PaymentLumpSum = 0,
        PaymentYearly = 1,
        PaymentMonthly = 2,
        PaymentOther = 3
    };
    enum WtpType { WtpNone = -1, WtpFree = 0, WtpCard = 1, WtpSingle = 2, WtpDouble = 3 };

    // Every field as a reset leaves it, except that the data set stays uninitialised (never
    // reported as modified) until NewDataSet or a load. Reads the "Calc" tuning values from the
    // profile and writes them straight back.
    CBXRCalc();
    CBXRCalc(const CBXRCalc &) = delete;
    CBXRCalc &operator=(const CBXRCalc &) = delete;
    virtual ~CBXRCalc();

    // Empties the data set: texts empty, dates now (from the clock), counts 0, expected response
    // rate 100, type -1 without object, no attributes or statistics. Leaves the record numbers,
    // the file version, the check values and the tuning values as they are.
    void Reset();
    // Deletes the answer-format object, every attribute and every population statistic.
    void FreeAll();
    // Reset, switch to the free-answer format, take the check values.
    void NewDataSet();

    // Answer format.
    int GetWtpType() const { return m_wtpType; }
    // The object of the type's class; null while the type is -1.
    CWtpBase *GetWtp() { return m_wtp.get(); }
    const CWtpBase *GetWtp() const { return m_wtp.get(); }
    // Switches the format: removes the old format's answer attributes, creates the object of the
    // new type with its answer attributes at the head of the list, and drops every record (the
    // user's attribute definitions stay). A type outside 0 to 3 changes nothing.
    void SetWtpType(int type);
    // Replaces the object by a new one of the type without touching any attribute (the file
    // reader's step); a type outside 0 to 3 does nothing.
    void CreateWtp(int type);
    void CreateWtpFree();
    void CreateWtpCard();
    void CreateWtpSingle();
    void CreateWtpDouble();
    // Sets the amount unit of the object; nothing without one.
    void SetWtpUnit(const std::string &unit);
    void RemoveWtpAnswerAttributes();
    void RebuildWtpAnswerAttributes();
    // 1 while the format may be changed without the overview screen's confirmation: set by a
    // reset, cleared by the WTP settings screens and the earlier-edition reader.
    int IsWtpTypeChangeFree() const { return m_wtpTypeChangeFree; }
    void ClearWtpTypeChangeFree() { m_wtpTypeChangeFree = 0; }

    // Attributes.
    int GetAttributeCount() const { return static_cast<int>(m_attributes.size()); }
    CPersonalAttribute *GetAttribute(int i) { return m_attributes[i].get(); }
    const CPersonalAttribute *GetAttribute(int i) const { return m_attributes[i].get(); }
    // The owning list itself, for screens and readers that rebuild it in place. Whoever takes
    // an attribute out owns it; every attribute put in must hold record-count values.
    AttributeList &GetAttributes() { return m_attributes; }
    const AttributeList &GetAttributes() const { return m_attributes; }
    // Creates an attribute (decimals -1, no limits or items, record-count empty values) at index.
    void InsertAttribute(int index, const std::string &name, const std::string &unit, int kind,
                         int reservedAnswerFlag);
    void RemoveAttribute(int index);
    // Index of the first attribute whose name equals the text byte for byte; -1 when none.
    int FindAttributeIndex(const std::string &name) const;
    // The reserved answer (or bid) attribute of the stage: "支払意思額回答" for types 0 and 1,
    // "提示額" for type 2, "初回提示額" (stage 1) or "二回目提示額" (any other stage) for
    // type 3. -1 or null when absent, and always for type -1.
    int FindWtpAnswerAttribute(int stage) const;
    CPersonalAttribute *GetWtpAnswerAttribute(int stage);
    const CPersonalAttribute *GetWtpAnswerAttribute(int stage) const;
    // The reserved response attribute: "提示結果" for type 2, "初回提示結果" / "二回目提示結果"
    // for type 3; -1 or null when absent, and always for the other types.
    int FindWtpResponseAttribute(int stage) const;
    CPersonalAttribute *GetWtpResponseAttribute(int stage);
    const CPersonalAttribute *GetWtpResponseAttribute(int stage) const;
    // Whether the name is one of the reserved names of the current type (false for type -1).
    bool IsWtpAnswerAttributeName(const std::string &name) const;

    // Records and values.
    int GetRecordCount() const { return m_recordCount; }
    // Resizes every attribute's values (new ones empty) and the record numbers (new ones 0).
    void SetRecordCount(int count);
    // Stores the record count as read from a file, without resizing anything.
    void SetRecordCountField(int count) { m_recordCount = count; }
    // Appends the other data set's values attribute by attribute (each cut to 16384), then sizes
    // the record numbers and the count to the last attribute's resulting count (0 without
    // attributes).
    void CopyRecordValues(const CBXRCalc &other);
    void ClearRecords();
    // Record number i becomes i + 1.
    void RenumberRecords();
    // The record numbers: the sheet row (1 to 16384) at which the input screen shows each record.
    std::vector<std::uint32_t> &GetRecordRows() { return m_recordRows; }
    const std::vector<std::uint32_t> &GetRecordRows() const { return m_recordRows; }
    std::uint32_t GetRecordRow(int record) const { return m_recordRows[record]; }
    void SetRecordRow(int record, std::uint32_t row) { m_recordRows[record] = row; }
    void SetInputValue(int attribute, int record, double value);
    // CPersonalAttribute::GetValidValue of that attribute.
    bool GetValidValue(int attribute, int record, double &value) const;
    // The records usable for every listed attribute at once: out gets one array per listed
    // attribute, all of the returned length, in record order. Unless keepSpecial, the answer
    // format's special codes and responses that are neither acceptance nor refusal make a
    // record unusable. Quantity-choice attributes contribute the representative value of the
    // code, the others the value itself.
    int CollectValidRecords(const std::vector<int> &attributes,
                            std::vector<std::vector<double>> &out, bool keepSpecial) const;
    // The same for one attribute; the usable values are appended to out. Returns their count.
    int CollectValues(int attribute, std::vector<double> &out, bool keepSpecial) const;
    // x, a value of the attribute, is the format's don't-know (no-answer) code: types 0 and 1
    // only, for the answer attribute.
    bool IsDontKnowAnswer(int attribute, double x) const;
    bool IsNoAnswer(int attribute, double x) const;
    // x is note code note (0 or 1) of the answer attribute, or, for type 3, of the second bid.
    bool IsNoteCodeAnswer(int attribute, double x, int note) const;
    // x is the code of item 0 (acceptance) or item 1 (refusal) of the stage's response
    // attribute; false when there is none.
    bool IsAcceptResponse(double x, int stage) const;
    bool IsRefuseResponse(double x, int stage) const;

    // Population statistics.
    int GetPopulationCount() const { return static_cast<int>(m_populations.size()); }
    CPopulation *GetPopulation(int i) { return m_populations[i].get(); }
    const CPopulation *GetPopulation(int i) const { return m_populations[i].get(); }
    PopulationList &GetPopulations() { return m_populations; }
    const PopulationList &GetPopulations() const { return m_populations; }
    // Appends a statistic with the four texts and no classes; returns its index.
    int AddPopulation(const std::string &name, const std::string &unit,
                      const std::string &source, const std::string &memo);

    // Statistics routines; they use no field of the data set. Each gives 0 results and false for
    // an empty array.
    // Arithmetic mean, minimum and maximum.
    static bool CalcMeanMinMax(const std::vector<double> &x, double &mean, double &minimum,
                               double &maximum);
    // Deviations about the caller's mean, with divisor n - 1 (sample; NaN for one value) and n.
    static bool CalcStdDev(const std::vector<double> &x, double mean, double &sampleSd,
                           double &populationSd);
    // Correlation over the elements of x, about the mean of x and the mean of the whole of y
    // (Pearson's coefficient when both have one length); false also when y is shorter than x.
    // A constant array gives NaN.
    static bool CalcCorrelation(const std::vector<double> &x, const std::vector<double> &y,
                                double &r);
    // Every element becomes (x - a) / b.
    static void Standardize(std::vector<double> &x, double a, double b);

    // Survey overview.
    const std::string &GetSurveyName() const { return m_surveyName; }
    void SetSurveyName(const std::string &text) { m_surveyName = text; }
    const std::string &GetSurveyOrganisation() const { return m_surveyOrganisation; }
    void SetSurveyOrganisation(const std::string &text) { m_surveyOrganisation = text; }
    void GetSurveyPeriod(OleDate &from, OleDate &to) const;
    void SetSurveyPeriod(const OleDate &from, const OleDate &to);
    const std::string &GetSurveyMethod() const { return m_surveyMethod; }
    void SetSurveyMethod(const std::string &text) { m_surveyMethod = text; }
    const std::string &GetPaymentVehicle() const { return m_paymentVehicle; }
    void SetPaymentVehicle(const std::string &text) { m_paymentVehicle = text; }
    int GetPaymentMethod() const { return m_paymentMethod; }
    int GetPaymentYears() const { return m_paymentYears; }
    int GetPaymentMonths() const { return m_paymentMonths; }
    const std::string &GetPaymentOtherText() const { return m_paymentOtherText; }
    // Method 0; years, months and the other text cleared (nothing changes while the method is
    // already 0).
    void SetPaymentLumpSum();
    void SetPaymentYearly(int years);
    void SetPaymentMonthly(int years, int months);
    void SetPaymentOther(const std::string &text);
    // The four payment fields exactly as a file holds them, without the setters' rules.
    void SetPaymentFields(int method, int years, int months, const std::string &otherText);
    int GetNoPaymentPeriod() const { return m_noPaymentPeriod; }
    void SetNoPaymentPeriod(int flag) { m_noPaymentPeriod = flag; }

    // Population and sampling plan. The counts are whole numbers kept as doubles; the integer
    // getters truncate toward zero, saturate at the int64 range and give 0 for NaN. The Value
    // forms read and write the stored double, for the file readers and writers.
    const std::string &GetPopulationArea() const { return m_populationArea; }
    void SetPopulationArea(const std::string &text) { m_populationArea = text; }
    std::int64_t GetPopulationSize() const;
    void SetPopulationSize(std::int64_t size) { m_populationSize = static_cast<double>(size); }
    double GetPopulationSizeValue() const { return m_populationSize; }
    void SetPopulationSizeValue(double value) { m_populationSize = value; }
    // 0 persons, 1 households.
    int GetPopulationUnit() const { return m_populationUnit; }
    void SetPopulationUnit(int unit) { m_populationUnit = unit; }
    const OleDate &GetPopulationDate() const { return m_populationDate; }
    void SetPopulationDate(const OleDate &date) { m_populationDate = date; }
    const std::string &GetPopulationMemo() const { return m_populationMemo; }
    void SetPopulationMemo(const std::string &text) { m_populationMemo = text; }
    const std::string &GetSamplingMethod() const { return m_samplingMethod; }
    void SetSamplingMethod(const std::string &text) { m_samplingMethod = text; }
    const std::string &GetSamplingFrame() const { return m_samplingFrame; }
    void SetSamplingFrame(const std::string &text) { m_samplingFrame = text; }
    std::int64_t GetRequiredResponses() const;
    void SetRequiredResponses(std::int64_t n) { m_requiredResponses = static_cast<double>(n); }
    double GetRequiredResponsesValue() const { return m_requiredResponses; }
    void SetRequiredResponsesValue(double value) { m_requiredResponses = value; }
    // Percent.
    double GetExpectedResponseRate() const { return m_expectedResponseRate; }
    void SetExpectedResponseRate(double rate) { m_expectedResponseRate = rate; }
    // Required draw count derived from the required responses and the expected response rate;
    // false (count 0) while the rate is not above 0.
    bool GetRequiredDrawCount(std::int64_t &count) const;
    std::int64_t GetDrawnCount() const;
    void SetDrawnCount(std::int64_t n) { m_drawnCount = static_cast<double>(n); }
    double GetDrawnCountValue() const { return m_drawnCount; }
    void SetDrawnCountValue(double value) { m_drawnCount = value; }
    const std::string &GetSamplingMemo() const { return m_samplingMemo; }
    void SetSamplingMemo(const std::string &text) { m_samplingMemo = text; }
    std::int64_t GetCollectedCount() const;
    void SetCollectedCount(std::int64_t n) { m_collectedCount = static_cast<double>(n); }
    double GetCollectedCountValue() const { return m_collectedCount; }
    void SetCollectedCountValue(double value) { m_collectedCount = value; }
    std::int64_t GetInputSampleCount() const;
    void SetInputSampleCount(std::int64_t n) { m_inputSampleCount = static_cast<double>(n); }
    double GetInputSampleCountValue() const { return m_inputSampleCount; }
    void SetInputSampleCountValue(double value) { m_inputSampleCount = value; }

    // File path (empty for a new data set) and the four version characters of the last
    // current-edition file read; both kept by the file operations.
    const std::string &GetFilePath() const { return m_filePath; }
    void SetFilePath(const std::string &path) { m_filePath = path; }
    const std::string &GetFileVersion() const { return m_fileVersion; }
    void SetFileVersion(const std::string &version) { m_fileVersion = version; }

    // Estimator tuning values, read from the profile section "Calc" at construction.
    double GetRhoMin() const { return m_rhoMin; }
    double GetDinvLim() const { return m_dinvLim; }
    int GetTnblIteration() const { return m_tnblIteration; }
    double GetTnblEps() const { return m_tnblEps; }
    double GetTnblEps2() const { return m_tnblEps2; }
    double GetTnblEpsInv() const { return m_tnblEpsInv; }
    double GetTnblBidRange() const { return m_tnblBidRange; }
    // Confidence level in percent (90, 95, 99) and its normal quantile, index 0 to 2.
    int GetConfidenceLevel(int i) const { return m_confidenceLevels[i]; }
    double GetConfidenceQuantile(int i) const { return m_confidenceQuantiles[i]; }

    // Data-set files. Paths are code page 932. Each operation returns a code that
    // GetErrorMessage turns into the user's text: 0 success, 3 the file could not be written,
    // 4 not a data-set file, 5 the file cannot be opened, 6 a read error, 7 broken content,
    // 8 a file version this program does not read.
    //
    // Reads the file at path, of either edition. On success the check values are taken, the path
    // is stored and the format-change-free flag is cleared. Code 5 leaves the data set as it was;
    // any other failure leaves a new data set (NewDataSet).
    int Load(const std::string &path);
    // The readers behind Load, on the file at path or on its bytes. On failure the data set is
    // half read (Load makes it new) and GetLoadFailure says where reading stopped.
    int LoadCurrentEdition(const std::string &path);
    int ReadCurrentEdition(std::string_view file);
    int LoadOldEdition(const std::string &path);
    int ReadOldEdition(std::string_view file);
    // Whether the file version is "1.00" or "0.05".
    bool IsSupportedVersion() const;
    // Writes the data set in the current edition (version "1.00"; the version field stays as it
    // is), replacing the file so that it always holds the old or the new content, and keeps the
    // former file as "path without its extension" + ".bak" unless that backup exists. On success
    // the check values are taken and the path stored; on failure (3) nothing in memory changes.
    // `writer` is the file layer, for tests that make a step fail.
    int Save(const std::string &path);
    int Save(const std::string &path, const SafeFileWriter &writer);
    // Writes the data set into a storing archive, or reads it from a loading one, replacing the
    // overview, answer format, attributes, record numbers and statistics. Reading returns false
    // on bytes the writer cannot have written (see the archive's failure()).
    [[nodiscard]] bool Serialize(Archive &archive);
    // The user's text of an error code (code page 932); code 8 names the file version read, with
    // control bytes escaped.
    std::string GetErrorMessage(int code) const;
    // Where the last failed read stopped: offset and field (ASCII, for diagnostics and tests).
    const std::string &GetLoadFailure() const { return m_loadFailure; }

    // Change detection. TakeChecksums stores the four check values and the exact snapshot of
    // what they were fed; IsModified is true when either differs now (never before the first
    // reset; the wait cursor shows while it runs). The locked word, the editable flag, the tuning
    // values, the file path and version and the time of day of the dates do not enter.
    void TakeChecksums();
    bool IsModified() const;
    double GetOverviewChecksum() const { return overviewChecksum(nullptr); }
    double GetWtpChecksum() const { return wtpChecksum(nullptr); }
    double GetAttributesChecksum() const { return attributesChecksum(nullptr); }
    double GetPopulationsChecksum() const { return populationsChecksum(nullptr); }
    // The check values stored by the last TakeChecksums, in the order overview, answer format,
    // attributes, population statistics.
    double GetStoredChecksum(int part) const { return m_checksums[part]; }

private:
    bool loadArchive(Archive &archive);
    static void ReadOldEditionWtpSettings(CWtpBase &wtp, std::string_view header);
    int readOldEditionBlocks(std::string_view file);
    void placeOldEditionAnswerAttributes();
    // The reserved answer attributes of a format, in their order at the head of the list.
    static std::vector<const char *> reservedAttributeNames(int type);

    static constexpr int ChecksumParts = 4;

    void resetFields();
    void readTuningValues();
    template <class Format> void createWtpOf(int type);
    double overviewChecksum(ContentSnapshot *snapshot) const;
    double wtpChecksum(ContentSnapshot *snapshot) const;
    double attributesChecksum(ContentSnapshot *snapshot) const;
    double populationsChecksum(ContentSnapshot *snapshot) const;
    double partChecksum(int part, ContentSnapshot *snapshot) const;
    // The attribute part from check values taken one attribute at a time, in list order.
    static double combineAttributeChecksums(const std::vector<double> &values);
    // TakeChecksums, with the attribute part from m_loadedAttributeChecks when it was taken.
    void takeChecksumsAfterLoad();
    bool isSpecialValue(int attribute, double x) const;
    double collectedValue(int attribute, double x) const;

    std::string m_surveyName;
    std::string m_surveyOrganisation;
    OleDate m_surveyFrom;
    OleDate m_surveyTo;
    std::string m_surveyMethod;
    std::string m_paymentVehicle;
    int m_paymentMethod = PaymentLumpSum;
    int m_paymentYears = 0;
    int m_paymentMonths = 0;
    int m_noPaymentPeriod = 0;
    std::string m_paymentOtherText;
    std::string m_populationArea;
    double m_populationSize = 0.0;
    int m_populationUnit = 0;
    OleDate m_populationDate;
    std::string m_populationMemo;
    std::string m_samplingMethod;
    std::string m_samplingFrame;
    double m_requiredResponses = 0.0;
    double m_expectedResponseRate = 100.0;
    double m_drawnCount = 0.0;
    std::string m_samplingMemo;
    double m_collectedCount = 0.0;
    double m_inputSampleCount = 0.0;
    int m_recordCount = 0;
    int m_wtpType = WtpNone;
    std::unique_ptr<CWtpBase> m_wtp;
    AttributeList m_attributes;
    std::vector<std::uint32_t> m_recordRows;
    PopulationList m_populations;
    std::string m_filePath;
    std::string m_fileVersion;
    std::string m_loadFailure;
    int m_wtpTypeChangeFree = 1;
    int m_initialised = 0;
    double m_checksums[ChecksumParts] = {0.0, 0.0, 0.0, 0.0};
    ContentSnapshot m_snapshots[ChecksumParts];
    // Filled by the reader of the current edition during Load only: each attribute's check value
    // and its snapshot, taken as soon as the attribute is read, while its values are still in the
    // cache. Load's TakeChecksums uses them (the attributes do not change in between); the
    // snapshot's storage is kept for the next load.
    struct LoadedAttributeChecks
    {
        bool wanted = false;
        bool taken = false;
        std::vector<double> values;
        ContentSnapshot snapshot;
    };
    LoadedAttributeChecks m_loadedAttributeChecks;

    double m_rhoMin = 0.0;
    double m_dinvLim = 0.0;
    int m_tnblIteration = 0;
    double m_tnblEps = 0.0;
    double m_tnblEps2 = 0.0;
    double m_tnblEpsInv = 0.0;
    double m_tnblBidRange = 0.0;
    int m_confidenceLevels[3] = {90, 95, 99};
    double m_confidenceQuantiles[3] = {1.64485, 1.95996, 2.57583};
};
