#pragma once

class FrameView;
class QWidget;
class ScreenHost;

// The WTP settings screen of a view index 2 to 5 (free answer, payment card, single- and
// double-bounded choice), created hidden as a child of `parent`, which owns it; null for any
// other index.
FrameView *CreateWtpView(int viewIndex, ScreenHost &host, QWidget *parent);
