// Text files as the program uses them: whole lines in, whole lines out.
#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace fw {

// The longest line read, in bytes; a file with a longer line is not read.
constexpr int kMaxLineBytes = 64 * 1024;

// Why one line, as the bytes between two line ends, cannot be read back as it is: longer
// than kMaxLineBytes, not UTF-8, or holding a line end of its own (which would make two
// lines of it). Empty when it reads back. The reader refuses a file by this rule, and
// whatever writes or takes in lines for it to read later checks them by the same rule.
QString LineFault(QByteArrayView bytes, int lineNumber);
// The bytes of a text file of these lines: each in UTF-8, followed by LF. fault, when
// given and empty, gets why the first line the reader would not give back as it is
// cannot be, and stays empty when every one reads back.
QByteArray TextFileBytes(const QStringList &lines, QString *fault = nullptr);
// Only that why.
QString LinesFault(const QStringList &lines);

// Reads a UTF-8 text file as lines; accepts LF, CR+LF and CR line ends. Stops after
// maxLines lines (all lines when negative), so what follows is never read.
// Returns nothing when the path is not a regular file (a link that leads nowhere
// included), cannot be opened or read, or holds a line that LineFault refuses among
// those wanted; error gets the reason.
std::optional<QStringList> ReadTextLines(const QString &path, QString *error = nullptr, int maxLines = -1);

// Writes all of data to an open file descriptor and syncs it to the disk; false, with
// the system's reason, when any part of that fails.
bool WriteAll(int fd, const QByteArray &data, QString *error = nullptr);

// Replaces the file at path with data, atomically: the data goes to a copy beside it
// that is renamed over it once written whole and synced. On any failure the old file
// stays as it was, the copy is removed and error gets the reason.
// - A link is written through to the file it names; a link that leads nowhere is an
//   error, and stays as it is.
// - A file its user may not write is refused.
// - A replaced file keeps its owner and group where the program may give them.
// - A new file gets the usual permissions, a replaced one keeps its own; permissions (a
//   QFileDevice::Permissions value, 0 for none) overrides both.
bool ReplaceFile(const QString &path, const QByteArray &data, QString *error = nullptr, int permissions = 0);

// Writes each line followed by LF, with ReplaceFile.
bool WriteTextLines(const QString &path, const QStringList &lines, QString *error = nullptr,
                    int permissions = 0);

// The copy a save makes is named "<file name>.<mark>-<12 lower-case letters and digits>",
// so that it can be told from any name a user gives a file. The program sets its mark
// once, before it writes anything.
void SetCopyMark(const QString &mark);
// Removes what saves of the file at path left behind when they were killed half-way:
// files of exactly the copies' form that are the program's own (regular, this user's,
// readable and writable by the owner only). Nothing else is touched.
void RemoveLeftoverCopies(const QString &path);

} // namespace fw
