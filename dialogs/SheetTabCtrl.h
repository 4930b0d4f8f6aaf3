#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CShtDivision;
class QTabBar;

// The tab control of the population correction: one tab per class with its page (a CShtDivision,
// child template 1287) below the tabs, owned by the control. Qt's tab bar tells no "changing",
// so the page of the remembered tab is hidden when the tab has changed; the newly chosen page is
// then shown, and gets the focus when the user chose it. A change by the program notifies
// nothing. Titles are code page 932.
class CSheetTabCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CSheetTabCtrl(QWidget *parent = nullptr);
    ~CSheetTabCtrl() override;

    // Appends a tab and its page (hidden, placed below the tabs), then shows the selected tab's
    // page (the focus stays where it is). The page reports its edits' refusals through the
    // control's status reporter.
    void AddPage(const std::string &title);
    // Removes the tab and its page; a selection past the new last tab moves to the last tab.
    void RemovePage(int index);
    // Shows (with the focus) or hides the selected tab's page; nothing without a selected tab.
    void ShowCurrentPage();
    void HideCurrentPage();
    CShtDivision *GetPage(int index) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetCurSel() const;
    // Selects the tab (by the program: the pages stay as they are until shown).
    void SetCurSel(int index);
    QTabBar *TabBar() const { return m_bar; }
    void SetStatusReporter(std::function<void(const std::string &)> reporter);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onCurrentChanged(int index);
    // Shows the selected tab's page, with the focus in it when asked.
    void showSelected(bool focus);
    void placePage(QWidget *page) const;

    QTabBar *m_bar;
    std::vector<CShtDivision *> m_pages;
    int m_shown = -1;
    int m_programChange = 0;
    std::function<void(const std::string &)> m_reporter;
};
