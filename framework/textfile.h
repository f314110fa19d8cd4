// Text files as the program uses them: whole lines in, whole lines out.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace fw {

// The longest line kept, in bytes; the rest of a longer line is dropped.
constexpr int kMaxLineBytes = 64 * 1024;

// Reads a UTF-8 text file as lines; accepts LF, CR+LF and CR line ends. Stops after
// maxLines lines (all lines when negative), so what follows is never read.
// Returns nothing when the path is not a regular file or cannot be opened or read;
// error gets the reason.
std::optional<QStringList> ReadTextLines(const QString &path, QString *error = nullptr, int maxLines = -1);

// Writes each line followed by LF, atomically: the old file stays whole when the
// write fails. permissions: a QFileDevice::Permissions value, 0 keeps the default.
bool WriteTextLines(const QString &path, const QStringList &lines, QString *error = nullptr,
                    int permissions = 0);

} // namespace fw
