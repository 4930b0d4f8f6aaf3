#pragma once

#include "app/WtpBaseView.h"

class CBidGridList;
class CSpinButtonPlus;
class QGroupBox;

// What the three bid screens (payment card, single- and double-bounded) add to the WTP base: the
// bid-kind count edit 1078 with its up-down 1079, the bid grid inside its group box (the focus
// anchor) and the layout in which the bid group widens with the grid's columns while the code
// groups take the rest. The grid's rows follow the bid-kind count at once; a data set with more
// bids than the count's limit shows and keeps them all until the user changes the count.
class CWtpBidView : public CWtpBaseView
{
    Q_OBJECT

public:
    // `gridId` is the grid's control id, `section` the profile section of its column widths;
    // `maxKinds` is 60, or 20 on the double-bounded screen.
    CWtpBidView(unsigned templateId, int viewIndex, int format, int gridId, const char *section,
                int maxKinds, ScreenHost &host, QWidget *parent = nullptr);

    // The number of grid rows.
    int GetBidKinds() const { return m_bidKinds; }
    // The bid-kind edit changed: while active, the count read within its range (an emptied edit
    // reads as 1) and the grid's rows follow.
    void OnChangeBidKinds();

protected:
    // The screen's grid and its bid group box.
    CBidGridList *grid() const;
    QGroupBox *bidGroup() const { return m_bidGroup; }

    void InitControls() override;
    QWidget *loadFocusTarget() const override;
    QWidget *focusAnchor() const override;
    void SaveLayouts() override;
    // Shows the bid-kind count and gives the grid that many rows.
    void showBidKinds(int kinds);

    // Lays the bid group out for the grid's column widths and the screen's size.
    void Relayout();
    // Further placement after the bid group's width is set (the double screen's headings).
    virtual void placeExtras() {}

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void takeDesign();

    int m_gridId;
    const char *m_section;
    int m_maxKinds;
    int m_bidKinds = WtpScreenFields::DefaultBidKinds;
    CConditionEdit *m_kindsEdit = nullptr;
    CSpinButtonPlus *m_kindsSpin = nullptr;
    QGroupBox *m_bidGroup = nullptr;
    bool m_designTaken = false;
    int m_designWidth = 0;
    int m_designHeight = 0;
    int m_bidGroupDesignWidth = 0;
    int m_gridDesignWidth = 0;
};
