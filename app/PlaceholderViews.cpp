#include "app/PlaceholderViews.h"

#include "platform/qt/QtText.h"
#include "res/DialogIds.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct Screen
{
    unsigned templateId;
    const char *title;
};

const std::array<Screen, 9> Screens = {{
    {IddFundamentalDataView1, "調査概要"},
    {IddFundamentalDataView2, "標本抽出"},
    {IddWtpFreeView, "支払意思額に関する設定（自由回答式）"},
    {IddWtpCardView, "支払意思額に関する設定（支払カード式）"},
    {IddWtpSingleView, "支払意思額に関する設定（一段階二肢選択式）"},
    {IddWtpDoubleView, "支払意思額に関する設定（二段階二肢選択式）"},
    {IddAttributeView, "回答および個人属性に関する設定"},
    {IddPopulationView, "母集団に関する統計"},
    {IddInputView, "データ入力（表形式）"},
}};

constexpr int FormFrameId = 1323;

} // namespace

unsigned CPlaceholderView::TemplateIdOf(int viewIndex)
{
    return Screens.at(static_cast<std::size_t>(viewIndex)).templateId;
}

const char *CPlaceholderView::TitleOf(int viewIndex)
{
    return Screens.at(static_cast<std::size_t>(viewIndex)).title;
}

void CPlaceholderView::GetFormSize(int &width, int &height)
{
    width = FormWidth;
    height = FormHeight;
}

CPlaceholderView::CPlaceholderView(int viewIndex, ScreenHost &host, QWidget *parent)
    : CBxrFormView(TemplateIdOf(viewIndex), viewIndex, host, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(toQString(TitleOf(viewIndex)), this);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addStretch();
    if (viewIndex == 0) {
        // The reference frame covering the whole form (invisible in the screen's own form).
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("id1323"));
        frame->setProperty("ctrlId", FormFrameId);
        frame->setGeometry(0, 0, FormWidth, FormHeight);
        frame->lower();
    }
}
