/*
 * Reads the stored kick-off texts into dates by field position, once commas (and slashes) become
 * blanks. It also cuts the venue out of a stored text and shifts a kick-off by the app-wide
 * time-zone difference for display.
 */
#include "calendar/kickoff.h"
#include "app/app.h"
#include "framework/strings.h"

#include <cmath>

namespace kickoff {

namespace {
// Field n (from 1) of a text split at single blanks, as a whole number.
double number(const QString &text, int n)
{
    return std::trunc(fw::Val(fw::NthField(text, QStringLiteral(" "), n)));
}

QString twoDigitYear(QString text)
{
    const int at = text.indexOf(QLatin1String("2010"));
    if (at >= 0)
        text.replace(at, 4, QStringLiteral("10"));
    return text;
}
} // namespace

// Example: "Friday 11 June 2010 - Time 16,00 - Johannesburg" splits into fields 2 "11", 3 "June",
// 4 "2010", 7 "16" and 8 "00", giving 11 June 2010 at 16:00.
fw::Date ReadDateLine(const QString &line)
{
    QString t = line;
    t.replace(u',', u' ');
    const int month = App->NumeroMese(fw::NthField(t, QStringLiteral(" "), 3));
    return fw::Date::FromParts(number(t, 4), month, number(t, 2), number(t, 7), number(t, 8), 0);
}

fw::Date ReadBracketDate(const QString &text)
{
    QString t = text;
    t.replace(u',', u' ');
    t.replace(u'/', u' ');
    return fw::Date::FromParts(number(t, 3), number(t, 2), number(t, 1), number(t, 6), number(t, 7), 0);
}

// A text with no comma is taken from its third character. Example: "... 16,00 - Johannesburg"
// gives " - Johannesburg", and Venue then gives "Johannesburg".
QString VenueSuffix(const QString &stored)
{
    const int comma = stored.indexOf(u',');
    return stored.mid(comma < 0 ? 2 : comma + 3);
}

QString Venue(const QString &stored)
{
    QString venue = VenueSuffix(stored);
    const int dash = venue.indexOf(QLatin1String(" - "));
    if (dash >= 0)
        venue.remove(dash, 3);
    return venue;
}

fw::Date Shown(const fw::Date &stored)
{
    const double diff = App->TimeZoneSecondsDiff;
    if (!std::isfinite(diff))
        return stored;
    const fw::Date shifted = stored.Shifted(diff);
    return shifted.InShowableRange() ? shifted : stored;
}

QString ShortDateTime(const fw::Date &d)
{
    return twoDigitYear(d.ShortDate() + QStringLiteral(" - ") + d.ShortTime());
}


} // namespace kickoff
