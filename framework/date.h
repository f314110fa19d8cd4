// A date and time of day, built from all its parts at once and kept as seconds in
// UTC, so that no time zone or daylight-saving rule of this machine moves it. Texts
// follow the default locale (QLocale()), as the user's system writes dates.
#pragma once
#include <QString>

namespace fw {

class Date {
public:
    // Parts out of range carry into the next larger one: 31 June is 1 July, month 13
    // is January of the next year, month 0 December of the year before, hour 25 the
    // next day at 1:00.
    static Date FromParts(double year, double month, double day, double hour, double minute, double second);
    static Date FromTotalSeconds(double seconds);

    // Seconds since 1970-01-01 00:00:00; only differences between dates mean anything.
    double TotalSeconds() const { return m_seconds; }
    // The date moved by a number of seconds, as a plain shift.
    Date Shifted(double seconds) const { return FromTotalSeconds(m_seconds + seconds); }

    // Whether the date lies in years 1..9999, the range the locale texts can show.
    bool InShowableRange() const;

    // The locale's long date ("Friday, 11 June 2010" in en_GB), short date
    // ("11/06/2010") and short time ("16:00"); empty outside the showable range.
    QString LongDate() const;
    QString ShortDate() const;
    QString ShortTime() const;
    // "yyyy-MM-dd HH:mm:ss", fixed width, whatever the locale: its text order is time order.
    QString SQLDateTime() const;

private:
    struct Civil {
        long long year;
        int month, day, hour, minute, second;
    };
    Civil civil() const;
    double m_seconds = 0;
};

} // namespace fw
