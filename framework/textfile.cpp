#include "framework/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace fw {

std::optional<QStringList> ReadTextLines(const QString &path, QString *error, int maxLines)
{
    auto fail = [error](const QString &reason) -> std::optional<QStringList> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // A folder, a named pipe or a device is no text file: opening a pipe for reading
    // would wait for a writer for good.
    if (!QFileInfo(path).isFile())
        return fail(QFileInfo::exists(path) ? QStringLiteral("Not a regular file") : QStringLiteral("No such file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());

    // Read piece by piece, so that memory stays small whatever the file's size: only
    // the lines wanted are kept, and none longer than kMaxLineBytes.
    QStringList lines;
    QByteArray line;
    bool lineOpen = false;  // bytes (or an empty line) seen since the last line end
    bool afterCR = false;   // the last byte was a CR: an LF right after it ends nothing
    bool done = maxLines == 0;
    auto endLine = [&] {
        lines.append(QString::fromUtf8(line));
        line.clear();
        lineOpen = false;
        done = maxLines >= 0 && lines.size() >= maxLines;
    };
    char buffer[64 * 1024];
    while (!done) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0)
            return fail(file.errorString());
        if (n == 0)
            break;
        for (qint64 i = 0; i < n && !done; ++i) {
            const char c = buffer[i];
            if (c == '\n' && afterCR) {
                afterCR = false;
                continue;
            }
            afterCR = c == '\r';
            if (c == '\r' || c == '\n') {
                endLine();
            } else {
                lineOpen = true;
                // A line cut short would be saved cut short: refuse the file instead.
                if (line.size() >= kMaxLineBytes)
                    return fail(QStringLiteral("Line %1 is longer than %2 bytes").arg(lines.size() + 1).arg(kMaxLineBytes));
                line.append(c);
            }
        }
    }
    if (!done && lineOpen)
        endLine();
    return lines;
}

bool WriteAll(QFileDevice &file, const QByteArray &data, QString *error)
{
    // A write may only fill Qt's buffer: a full disk shows in the flush, and data the
    // kernel holds back may still fail in the sync. Every step is checked, and the
    // system's own reason kept: Qt has none for a write cut short.
    errno = 0;
    bool ok = true;
    for (qint64 done = 0; ok && done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        ok = n > 0;
        done += n;
    }
    ok = ok && file.flush() && (file.handle() < 0 || ::fsync(file.handle()) == 0);
    if (!ok && error)
        *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
    return ok;
}

bool WriteTextLines(const QString &path, const QStringList &lines, QString *error, int permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (permissions != 0)
        file.setPermissions(QFileDevice::Permissions(permissions));
    QByteArray data;
    for (const QString &line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    // Only a copy written whole may replace the file; otherwise the copy goes and the
    // file stays as it was.
    if (!WriteAll(file, data, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace fw
