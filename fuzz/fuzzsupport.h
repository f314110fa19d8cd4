// What every fuzz target needs: an application object on the offscreen platform, in a
// private folder, with the desktop hooks answered silently.
#pragma once
#include <QString>

// Makes the application once; later calls return at once.
void FuzzSetUp();
// The database file's path in the private folder.
QString FuzzDatabasePath();
