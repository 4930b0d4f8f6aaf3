#include "output/qt/WorkbookWidget.h"

#include <QTabBar>
#include <QVBoxLayout>

#include "output/qt/WorkbookModel.h"
#include "output/qt/WorkbookPrinter.h"
#include "output/qt/WorkbookView.h"
#include "platform/qt/QtText.h"

// The control's property of the widget's frame.
constexpr int FrameProperty = -504;

WorkbookWidget::WorkbookWidget(QWidget *parent)
    : QWidget(parent)
    , m_model(std::make_unique<WorkbookModel>(m_control))
{
    m_control.setClipboard(&m_clipboard);
    m_view = new WorkbookView(*m_model, this);
    m_tabs = new QTabBar(this);
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setExpanding(false);
    m_tabs->setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_tabs);
    setFocusProxy(m_view);
    m_printer = std::make_unique<WorkbookPrinter>(m_control, this);
    m_view->setFrameStyle(m_control.controlProperty(FrameProperty));

    connect(m_model.get(), &WorkbookModel::sheetReset, this, &WorkbookWidget::refreshTabs);
    connect(m_model.get(), &WorkbookModel::controlPropertyChanged, this, [this](int id) {
        if (id == FrameProperty)
            m_view->setFrameStyle(m_control.controlProperty(FrameProperty));
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_refreshing && index >= 0)
            m_control.SetCurrentSheet(index + 1);
    });
}

WorkbookWidget::~WorkbookWidget()
{
    m_control.setClipboard(nullptr);
    // The view goes before the model it shows.
    delete m_view;
    m_view = nullptr;
}

void WorkbookWidget::setSheetTabsVisible(bool visible)
{
    m_tabsVisible = visible;
    m_tabs->setVisible(visible);
    refreshTabs();
}

void WorkbookWidget::refreshTabs()
{
    if (!m_tabsVisible)
        return;
    m_refreshing = true;
    while (m_tabs->count() > m_control.SheetCount())
        m_tabs->removeTab(m_tabs->count() - 1);
    for (int s = 1; s <= m_control.SheetCount(); ++s) {
        const QString title = toQString(m_control.SheetTitle(s));
        if (s > m_tabs->count())
            m_tabs->addTab(title);
        else
            m_tabs->setTabText(s - 1, title);
    }
    m_tabs->setCurrentIndex(m_control.CurrentSheet() - 1);
    m_refreshing = false;
}
