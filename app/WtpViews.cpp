/*
 * Picks the WTP screen class for a view index and constructs it with the given host and parent. An
 * index outside the four cases gives null, so the caller has to test the result.
 */
#include "app/WtpViews.h"

#include "app/WtpCardView.h"
#include "app/WtpDoubleView.h"
#include "app/WtpFreeView.h"
#include "dataset/DocumentFrame.h"

FrameView *CreateWtpView(int viewIndex, ScreenHost &host, QWidget *parent)
{
    switch (viewIndex) {
    case ViewIndex::WtpFree:
        return new CWtpFreeView(host, parent);
    case ViewIndex::WtpCard:
        return new CWtpCardView(host, parent);
    case ViewIndex::WtpSingle:
        return new CWtpSingleView(host, parent);
    case ViewIndex::WtpDouble:
        return new CWtpDoubleView(host, parent);
    default:
        return nullptr;
    }
}
