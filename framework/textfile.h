// Text files as the program uses them: whole lines in, whole lines out.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace fw {

// Reads a UTF-8 text file as lines; accepts LF, CR+LF and CR line ends.
// Returns nothing when the file cannot be opened or read; error gets the reason.
std::optional<QStringList> ReadTextLines(const QString &path, QString *error = nullptr);

// Writes each line followed by LF, atomically: the old file stays whole when the
// write fails. permissions: a QFileDevice::Permissions value, 0 keeps the default.
bool WriteTextLines(const QString &path, const QStringList &lines, QString *error = nullptr,
                    int permissions = 0);

} // namespace fw
