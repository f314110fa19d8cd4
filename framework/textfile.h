// Text files as the program uses them: whole lines in, whole lines out.
#pragma once
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <optional>

namespace fw {

// The longest line read, in bytes; a file with a longer line is not read.
constexpr int kMaxLineBytes = 64 * 1024;

// Reads a UTF-8 text file as lines; accepts LF, CR+LF and CR line ends. Stops after
// maxLines lines (all lines when negative), so what follows is never read.
// Returns nothing when the path is not a regular file, cannot be opened or read, or
// holds a line longer than kMaxLineBytes among those wanted; error gets the reason.
std::optional<QStringList> ReadTextLines(const QString &path, QString *error = nullptr, int maxLines = -1);

// Writes all of data to an open file and flushes it to the disk; false, with the
// reason, when any part of that fails.
bool WriteAll(QFileDevice &file, const QByteArray &data, QString *error = nullptr);

// Writes each line followed by LF, atomically: the old file stays whole when the
// write fails. permissions: a QFileDevice::Permissions value, 0 keeps the default.
bool WriteTextLines(const QString &path, const QStringList &lines, QString *error = nullptr,
                    int permissions = 0);

} // namespace fw
