#pragma once

#include <QWidget>

#include <memory>

#include "output/WorkbookControl.h"
#include "output/qt/QtTextClipboard.h"

class QTabBar;
class WorkbookModel;
class WorkbookPrinter;
class WorkbookView;

// The workbook widget: the Qt face of a WorkbookControl, which it owns and which stays the model
// and the only place edits go. It holds the table view, the sheet tabs (hidden unless the owner
// asks for them), the system clipboard adapter and the print handler. Property -504 of the
// control is the widget's frame (0 none, 1 a line).
class WorkbookWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WorkbookWidget(QWidget *parent = nullptr);
    ~WorkbookWidget() override;

    WorkbookControl &control() { return m_control; }
    const WorkbookControl &control() const { return m_control; }
    WorkbookView *view() const { return m_view; }
    WorkbookPrinter &printer() { return *m_printer; }
    QTabBar *sheetTabs() const { return m_tabs; }

    void setSheetTabsVisible(bool visible);

private:
    void refreshTabs();

    WorkbookControl m_control;
    QtTextClipboard m_clipboard;
    std::unique_ptr<WorkbookModel> m_model;
    WorkbookView *m_view = nullptr;
    QTabBar *m_tabs = nullptr;
    std::unique_ptr<WorkbookPrinter> m_printer;
    bool m_tabsVisible = false;
    bool m_refreshing = false;
};
