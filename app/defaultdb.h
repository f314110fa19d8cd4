// The default tournament database: the draw, the 48 group fixtures with their dates,
// kick-off times (South African local time) and venues, no results, no placings.
#pragma once
#include <QString>
#include <QStringList>

class AppClass;

// A database file that could not be written or read, with the system's reason.
struct DatabaseError {
    QString reason;
};

// The 370 lines of a new database in the language of app (its header, settings
// line and placing lines follow app's current values).
QStringList DefaultDatabaseLines(const AppClass &app);
