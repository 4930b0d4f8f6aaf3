#pragma once

#include "app/FormView.h"

#include <array>

// Plain stand-ins for the data-entry screens 0 to 8 until each screen has its own form: the
// screen's title on a form of its template id, nothing to load or store, every leave accepted.
// Screen 0 holds the reference frame 1323 whose size is the base form size of the main frame.
class CPlaceholderView : public CBxrFormView
{
    Q_OBJECT

public:
    // The reference form size of screen 0, in pixels.
    static constexpr int FormWidth = 640;
    static constexpr int FormHeight = 440;

    CPlaceholderView(int viewIndex, ScreenHost &host, QWidget *parent = nullptr);

    // The template id and title of a screen 0 to 8.
    static unsigned TemplateIdOf(int viewIndex);
    static const char *TitleOf(int viewIndex);
    // The size of screen 0's reference frame.
    static void GetFormSize(int &width, int &height);
};
