#pragma once

#include "platform/core/OleDate.h"

#include <QDate>

class QDateEdit;

// A date picker bound to a data-set date. The picker covers the automation date's range
// (100-01-01 to 9999-12-31) and shows the day only; a date the user did not change is stored back
// exactly as it was loaded (status and time of day included), a changed one keeps the loaded
// time of day. A date that was not valid shows today until the user picks a day.
class DateBinding
{
public:
    // Sets the picker's range and format once.
    static void Prepare(QDateEdit *picker);
    void Load(QDateEdit *picker, const OleDate &date);
    OleDate Store(const QDateEdit *picker) const;

private:
    OleDate m_loaded;
    QDate m_shown;
};
