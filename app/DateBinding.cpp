/*
 * Load remembers both the date and the day shown, and Store compares the picker with that day to
 * tell whether the user changed it.
 */
#include "app/DateBinding.h"

#include <QDateEdit>

void DateBinding::Prepare(QDateEdit *picker)
{
    if (picker == nullptr)
        return;
    picker->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
}

void DateBinding::Load(QDateEdit *picker, const OleDate &date)
{
    m_loaded = date;
    m_shown = date.isValid() ? QDate(date.year(), date.month(), date.day()) : QDate::currentDate();
    if (picker != nullptr)
        picker->setDate(m_shown);
}

OleDate DateBinding::Store(const QDateEdit *picker) const
{
    // An invalid date also comes back unchanged while the picker still shows the day it was given.
    if (picker == nullptr || picker->date() == m_shown)
        return m_loaded;
    const QDate d = picker->date();
    if (!m_loaded.isValid())
        return OleDate::fromDateTime(d.year(), d.month(), d.day());
    // Loaded 2020/05/01 10:30 with 2020/05/02 picked gives 2020/05/02 10:30.
    return OleDate::fromDateTime(d.year(), d.month(), d.day(), m_loaded.hour(), m_loaded.minute(),
                                 m_loaded.second());
}
