#pragma once

#include "dataset/WtpSingle.h"

#include <vector>

// Double-bounded dichotomous choice: the first bids (the card amounts), the second bids after
// acceptance and after refusal (three parallel arrays of one length, one entry per bid row; -1
// marks a missing bid) and the codes of the second question. Its answer attributes are
// "初回提示額", "初回提示結果", "二回目提示額" and "二回目提示結果". The response codes it
// inherits are not used; it keeps one set per stage.
class CWtpDouble : public CWtpSingle
{
public:
    CWtpDouble();

    int GetType() const override { return 3; }
    void RemoveAnswerAttributes(CBXRCalc &calc) override;
    void AddAnswerAttributes(CBXRCalc &calc) override;
    void RebuildAnswerAttributes(CBXRCalc &calc) override;
    double GetChecksum(ContentSnapshot *snapshot = nullptr) const override;

    const std::vector<double> &GetSecondBidsIfAccepted() const { return m_secondBidsIfAccepted; }
    const std::vector<double> &GetSecondBidsIfRefused() const { return m_secondBidsIfRefused; }
    double GetSecondBidIfAcceptedAt(int i) const { return m_secondBidsIfAccepted[i]; }
    double GetSecondBidIfRefusedAt(int i) const { return m_secondBidsIfRefused[i]; }
    // Replaces the three arrays with copies cut to the length of the shortest.
    void SetBids(const std::vector<double> &firstBids, const std::vector<double> &ifAccepted,
                 const std::vector<double> &ifRefused);
    // Replaces the first bids only; the second bids are cut to their number or padded with -1
    // (missing), so that the three arrays keep one length.
    void SetBids(const std::vector<double> &firstBids) override;

    // The second question's note i (0 or 1); its no-answer and don't-know codes are reached
    // through GetSecondInputCodes.
    double GetSecondNoteCodeAt(int i) const
    {
        return m_secondInputCodes.m_notes[i].m_code.GetValue();
    }
    void SetSecondNoteCodeAt(int i, double code) { m_secondInputCodes.m_notes[i].m_code.Set(code); }
    void ClearSecondNoteCodeAt(int i) { m_secondInputCodes.m_notes[i].m_code.Clear(); }
    void ClearSecondNoteCode1() { ClearSecondNoteCodeAt(0); }
    void ClearSecondNoteCode2() { ClearSecondNoteCodeAt(1); }
    bool HasSecondNoteCodeAt(int i) const { return m_secondInputCodes.m_notes[i].m_code.IsSet(); }
    const std::string &GetSecondNoteTextAt(int i) const
    {
        return m_secondInputCodes.m_notes[i].m_memo;
    }
    void SetSecondNoteTextAt(int i, const std::string &text)
    {
        m_secondInputCodes.m_notes[i].m_memo = text;
    }
    double GetSecondNoteCode1() const { return GetSecondNoteCodeAt(0); }
    double GetSecondNoteCode2() const { return GetSecondNoteCodeAt(1); }
    bool HasSecondNoteCode1() const { return HasSecondNoteCodeAt(0); }
    bool HasSecondNoteCode2() const { return HasSecondNoteCodeAt(1); }
    const std::string &GetSecondNoteText1() const { return GetSecondNoteTextAt(0); }
    const std::string &GetSecondNoteText2() const { return GetSecondNoteTextAt(1); }

    INPUTCODE &GetSecondInputCodes() { return m_secondInputCodes; }
    const INPUTCODE &GetSecondInputCodes() const { return m_secondInputCodes; }

    const double *GetFirstResponseCodes() const { return m_firstResponseCodes; }
    const double *GetSecondResponseCodes() const { return m_secondResponseCodes; }

    // One item per distinct second bid in ascending order, then "備考1" and "備考2" for the
    // second question's present note codes; then fixes every item.
    void AddSecondBidItems(CPersonalAttribute &attribute) const;

private:
    INPUTCODE m_secondInputCodes;
    std::vector<double> m_secondBidsIfAccepted;
    std::vector<double> m_secondBidsIfRefused;
    double m_firstResponseCodes[ResponseCodeCount];
    double m_secondResponseCodes[ResponseCodeCount];
};
