#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A push button that shows a picture per state, as the framework's bitmap button does: up,
// down (pressed), focus (holding the focus) and disabled. Pictures are the navigation bitmaps of
// the program's resources by number (res/navigation); a missing picture falls back to the up
// picture. The button is as large as its up picture.
class CBitmapButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CBitmapButton(QWidget *parent = nullptr);

    // Loads the four pictures by resource number; false when the up picture is missing.
    bool LoadBitmaps(int up, int down, int focus, int disabled);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_up, m_down, m_focus, m_disabled;
};
