// The application's folder: where the program keeps its document (the folder of
// the executable unless overridden; tests point it at a folder of their own).
#pragma once
#include <QString>

namespace fw {

// The folder's absolute path, ending with its separator.
QString ApplicationFolder();
void SetApplicationFolder(const QString &folder); // empty restores the default

} // namespace fw
