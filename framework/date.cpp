/*
 * Converts between calendar parts and a count of seconds since 1970-01-01, with no time zone
 * applied. FromParts folds the month into the year, turns the date into a day count and adds the
 * time as seconds. civil() reverses this by floor division, and the text methods format what it
 * gives.
 */
#include "framework/date.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace fw {

namespace {
constexpr double kSecondsPerDay = 86400.0;
// Parts and results far beyond any calendar stay finite and whole-number safe.
constexpr double kPartLimit = 1e9;
constexpr double kSecondsLimit = 1e17;

// Clamps to ±1e9, then truncates toward zero: 2.7 gives 2 and -2.7 gives -2. NaN and infinities
// give 0 instead of overflowing the cast.
long long wholePart(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<long long>(std::trunc(std::clamp(v, -kPartLimit, kPartLimit)));
}

// Rounds toward minus infinity: floorDiv(-1, 12) first gets 0 with remainder -1, and since the
// signs differ it returns -1. b must not be zero.
long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (year 0 exists).
long long daysFromCivil(long long y, long long m, long long d)
{
    // Counts years from March, so the leap day ends a year. For 1970-01-01: y 1969, era 4, yoe
    // 369, doy 306, doe 135080, and 4*146097+135080-719468 is 0.
    y -= m <= 2;
    const long long era = floorDiv(y, 400);
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, long long &y, int &m, int &d)
{
    z += 719468;
    const long long era = floorDiv(z, 146097);
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}
} // namespace

Date Date::FromParts(double year, double month, double day, double hour, double minute, double second)
{
    long long y = wholePart(year);
    // Month 13 gives m0 12, adds a year and leaves m as 1. Month 0 gives m0 -1, takes a year off
    // and leaves m as 12. The other parts carry through the sum of seconds.
    const long long m0 = wholePart(month) - 1;
    y += floorDiv(m0, 12);
    const long long m = m0 - floorDiv(m0, 12) * 12 + 1;
    const double days = static_cast<double>(daysFromCivil(y, m, 1)) + static_cast<double>(wholePart(day) - 1);
    return FromTotalSeconds(days * kSecondsPerDay + static_cast<double>(wholePart(hour)) * 3600.0
                            + static_cast<double>(wholePart(minute)) * 60.0 + static_cast<double>(wholePart(second)));
}

Date Date::FromTotalSeconds(double seconds)
{
    Date d;
    d.m_seconds = std::isfinite(seconds) ? std::clamp(seconds, -kSecondsLimit, kSecondsLimit) : 0.0;
    return d;
}

Date::Civil Date::civil() const
{
    // Floors rather than truncates: -1 second gives day -1 and rest 86399, that is 1969-12-31
    // 23:59:59. This keeps rest within 0..86399.
    const long long total = static_cast<long long>(std::floor(m_seconds));
    const long long days = floorDiv(total, 86400);
    const long long rest = total - days * 86400;
    Civil c{};
    civilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest % 3600 / 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

bool Date::InShowableRange() const
{
    const long long y = civil().year;
    return y >= 1 && y <= 9999;
}

QString Date::LongDate() const
{
    if (!InShowableRange())
        return QString();
    const Civil c = civil();
    return QLocale().toString(QDate(static_cast<int>(c.year), c.month, c.day), QLocale::LongFormat);
}

QString Date::ShortDate() const
{
    if (!InShowableRange())
        return QString();
    const Civil c = civil();
    return QLocale().toString(QDate(static_cast<int>(c.year), c.month, c.day), QLocale::ShortFormat);
}

QString Date::ShortTime() const
{
    const Civil c = civil();
    return QLocale().toString(QTime(c.hour, c.minute, c.second), QLocale::ShortFormat);
}

QString Date::SQLDateTime() const
{
    const Civil c = civil();
    return QString::asprintf("%04lld-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

} // namespace fw
