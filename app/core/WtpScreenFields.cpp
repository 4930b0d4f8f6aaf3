#include "app/core/WtpScreenFields.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"

namespace {

OptionalNumber codeOf(bool has, double value)
{
    OptionalNumber code;
    if (has)
        code.Set(value);
    return code;
}

} // namespace

bool LoadWtpScreenFields(const CBXRCalc &calc, int format, WtpScreenFields &fields)
{
    const CWtpBase *wtp = calc.GetWtp();
    if (wtp == nullptr || calc.GetWtpType() != format)
        return false;
    fields = WtpScreenFields();
    fields.unit = wtp->GetUnit();
    fields.codes[CodeNoAnswer] = codeOf(wtp->HasNoAnswerCode(), wtp->GetNoAnswerCode());
    fields.codes[CodeDontKnow] = codeOf(wtp->HasDontKnowCode(), wtp->GetDontKnowCode());
    for (int i = 0; i < 2; ++i) {
        fields.codes[CodeNote1 + i] = codeOf(wtp->HasNoteCodeAt(i), wtp->GetNoteCodeAt(i));
        fields.memos[i] = wtp->GetNoteTextAt(i);
    }
    if (format == CBXRCalc::WtpDouble) {
        const auto &twice = static_cast<const CWtpDouble &>(*wtp);
        for (int i = 0; i < 2; ++i) {
            fields.codes[CodeSecondNote1 + i]
                = codeOf(twice.HasSecondNoteCodeAt(i), twice.GetSecondNoteCodeAt(i));
            fields.memos[2 + i] = twice.GetSecondNoteTextAt(i);
        }
        fields.acceptedBids = twice.GetSecondBidsIfAccepted();
        fields.refusedBids = twice.GetSecondBidsIfRefused();
    }
    if (format >= CBXRCalc::WtpCard) {
        const auto &card = static_cast<const CWtpCard &>(*wtp);
        fields.firstBids = card.GetAmounts();
        const int kinds = card.GetBidRowCount();
        fields.bidKinds = kinds < 1 ? WtpScreenFields::DefaultBidKinds : kinds;
    }
    return true;
}

bool StoreWtpScreenFields(CBXRCalc &calc, int format, const WtpScreenFields &fields)
{
    CWtpBase *wtp = calc.GetWtp();
    if (wtp == nullptr || calc.GetWtpType() != format)
        return false;
    wtp->SetUnit(fields.unit);
    const OptionalNumber &noAnswer = fields.codes[CodeNoAnswer];
    noAnswer.IsSet() ? wtp->SetNoAnswerCode(noAnswer.GetValue()) : wtp->ClearNoAnswerCode();
    const OptionalNumber &dontKnow = fields.codes[CodeDontKnow];
    dontKnow.IsSet() ? wtp->SetDontKnowCode(dontKnow.GetValue()) : wtp->ClearDontKnowCode();
    for (int i = 0; i < 2; ++i) {
        const OptionalNumber &note = fields.codes[CodeNote1 + i];
        note.IsSet() ? wtp->SetNoteCodeAt(i, note.GetValue()) : wtp->ClearNoteCodeAt(i);
        wtp->SetNoteTextAt(i, fields.memos[i]);
    }
    if (format == CBXRCalc::WtpDouble) {
        auto &twice = static_cast<CWtpDouble &>(*wtp);
        for (int i = 0; i < 2; ++i) {
            const OptionalNumber &note = fields.codes[CodeSecondNote1 + i];
            note.IsSet() ? twice.SetSecondNoteCodeAt(i, note.GetValue())
                         : twice.ClearSecondNoteCodeAt(i);
            twice.SetSecondNoteTextAt(i, fields.memos[2 + i]);
        }
        twice.SetBids(fields.firstBids, fields.acceptedBids, fields.refusedBids);
    } else if (format >= CBXRCalc::WtpCard) {
        static_cast<CWtpCard &>(*wtp).SetBids(fields.firstBids);
    }
    if (format >= CBXRCalc::WtpCard)
        static_cast<CWtpCard &>(*wtp).SetBidRowCount(fields.bidKinds);
    calc.SetWtpUnit(fields.unit);
    calc.RebuildWtpAnswerAttributes();
    return true;
}
