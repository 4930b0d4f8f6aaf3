/*
 * Computes where the navigation commands lead from a screen and which of them are enabled. Next
 * and previous are mirror images, and both ask WtpViewIndex for the one WTP screen that fits the
 * answer format. Nothing is stored, so the caller passes the current screen and format each time.
 */
#include "app/core/FrameNavigation.h"

#include "dataset/DocumentFrame.h"

int WtpViewIndex(int wtpType)
{
    switch (wtpType) {
    case 0:
        return ViewIndex::WtpFree;
    case 1:
        return ViewIndex::WtpCard;
    case 2:
        return ViewIndex::WtpSingle;
    default:
        return ViewIndex::WtpDouble;
    }
}

int NextViewIndex(int current, int wtpType)
{
    switch (current) {
    case ViewIndex::SurveyOverview:
        return ViewIndex::Sampling;
    case ViewIndex::Sampling:
        return WtpViewIndex(wtpType);
    // Each WTP screen leads on, whether or not it matches wtpType, so a screen left over from
    // another format is no dead end.
    case ViewIndex::WtpFree:
    case ViewIndex::WtpCard:
    case ViewIndex::WtpSingle:
    case ViewIndex::WtpDouble:
        return ViewIndex::Attributes;
    case ViewIndex::Attributes:
    case ViewIndex::Population:
    case ViewIndex::Input:
        // Relies on the indexes from Attributes to Output being consecutive, as does the step back
        // in PreviousViewIndex.
        return current + 1;
    default:
        return ViewIndex::None;
    }
}

int PreviousViewIndex(int current, int wtpType)
{
    switch (current) {
    case ViewIndex::Sampling:
        return ViewIndex::SurveyOverview;
    case ViewIndex::WtpFree:
    case ViewIndex::WtpCard:
    case ViewIndex::WtpSingle:
    case ViewIndex::WtpDouble:
        return ViewIndex::Sampling;
    case ViewIndex::Attributes:
        return WtpViewIndex(wtpType);
    case ViewIndex::Population:
    case ViewIndex::Input:
    case ViewIndex::Output:
        return current - 1;
    default:
        return ViewIndex::None;
    }
}

bool IsFixedSizeViewIndex(int index)
{
    return index >= ViewIndex::None && index <= ViewIndex::WtpFree;
}

NavigationEnabled navigationEnabled(int current, bool switchingEnabled)
{
    NavigationEnabled e;
    if (!switchingEnabled)
        return e;
    // Screen 0 gets next and results, screen 9 previous and first, and any other index, None
    // included, all four.
    e.next = e.results = current != ViewIndex::Output;
    e.previous = e.first = current != ViewIndex::SurveyOverview;
    return e;
}
