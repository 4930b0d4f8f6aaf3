#pragma once

class CBXRCalc;
class CommandTarget;
class QPoint;
class QWidget;

// One of the ten screens as the main frame drives it: the window, the update protocol, its
// commands (first on the command route while it is the active screen) and its help contexts.
class FrameView
{
public:
    virtual ~FrameView() = default;
    virtual QWidget *widget() = 0;
    // The framework's initial update, once after creation (hint 0 comes with it).
    virtual void OnInitialUpdate() {}
    // Hints 0 to 5 (dataset/DocumentFrame.h): calc for hint 0, viewIndex for hint 4.
    virtual void OnUpdate(int hint, CBXRCalc *calc, int viewIndex) = 0;
    virtual CommandTarget &commands() = 0;
    // The help context of the point (in the screen's coordinates): (template << 16) | the id of
    // the control under it, or the template id.
    virtual unsigned helpContextAt(const QPoint &point) const = 0;
    // The help context of a control of the screen that has the focus.
    virtual unsigned helpContextFor(const QWidget *control) const = 0;
};

// What a screen asks of the main frame.
class ScreenHost
{
public:
    virtual ~ScreenHost() = default;
    // The active screen's answer to hint 3: null accepts; a control accepts only when the focus
    // could move to it (a validating box that refuses keeps the focus and says why).
    virtual void AcceptViewLeave(QWidget *control) = 0;
    // Posts a command from the screen to itself: handled after the running one. The document's
    // commands (57607, 32856, 32857) then go past the screen to the document, the screen's own
    // private commands to the active screen.
    virtual void PostViewCommand(int id) = 0;
    // The base form size (the survey overview's form), in pixels.
    virtual void GetBaseFormSize(int &width, int &height) const = 0;
};
