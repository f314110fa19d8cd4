// Kick-off times: the stored texts (database date lines and bracket date texts, in
// the venues' local time) read into dates, and the dates the pages show, moved by
// the user's time-zone difference.
#pragma once
#include "framework/date.h"

#include <QString>

namespace kickoff {

// "Friday 11 June 2010 - Time 16,00 - Johannesburg" (also with "Ore" and Italian names).
fw::Date ReadDateLine(const QString &line);
// "26/6/2010 - Ore 16,00 - Port Elizabeth".
fw::Date ReadBracketDate(const QString &text);

// The stored text from the third character after its first comma: " - " and the venue.
QString VenueSuffix(const QString &stored);
// The venue alone: the suffix without its first " - ".
QString Venue(const QString &stored);

// The kick-off moved by App.TimeZoneSecondsDiff. A difference that is not finite, or
// that would move the kick-off out of years 1..9999, counts as none, so that what is
// shown is always a real date.
fw::Date Shown(const fw::Date &stored);

// The short date and short time with the first "2010" written "10".
QString ShortDateTime(const fw::Date &d);

} // namespace kickoff
