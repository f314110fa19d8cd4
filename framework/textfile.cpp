#include "framework/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

namespace {
QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A QFileDevice::Permissions value as mode bits.
mode_t modeOf(int permissions)
{
    const auto p = QFileDevice::Permissions(permissions);
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    mode_t mode = 0;
    for (const auto &[flag, bit] : bits)
        if (p.testFlag(flag))
            mode |= bit;
    return mode;
}
} // namespace

bool WriteAll(int fd, const QByteArray &data, QString *error)
{
    // Every write is checked to its last byte, and so is the sync: a full disk, a quota
    // or a file-size limit may show in either.
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (error)
                *error = systemError(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += n;
    }
    if (::fsync(fd) != 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    return true;
}

bool ReplaceFile(const QString &path, const QByteArray &data, QString *error, int permissions)
{
    // A link is written through, to the file it names.
    const QFileInfo info(path);
    const QByteArray target =
        QFile::encodeName(info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path);
    // The new content goes to a copy beside the file, which takes the file's place only
    // once it is written whole and synced; a failure removes the copy and leaves the
    // file as it was. (Qt's QSaveFile would sync twice, and in Qt 6.4 it commits a copy
    // whose last buffered write failed.) Where the system allows, the copy has no name
    // until it is whole, so a save killed half-way leaves nothing behind.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    QByteArray copy = target + ".XXXXXX";
    bool named = false;
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        fd = ::mkostemp(copy.data(), O_CLOEXEC);
        named = true;
    }
    if (fd < 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    auto failed = [&](int code) {
        if (fd >= 0)
            ::close(fd);
        if (named)
            ::unlink(copy.constData());
        if (error && code != 0)
            *error = systemError(code);
        return false;
    };
    // The copy (made owner-only) gets the permissions asked for, or the file's own, or a
    // new file's.
    struct stat old {};
    mode_t mode = 0;
    if (permissions != 0) {
        mode = modeOf(permissions);
    } else if (::stat(target.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (mode != (S_IRUSR | S_IWUSR) && ::fchmod(fd, mode) != 0)
        return failed(errno);
    if (!WriteAll(fd, data, error))
        return failed(0);
    // Whole now: the unnamed copy gets a name beside the file, for the rename.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; !named; ++attempt) {
        copy = target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, copy.constData(), AT_SYMLINK_FOLLOW) == 0)
            named = true;
        else if (errno != EEXIST || attempt == 10)
            return failed(errno);
    }
    if (::close(std::exchange(fd, -1)) != 0)
        return failed(errno);
    if (::rename(copy.constData(), target.constData()) != 0)
        return failed(errno);
    return true;
}

bool WriteTextLines(const QString &path, const QStringList &lines, QString *error, int permissions)
{
    QByteArray data;
    for (const QString &line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    return ReplaceFile(path, data, error, permissions);
}

} // namespace fw
