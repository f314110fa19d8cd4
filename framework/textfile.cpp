#include "framework/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    // the lines wanted are kept, each up to kMaxLineBytes.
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
                if (line.size() < kMaxLineBytes)
                    line.append(c);
            }
        }
    }
    if (!done && lineOpen)
        endLine();
    return lines;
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
    if (file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace fw
