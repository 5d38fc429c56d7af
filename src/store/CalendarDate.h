// SPDX-License-Identifier: GPL-3.0-or-later
// A day of the calendar, as the daily results and the roster keep it.
#pragma once

namespace bw {

struct CalendarDate {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    bool operator==(const CalendarDate&) const = default;
};

// Today's date on the local clock, without the time of day.
CalendarDate Today();

// Days since 30 December 1899, the day count of the roster's date field.
double DaySerial(const CalendarDate& date);

} // namespace bw
