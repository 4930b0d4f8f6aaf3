/*
 * Runs the double-bounded screen: it moves the bid rows and the second question's codes and memos
 * between the controls and WtpScreenFields, and sets the two headings over the grid's columns.
 * InitControls has to run before loading or storing, since both use the edit pointers it caches.
 * The first question's code edits are left to CWtpBidView, reached through codeEdit.
 */
#include "app/WtpDoubleView.h"

#include "app/WtpDoubleListCtrl.h"
#include "app/core/WtpLayout.h"
#include "dataset/BXRCalc.h"
#include "dataset/DocumentFrame.h"
#include "res/DialogIds.h"
#include "widgets/ConditionEdit.h"
#include "widgets/EditPlus.h"

#include "ui_WtpDoubleView.h"

#include <QLabel>

namespace {

constexpr int GridId = 1326;
constexpr int MaxKinds = 20;
constexpr int SecondCodeIds[2] = {1333, 1335};
constexpr int SecondMemoIds[2] = {1334, 1336};
constexpr int FirstHeadingId = 1338;
constexpr int SecondHeadingId = 1325;
constexpr int MemoLimit = 300;

} // namespace

CWtpDoubleView::CWtpDoubleView(ScreenHost &host, QWidget *parent)
    : CWtpBidView(IddWtpDoubleView, ViewIndex::WtpDouble, CBXRCalc::WtpDouble, GridId, "WtpDouble",
                  MaxKinds, host, parent)
    , m_ui(std::make_unique<Ui::WtpDoubleView>())
{
    m_ui->setupUi(this);
}

CWtpDoubleView::~CWtpDoubleView() = default;

CWtpDoubleListCtrl *CWtpDoubleView::list() const
{
    return control<CWtpDoubleListCtrl>(GridId);
}

void CWtpDoubleView::InitControls()
{
    CWtpBidView::InitControls();
    list()->SetRowCount(WtpScreenFields::DefaultBidKinds);
    for (int i = 0; i < 2; ++i) {
        m_secondCodes[i] = control<CConditionEdit>(SecondCodeIds[i]);
        m_secondMemos[i] = control<CEditPlus>(SecondMemoIds[i]);
        SetUpCodeEdit(m_secondCodes[i], [this](CConditionEdit &e, std::string &message) {
            // The duplicate test comes first; when it fails, the bid test is skipped, so the
            // message stays the one about the duplicate.
            return CheckSecondDuplicateCode(e, message) && CheckCodeAgainstBids(e, message);
        });
        if (m_secondMemos[i] != nullptr)
            m_secondMemos[i]->LimitText(MemoLimit);
    }
}

CConditionEdit *CWtpDoubleView::codeEdit(int slot) const
{
    // The subtraction turns a slot into array index 0 or 1, so the two second-question slots must
    // stay consecutive.
    if (slot == CodeSecondNote1 || slot == CodeSecondNote2)
        return m_secondCodes[slot - CodeSecondNote1];
    return CWtpBidView::codeEdit(slot);
}

bool CWtpDoubleView::CheckSecondDuplicateCode(CConditionEdit &edit, std::string &message)
{
    const int slot = slotOf(edit);
    OptionalNumber codes[WtpCodeSlotCount];
    ReadCodes(codes);
    // Slots below CodeSecondNote1 pass at once, as this check covers the second question only.
    if (slot < CodeSecondNote1 || !IsDuplicateCode(codes, slot))
        return true;
    message = DuplicateCodeMessage;
    return false;
}

void CWtpDoubleView::LoadScreenFields(const WtpScreenFields &fields)
{
    for (int i = 0; i < 2; ++i) {
        const OptionalNumber &code = fields.codes[CodeSecondNote1 + i];
        if (code.IsSet())
            m_secondCodes[i]->SetDouble(code.GetValue());
        else
            m_secondCodes[i]->Clear();
        // Memos 0 and 1 come before the second question's, which sit at indexes 2 and 3 of the
        // same array.
        m_secondMemos[i]->SetWindowText(fields.memos[2 + i]);
    }
    showBidKinds(fields.bidKinds);
    list()->LoadBids(fields.firstBids, fields.acceptedBids, fields.refusedBids);
}

void CWtpDoubleView::StoreScreenFields(WtpScreenFields &fields)
{
    OptionalNumber codes[WtpCodeSlotCount];
    ReadCodes(codes);
    for (int i = 0; i < 2; ++i) {
        fields.codes[CodeSecondNote1 + i] = codes[CodeSecondNote1 + i];
        fields.memos[2 + i] = m_secondMemos[i]->GetWindowText();
    }
    // Leaving the grid sorts the rows and adjusts misplaced second bids, so it must precede
    // ReadBids or the unadjusted amounts would be stored.
    list()->LeaveGrid();
    list()->ReadBids(fields.firstBids, fields.acceptedBids, fields.refusedBids);
    fields.bidKinds = GetBidKinds();
}

// Gathers first bids separately from all bids. A row of 1000, 2000 and -1 adds 1000 to firstBids,
// and 1000 and 2000 to all; the -1 marks a missing second bid and is left out.
BidAmounts CWtpDoubleView::bidAmounts() const
{
    BidAmounts amounts;
    for (const BidRow &row : list()->core().StoredRows()) {
        amounts.firstBids.push_back(row.first);
        amounts.all.push_back(row.first);
        for (double second : {row.ifAccepted, row.ifRefused}) {
            if (second >= 0.0)
                amounts.all.push_back(second);
        }
    }
    return amounts;
}

void CWtpDoubleView::placeExtras()
{
    CWtpDoubleListCtrl *grid = list();
    auto *first = control<QLabel>(FirstHeadingId);
    auto *second = control<QLabel>(SecondHeadingId);
    QWidget *strip = first != nullptr ? first->parentWidget() : nullptr;
    if (strip == nullptr || second == nullptr)
        return;
    // The columns start inside the grid's frame.
    const int frame = grid->frameWidth();
    // Converts the grid's position to the strip's coordinates, as the headings are children of the
    // strip. With the grid at x 20, the strip at 5 and a frame of 1, gridLeft is 16. This holds
    // while grid and strip share a parent.
    const int gridLeft = grid->x() - strip->x() + frame;
    const BidHeadingPlacement p = PlaceBidHeadings(
        gridLeft, grid->width() - 2 * frame, grid->GetColumnWidth(0), grid->GetColumnWidth(1));
    // One pixel above the grid, at their design height.
    const int top = grid->y() - strip->y() - 1 - first->height();
    first->setGeometry(p.firstLeft, top, p.firstWidth, first->height());
    second->setGeometry(p.secondLeft, top, p.secondWidth, second->height());
}
