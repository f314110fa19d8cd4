// Text files as the program uses them: whole lines in, whole lines out.
#pragma once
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

// Writes all of data to an open file descriptor and syncs it to the disk; false, with
// the system's reason, when any part of that fails.
bool WriteAll(int fd, const QByteArray &data, QString *error = nullptr);

// Replaces the file at path with data, atomically: the data goes to a copy beside it
// that is renamed over it once written whole and synced. On any failure the old file
// stays as it was, the copy is removed and error gets the reason. A new file gets the
// usual permissions, a replaced one keeps its own; permissions (a QFileDevice::Permissions
// value, 0 for none) overrides both.
bool ReplaceFile(const QString &path, const QByteArray &data, QString *error = nullptr, int permissions = 0);

// Writes each line followed by LF, with ReplaceFile.
bool WriteTextLines(const QString &path, const QStringList &lines, QString *error = nullptr,
                    int permissions = 0);

} // namespace fw
