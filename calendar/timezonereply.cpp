/*
 * Reads the difference in hours from the service's conversion page. The page text is cut from the
 * marker through the zone name and stripped of line breaks, tags and commas, and its blanks become
 * colons. The date-times before and after "converts to" are then read and subtracted.
 */
#include "calendar/timezonereply.h"
#include "app/app.h"
#include "framework/date.h"
#include "framework/strings.h"

#include <QRegularExpression>
#include <cmath>

namespace timezonereply {

namespace {
// "10:47:35:Friday:June:11:2010..." once blanks are colons: hour, minute, second,
// weekday, month name, day, year.
std::optional<fw::Date> readDateTime(const QString &text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^[0-9]"));
    const QString sep = QStringLiteral(":");
    double parts[7] = {};
    // Hour, minute, second, day and year must each start with a digit; the weekday (field 4) is
    // not checked.
    for (int field : {1, 2, 3, 6, 7}) {
        const QString f = fw::NthField(text, sep, field);
        if (!leadingNumber.match(f).hasMatch())
            return std::nullopt;
        parts[field - 1] = std::trunc(fw::Val(f));
    }
    const int month = App->NumeroMese(fw::NthField(text, sep, 5));
    if (month < 1)
        return std::nullopt;
    return fw::Date::FromParts(parts[6], month, parts[5], parts[0], parts[1], parts[2]);
}
} // namespace

QString Marker()
{
    return QStringLiteral("<div class=\"converterTop\"><b>");
}

std::optional<double> ParseHours(const QString &body, const QString &endZone)
{
    QString t = body;
    t.remove(QChar(10));
    t.remove(QChar(13));
    t.remove(QChar(9));
    const int p = t.indexOf(Marker());
    if (p < 0 || endZone.isEmpty())
        return std::nullopt;
    const int q = t.indexOf(endZone, p);
    if (q < 0)
        return std::nullopt;
    t = t.mid(p, q + endZone.size() - p);
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    t.remove(tag);
    t.remove(u',');
    t.replace(u' ', u':');
    const int k = t.indexOf(QLatin1String("converts:to"));
    // A "converts:to" at the very start leaves no first date-time to read.
    if (k < 1)
        return std::nullopt;
    const auto a = readDateTime(t.left(k - 1));
    const auto b = readDateTime(t.mid(k + 11));
    if (!a || !b)
        return std::nullopt;
    // First minus second: 10:47:35 against 16:47:35 on the same day gives -6.
    return (a->TotalSeconds() - b->TotalSeconds()) / 3600.0;
}

} // namespace timezonereply
