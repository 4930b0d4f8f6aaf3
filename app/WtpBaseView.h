#pragma once

#include "app/FormView.h"
#include "app/core/WtpCodeRules.h"
#include "app/core/WtpScreenFields.h"

#include <QString>

#include <string>
#include <vector>

class CComboBoxPlus;
class CConditionEdit;
class CEditPlus;

// The base of the four WTP settings screens (screens 2 to 5, templates 131 to 134): the amount-
// unit combo box 1117 and the first question's code block (no-answer 1110, don't-know 1119, note
// 1 1111 with memo 1113, note 2 1112 with memo 1114), the rules the codes keep, their transfer to
// and from the data set, and the screens' part of the update protocol.
//
// A screen loads and stores only while the data set's answer format is its own; otherwise it
// shows its controls disabled and says in the status bar that no answer format is chosen. Codes
// are refused when two of a question are equal and, where the format has bids, when a code
// equals a bid it would take out of the estimates along with it: when a code edit is left and
// again when the screen is to be left (hint 3) or a print, export or merge command is forwarded;
// the refusal shows "コードが重複しています" and keeps (or puts) the focus in that code edit.
// Nothing is refused while the program closes. Texts are code page 932.
class CWtpBaseView : public CBxrFormView
{
    Q_OBJECT

public:
    // `format` is the answer format (0 to 3) the screen edits.
    CWtpBaseView(unsigned templateId, int viewIndex, int format, ScreenHost &host,
                 QWidget *parent = nullptr);

    int wtpFormat() const { return m_format; }
    // Whether the data set's answer format is the screen's own.
    bool HasOwnFormat() const;

    // Binds the controls, sets up the code block, then the screen's own controls; once.
    void OnInitialUpdate() override;
    // Hint 4 for this screen clears the data set's WTP-untouched flag first; hint 3 also asks the
    // codes against the bids.
    void OnUpdate(int hint, CBXRCalc *calc, int viewIndex) override;
    // The help context of the control under the point: (template << 16) | one of the screens'
    // listed ids (the up-down 1079 answers as its edit 1078), else the template id.
    unsigned helpContextAt(const QPoint &point) const override;
    int OnHelpHitTest(const QPoint &point) const { return static_cast<int>(helpContextAt(point)); }

    // The status text of a screen whose answer format is not the data set's.
    static std::string FormatMismatchText();

protected:
    // The controls by id (object name "id<number>"), or null.
    template <class T> T *control(int id) const
    {
        return findChild<T *>(QStringLiteral("id%1").arg(id));
    }

    // The screens' part of the initial update, after the code block.
    virtual void InitControls() {}
    // The control the load gives the focus (the bid-kind edit, or the unit combo).
    virtual QWidget *loadFocusTarget() const;
    // The screen's fields beyond the code block, both ways; the store ends any grid editing and
    // sorts first.
    virtual void LoadScreenFields(const WtpScreenFields &) {}
    virtual void StoreScreenFields(WtpScreenFields &) {}
    // The present amounts of the screen's grid as the screen would store them.
    virtual BidAmounts bidAmounts() const { return {}; }
    // The code edit of a slot (WtpCodeSlot), or null where the screen has none.
    virtual CConditionEdit *codeEdit(int slot) const;

    void InitCodeControls();
    void LoadCodes(const WtpScreenFields &fields);
    void StoreCodes(WtpScreenFields &fields);
    // The duplicate check of the first question's four codes for the edit being left.
    bool CheckDuplicateCode(CConditionEdit &edit, std::string &message);
    // The check of the code of `edit` against the bids; `message` on a clash.
    bool CheckCodeAgainstBids(CConditionEdit &edit, std::string &message);
    // Sets up a code edit as the screens' code edits are: a real within +-DBL_MAX with at most
    // 10 decimals or nothing, checked by `check` when the focus leaves it.
    void SetUpCodeEdit(CConditionEdit *edit,
                       std::function<bool(CConditionEdit &, std::string &)> check);
    // The codes of every slot as the edits hold them (empty where a slot has no edit).
    void ReadCodes(OptionalNumber (&codes)[WtpCodeSlotCount]) const;
    int slotOf(const CConditionEdit &edit) const;

    void LoadFromCalc() override;
    void StoreToCalc() override;
    std::vector<int> helpControlIds() const override;

    bool isLoading() const { return m_loading; }

private:
    // The leave test of hint 3 and the forwarded commands: the focused box validates as a move to
    // the anchor would, then no code may equal a bid.
    bool CanLeaveScreen();
    void forwardCommand(int documentCommand);
    void showFormatState(bool own);

    int m_format;
    bool m_initialised = false;
    bool m_loading = false;
    CComboBoxPlus *m_unit = nullptr;
    CConditionEdit *m_codes[4] = {};
    CEditPlus *m_memos[2] = {};
};
