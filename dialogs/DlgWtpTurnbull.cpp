/*
 * Lets the user pick Turnbull means and a confidence level, exchanged with the record's flags in
 * DoDataExchange. When only one mean may be chosen, OnInitDialog swaps the check boxes for radio
 * buttons and sets the lower-mean flag before it calls the base, so the base already works with
 * the final controls.
 */
#include "dialogs/DlgWtpTurnbull.h"

#include "res/EstimationDialogControls.h"
#include "widgets/DataExchange.h"

#include "ui_DlgWtpTurnbull.h"

#include <QCheckBox>
#include <QLayout>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace Id = IdcWtpTurnbull;

CDlgWtpTurnbull::CDlgWtpTurnbull(QWidget *parent)
    : CDialogEx(IddWtpTurnbull, parent)
    , WtpTurnbullSettings(nullptr, nullptr, 0, nullptr)
{
    Ui::DlgWtpTurnbull().setupUi(this);
}

CDlgWtpTurnbull::~CDlgWtpTurnbull() = default;

bool CDlgWtpTurnbull::OnInitDialog()
{
    if (IsOneMeanOnly()) {
        useRadioButtons();
        SetMeanFlag(LowerMean, 1);
    }
    return CDialogEx::OnInitDialog();
}

void CDlgWtpTurnbull::useRadioButtons()
{
    // A check box cannot become a radio button: each is replaced in its place and in the focus
    // order. The three share their parent, which makes them one exclusive group.
    std::vector<QWidget *> chain;
    // The focus chain is a ring, so the walk ends on coming back to the dialog. It is recorded
    // before any box is replaced, since creating and deleting widgets changes it.
    for (QWidget *w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w);
    }
    for (const int id : {Id::UpperMean, Id::MiddleMean, Id::LowerMean}) {
        auto *box = Item<QCheckBox>(id);
        if (box == nullptr || box->parentWidget() == nullptr)
            continue;
        auto *radio = new QRadioButton(box->text(), box->parentWidget());
        radio->setObjectName(box->objectName());
        radio->setProperty("ctrlId", id);
        // replaceWidget hands the old layout item to the caller, who must delete it; the box
        // itself is a separate object, deleted below.
        if (QLayout *layout = box->parentWidget()->layout())
            delete layout->replaceWidget(box, radio);
        // The box's place in the chain goes to the radio button before the box is deleted, so no
        // dangling pointer reaches setTabOrder.
        std::replace(chain.begin(), chain.end(), static_cast<QWidget *>(box),
                     static_cast<QWidget *>(radio));
        delete box;
        RefreshControls();
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CDlgWtpTurnbull::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Check(dx, Id::UpperMean, upperMeanFlag);
    DDX_Check(dx, Id::MiddleMean, middleMeanFlag);
    DDX_Check(dx, Id::LowerMean, lowerMeanFlag);
    DDX_CBIndex(dx, Id::Confidence, confidenceIndex);
}
