#include "framework/textfile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {

namespace {
QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// The file that a save of path replaces: the file a link names, or path itself. Empty,
// with errno set, for a link that leads nowhere.
QByteArray replacedFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return name;
    char *resolved = ::realpath(name.constData(), nullptr);
    if (!resolved)
        return QByteArray();
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}
} // namespace

QString LineFault(QByteArrayView bytes, int lineNumber)
{
    if (bytes.size() > kMaxLineBytes)
        return QStringLiteral("Line %1 is longer than %2 bytes").arg(lineNumber).arg(kMaxLineBytes);
    bool ascii = true;
    for (const char c : bytes) {
        if (c == '\r' || c == '\n')
            return QStringLiteral("Line %1 holds a line break").arg(lineNumber);
        ascii = ascii && uchar(c) < 0x80;
    }
    // A byte that is not UTF-8 would come back as U+FFFD, and a save would write that
    // in its place (three bytes for one). Plain ASCII, most lines, is UTF-8 as it is.
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(bytes); // the decoding happens on this conversion
        if (utf8.hasError())
            return QStringLiteral("Line %1 is not UTF-8 text").arg(lineNumber);
    }
    return QString();
}

QByteArray TextFileBytes(const QStringList &lines, QString *fault)
{
    QByteArray data;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).toUtf8();
        if (fault && fault->isEmpty())
            *fault = LineFault(line, i + 1);
        data += line;
        data += '\n';
    }
    return data;
}

QString LinesFault(const QStringList &lines)
{
    QString fault;
    TextFileBytes(lines, &fault);
    return fault;
}

std::optional<QStringList> ReadTextLines(const QString &path, QString *error, int maxLines)
{
    auto fail = [error](const QString &reason) -> std::optional<QStringList> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // A folder, a named pipe or a device is no text file: opening a pipe for reading
    // would wait for a writer for good.
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (info.isSymLink() && !info.exists()) {
            // Say where the link leads, and why it can't be followed (nothing there,
            // or a loop of links).
            const int code = replacedFile(path).isEmpty() ? errno : ENOENT;
            return fail(QStringLiteral("It is a link to %1: %2").arg(info.symLinkTarget(), systemError(code)));
        }
        return fail(info.exists() ? QStringLiteral("Not a regular file") : QStringLiteral("No such file"));
    }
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
    QString fault;
    // A line that would not come back as it was read (cut short, or with U+FFFD for a
    // stray byte) would be saved so: refuse the file instead.
    auto endLine = [&] {
        fault = LineFault(line, int(lines.size()) + 1);
        if (!fault.isEmpty())
            return false;
        lines.append(QString::fromUtf8(line));
        line.clear();
        lineOpen = false;
        done = maxLines >= 0 && lines.size() >= maxLines;
        return true;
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
                if (!endLine())
                    return fail(fault);
            } else {
                lineOpen = true;
                line.append(c);
                if (line.size() > kMaxLineBytes)
                    return fail(LineFault(line, int(lines.size()) + 1));
            }
        }
    }
    if (!done && lineOpen && !endLine())
        return fail(fault);
    return lines;
}

namespace {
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

namespace {
QString &copyMark()
{
    static QString mark = QStringLiteral("save");
    return mark;
}

constexpr int kCopyRandomLength = 12;

QByteArray copyNameFor(const QByteArray &target)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray name = target + '.' + QFile::encodeName(copyMark()) + '-';
    for (int i = 0; i < kCopyRandomLength; ++i)
        name += digits[QRandomGenerator::global()->bounded(36)];
    return name;
}

// Whether name, beside the file at path, has exactly the copies' form.
bool IsCopyName(const QString &path, const QString &name)
{
    const QString prefix = QFileInfo(path).fileName() + QLatin1Char('.') + copyMark() + QLatin1Char('-');
    if (name.size() != prefix.size() + kCopyRandomLength || !name.startsWith(prefix))
        return false;
    for (const QChar c : QStringView(name).mid(prefix.size()))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}
} // namespace

void SetCopyMark(const QString &mark)
{
    copyMark() = mark;
}

void RemoveLeftoverCopies(const QString &path)
{
    // Copies are made beside the file itself, which a link may name elsewhere.
    const QByteArray target = replacedFile(path);
    const QFileInfo file(target.isEmpty() ? path : QFile::decodeName(target));
    const QDir folder = file.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsCopyName(file.filePath(), name))
            continue;
        // Only a copy of the program's own making: a regular file (not a link), this
        // user's, owner-only, with no other name.
        const QByteArray copy = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        if (::lstat(copy.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & 07777) == (S_IRUSR | S_IWUSR) && st.st_nlink == 1)
            ::unlink(copy.constData());
    }
}

bool ReplaceFile(const QString &path, const QByteArray &data, QString *error, int permissions)
{
    int fd = -1;
    QByteArray copy;   // the copy's name, once it has one
    bool named = false;
    auto failed = [&](int code) {
        if (fd >= 0)
            ::close(fd);
        if (named)
            ::unlink(copy.constData());
        if (error && code != 0)
            *error = systemError(code);
        return false;
    };
    // A link is written through, to the file it names; one that leads nowhere stays a
    // link (a drive not mounted, say), and nothing is written in its place.
    const QByteArray target = replacedFile(path);
    if (target.isEmpty())
        return failed(errno);
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    // The rename needs only the folder's permission: a file its user may not write
    // (made read-only on purpose) is refused here.
    if (replacing && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return failed(errno);

    // The new content goes to a copy beside the file, which takes the file's place only
    // once it is written whole and synced; a failure removes the copy and leaves the
    // file as it was. (Qt's QSaveFile would sync twice, and in Qt 6.4 it commits a copy
    // whose last buffered write failed.) Where the system allows, the copy has no name
    // until it is whole, so a save killed half-way rarely leaves anything; a copy that is
    // left has a name of the copies' form, which the next start can recognise.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    for (int attempt = 0; fd < 0 && attempt < 10; ++attempt) {
        const QByteArray candidate = copyNameFor(target);
        fd = ::open(candidate.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            copy = candidate;
            named = true;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (fd < 0)
        return failed(errno);
    // The copy takes the replaced file's owner and group where the program may give
    // them (as the superuser, or a group of its own), so that a save by another user
    // leaves the file its owner's; it fails quietly where it may not.
    if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        const int groupOnly = ::fchown(fd, uid_t(-1), old.st_gid);
        (void)groupOnly; // where even that is not allowed, the copy stays this user's
    }
    // The copy (made owner-only) gets the permissions asked for, or the file's own, or a
    // new file's.
    mode_t mode = 0;
    if (permissions != 0) {
        mode = modeOf(permissions);
    } else if (replacing) {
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
        copy = copyNameFor(target);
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
    return ReplaceFile(path, TextFileBytes(lines), error, permissions);
}

} // namespace fw
