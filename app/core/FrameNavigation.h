#pragma once

// The screen order of the navigation commands (next 1413, previous 1412, first input screen
// 32846, results screen 32842). Only the WTP screen of the data set's answer format lies on the
// next/previous path; a format other than 0, 1 or 2 (3, or none) leads to the double-bounded
// screen 5.

// The WTP screen of an answer format: 0 gives 2, 1 gives 3, 2 gives 4, anything else 5.
int WtpViewIndex(int wtpType);
// The screen after (before) `current`, or -1 when there is none (next from 9, previous from 0,
// and any index outside 0 to 9).
int NextViewIndex(int current, int wtpType);
int PreviousViewIndex(int current, int wtpType);
// Screens -1, 0, 1 and 2 keep the form's size; 3 to 9 are resizable.
bool IsFixedSizeViewIndex(int index);

// Which navigation commands are enabled: next and the results screen while not on 9, previous
// and the first screen while not on 0; none while switching is disabled.
struct NavigationEnabled
{
    bool next = false;
    bool previous = false;
    bool first = false;
    bool results = false;
};
NavigationEnabled navigationEnabled(int current, bool switchingEnabled);
