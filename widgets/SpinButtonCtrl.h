#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;

// The up-down control of a dialog template: two arrow buttons beside a buddy control. Like
// Win32's with the auto-buddy and set-buddy-integer styles, it keeps a position within its own
// range, writes the position into the buddy's text and reads it back from there before each step.
// Each arrow click (or the Up and Down keys in the buddy) first offers the step to
// HandleDeltaPos; when that does not handle it, the position moves by one towards the range's
// upper or lower end, is written into the buddy and thumbPosition reports it (WM_VSCROLL with
// SB_THUMBPOSITION). The arrows never take the focus.
//
// The default range is Win32's: lower 100, upper 0, so the up arrow lowers the position.
class CSpinButtonCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CSpinButtonCtrl(QWidget *parent = nullptr);

    // The buddy (not owned); its text shows the position. The dialog sets it from the
    // control's "buddyId" property.
    void SetBuddy(QWidget *buddy);
    QWidget *GetBuddy() const { return m_buddy; }

    virtual void SetRange(int lower, int upper);
    void GetRange(int &lower, int &upper) const;
    // Sets the position (cut to the range) and writes it into the buddy.
    void SetPos(int position);
    // The position read back from the buddy's text when it holds a number, else the kept one.
    int GetPos();

    // What a click on an arrow does (up = true for the up arrow); tests and keys come here too.
    void Step(bool up);

    QSize sizeHint() const override;

signals:
    // UDN_DELTAPOS for the owner: the step is about to happen (`delta` the proposed change).
    void deltaPos(int position, int delta);
    // The position changed by a step (WM_VSCROLL, SB_THUMBPOSITION).
    void thumbPosition(int position);

protected:
    // Offered each step before the position moves; true keeps the position unchanged (the
    // notification's non-zero result). The base tells the owner (deltaPos) and returns false.
    virtual bool HandleDeltaPos(int position, int delta);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void writeBuddy();

    QToolButton *m_up;
    QToolButton *m_down;
    QPointer<QWidget> m_buddy;
    int m_lower = 100;
    int m_upper = 0;
    int m_pos = 0;
};
