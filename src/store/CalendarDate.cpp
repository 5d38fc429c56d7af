// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CalendarDate.h"

#include <ctime>

namespace bw {

namespace {

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Counting years from March puts February, with any leap day, at the end of the previous year:
    // 15 February 2024 is counted in 2023.
    y -= m <= 2;
    // Subtracting 399 first floors the division for negative years too.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The day of a year that starts in March: March 1 is 0, April 1 is 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Each 400-year cycle holds 146097 days.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

} // namespace

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double DaySerial(const CalendarDate& date) {
    // The difference of the two counts: 31 December 1899 gives 1.
    return static_cast<double>(DaysFromCivil(date.Year, static_cast<unsigned>(date.Month),
                                             static_cast<unsigned>(date.Day)) -
                               DaysFromCivil(1899, 12, 30));
}

} // namespace bw
