// The time-zone service's conversion page: the difference in hours between the
// user's zone and the zone the query converts to.
#pragma once
#include <QString>
#include <optional>

namespace timezonereply {

// The 29-character marker after which the two date-times stand.
QString Marker();

// The hours between the first date-time of the page and the second, read from the
// marker through the name endZone. Nothing when the page lacks the marker, endZone
// after it, "converts to", or a date-time's numbers or known month name.
std::optional<double> ParseHours(const QString &body, const QString &endZone);

} // namespace timezonereply
