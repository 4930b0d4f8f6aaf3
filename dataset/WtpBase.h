#pragma once

#include "dataset/OptionalNumber.h"

#include <string>
#include <vector>

class CBXRCalc;
class CInputData;
class CPersonalAttribute;
class ChecksumFeed;
class ContentSnapshot;

// The WTP answer format of a data set (free answer, payment card, single- or double-bounded
// dichotomous choice): the amount unit, the special answer codes and, in the derived classes,
// the bids. It lays out the reserved answer attributes at the head of the data set's attribute
// list: it creates them with their items, removes them and rebuilds them after an edit of the
// bids or codes, keeping the respondents' values. Owned by the data set. Texts are code page 932.
class CWtpBase
{
public:
    // A note code of the special answer codes, with its memo.
    struct INPUTCODENOTE
    {
        OptionalNumber m_code;
        std::string m_memo;
    };
    // The special answer codes of one question; an empty code is not used.
    struct INPUTCODE
    {
        OptionalNumber m_noAnswerCode;
        OptionalNumber m_dontKnowCode;
        INPUTCODENOTE m_notes[2];
    };

    virtual ~CWtpBase() = default;

    // The data set's answer-format type of this class: 0 free answer, 1 payment card,
    // 2 single-bounded, 3 double-bounded.
    virtual int GetType() const = 0;
    // Remove the format's answer attributes by position from the head of the list.
    virtual void RemoveAnswerAttributes(CBXRCalc &calc) = 0;
    // Insert the format's answer attributes, with their items, at the head of the list.
    virtual void AddAnswerAttributes(CBXRCalc &calc) = 0;
    // Remove and re-add the answer attributes so that their items follow the current unit, bids
    // and codes; the respondents' values of those attributes are kept.
    virtual void RebuildAnswerAttributes(CBXRCalc &calc) = 0;
    // Check value of the change detection; also records what it fed into snapshot when given.
    virtual double GetChecksum(ContentSnapshot *snapshot = nullptr) const = 0;

    const std::string &GetUnit() const { return m_unit; }
    void SetUnit(const std::string &unit) { m_unit = unit; }

    double GetNoAnswerCode() const { return m_inputCodes.m_noAnswerCode.GetValue(); }
    void SetNoAnswerCode(double code) { m_inputCodes.m_noAnswerCode.Set(code); }
    void ClearNoAnswerCode() { m_inputCodes.m_noAnswerCode.Clear(); }
    bool HasNoAnswerCode() const { return m_inputCodes.m_noAnswerCode.IsSet(); }
    double GetDontKnowCode() const { return m_inputCodes.m_dontKnowCode.GetValue(); }
    void SetDontKnowCode(double code) { m_inputCodes.m_dontKnowCode.Set(code); }
    void ClearDontKnowCode() { m_inputCodes.m_dontKnowCode.Clear(); }
    bool HasDontKnowCode() const { return m_inputCodes.m_dontKnowCode.IsSet(); }

    // Note i is 0 (note 1) or 1 (note 2).
    double GetNoteCodeAt(int i) const { return m_inputCodes.m_notes[i].m_code.GetValue(); }
    void SetNoteCodeAt(int i, double code) { m_inputCodes.m_notes[i].m_code.Set(code); }
    void ClearNoteCodeAt(int i) { m_inputCodes.m_notes[i].m_code.Clear(); }
    bool HasNoteCodeAt(int i) const { return m_inputCodes.m_notes[i].m_code.IsSet(); }
    const std::string &GetNoteTextAt(int i) const { return m_inputCodes.m_notes[i].m_memo; }
    void SetNoteTextAt(int i, const std::string &text) { m_inputCodes.m_notes[i].m_memo = text; }
    double GetNoteCode1() const { return GetNoteCodeAt(0); }
    double GetNoteCode2() const { return GetNoteCodeAt(1); }
    bool HasNoteCode1() const { return HasNoteCodeAt(0); }
    bool HasNoteCode2() const { return HasNoteCodeAt(1); }
    const std::string &GetNoteText1() const { return GetNoteTextAt(0); }
    const std::string &GetNoteText2() const { return GetNoteTextAt(1); }

    // The codes of the (first) question, for the file readers and writers.
    INPUTCODE &GetInputCodes() { return m_inputCodes; }
    const INPUTCODE &GetInputCodes() const { return m_inputCodes; }

    // Check value of the input codes, continuing the caller's weight.
    double GetInputCodeChecksum(double &weight, ContentSnapshot *snapshot = nullptr) const;

    // Appends "無回答", "わからない", "備考1", "備考2" for the present codes of the (first)
    // question, then fixes every item the attribute holds.
    void AddSpecialCodeItems(CPersonalAttribute &attribute) const;

protected:
    CWtpBase() = default;
    CWtpBase(const CWtpBase &) = default;
    CWtpBase &operator=(const CWtpBase &) = default;

    static double inputCodeChecksum(const INPUTCODE &codes, ChecksumFeed &feed);
    // The rebuild of every format: copies out the values of its first count attributes, removes
    // and re-adds the answer attributes and puts the values back at the same indexes.
    void rebuildKeepingValues(CBXRCalc &calc, int count);
    // Removes the attributes at the given positions, highest first, skipping absent ones.
    static void removeHeadAttributes(CBXRCalc &calc, int count);

    std::string m_unit;
    INPUTCODE m_inputCodes;
};
