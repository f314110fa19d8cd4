#include "framework/httpsocket.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace fw {

namespace {

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a request goes and what its first two lines say.
struct Target {
    QString host;       // to connect to (an IPv6 address without its brackets)
    quint16 port = 80;
    QString hostHeader; // host[:port] as the Host header and a proxy's request line give it
    QString pathQuery;  // from the first "/" or "?" on, without a fragment; "/" when empty
};

// Splits an http URL. Returns 0 or the error code that rejects it.
int parseURL(const QString &url, Target &t)
{
    for (const QChar c : url)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F)
            return HTTPSocket::ErrorBadURL; // would break the request line
    QString rest = url;
    const int schemeEnd = url.indexOf(QLatin1String("://"));
    if (schemeEnd >= 0) {
        if (!sameName(url.left(schemeEnd), QStringLiteral("http")))
            return HTTPSocket::ErrorBadURL;
        rest = url.mid(schemeEnd + 3);
    }
    int authorityEnd = rest.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = rest.indexOf(stop);
        if (at >= 0 && at < authorityEnd)
            authorityEnd = at;
    }
    const QString authority = rest.left(authorityEnd);
    t.pathQuery = rest.mid(authorityEnd);
    if (const int hash = t.pathQuery.indexOf(QLatin1Char('#')); hash >= 0)
        t.pathQuery.truncate(hash);
    if (!t.pathQuery.startsWith(QLatin1Char('/')))
        t.pathQuery.prepend(QLatin1Char('/'));

    QString hostText, portText;
    bool portGiven = false;
    if (authority.startsWith(QLatin1Char('['))) {
        const int close = authority.indexOf(QLatin1Char(']'));
        if (close < 0)
            return HTTPSocket::ErrorBadURL;
        hostText = authority.left(close + 1);
        t.host = authority.mid(1, close - 1);
        const QString after = authority.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(QLatin1Char(':')))
            return HTTPSocket::ErrorBadURL;
        portGiven = !after.isEmpty();
        portText = after.mid(1);
    } else {
        const int colon = authority.indexOf(QLatin1Char(':'));
        hostText = colon >= 0 ? authority.left(colon) : authority;
        t.host = hostText;
        portGiven = colon >= 0;
        portText = colon >= 0 ? authority.mid(colon + 1) : QString();
    }
    if (t.host.isEmpty())
        return HTTPSocket::ErrorBadURL;
    t.hostHeader = hostText;
    t.port = 80;
    // "host:" with nothing after the colon is the default port, as in any URL.
    if (portGiven && !portText.isEmpty()) {
        bool ok = portText.size() <= 5;
        for (const QChar c : portText)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const int port = ok ? portText.toInt() : 0;
        if (port < 1 || port > 65535)
            return HTTPSocket::ErrorInvalidPort;
        t.port = static_cast<quint16>(port);
        t.hostHeader += QLatin1Char(':') + QString::number(port);
    }
    return 0;
}

bool validHeaderName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c == QLatin1Char(':'))
            return false;
    return true;
}

// A Content-Length value: its number, or -1 when it holds anything but digits.
qint64 contentLength(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return -1;
    qint64 n = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
        if (n > HTTPSocket::MaxBodyBytes)
            return qint64(HTTPSocket::MaxBodyBytes) + 1; // too large whatever follows
    }
    return n;
}

} // namespace

QString HTTPHeaders::value(const QString &name) const
{
    for (const auto &[n, v] : entries)
        if (sameName(n, name))
            return v;
    return QString();
}

bool HTTPHeaders::contains(const QString &name) const
{
    for (const auto &entry : entries)
        if (sameName(entry.first, name))
            return true;
    return false;
}

HTTPSocket::HTTPSocket(Window *w, int32_t index) : Control(w, ControlKind::HTTPSocket, index) {}

HTTPSocket::~HTTPSocket()
{
    m_life->alive = false;
    dropConnection();
}

void HTTPSocket::applyProperty(const char *key, const PropValue &v)
{
    if (!std::strcmp(key, "ProxyAddress"))
        setProxyAddress(asString(v));
    else if (!std::strcmp(key, "ProxyPort"))
        setProxyPort(asInt(v));
    else
        Control::applyProperty(key, v);
}

void HTTPSocket::windowClosed() { Abort(); }

bool HTTPSocket::SetRequestHeader(const QString &name, const QString &value)
{
    if (!validHeaderName(name) || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        return false;
    for (auto &entry : m_headers) {
        if (sameName(entry.first, name)) {
            entry.second = value;
            return true;
        }
    }
    m_headers.append({name, value});
    return true;
}

void HTTPSocket::RemoveRequestHeader(const QString &name)
{
    m_headers.removeIf([&](const auto &entry) { return sameName(entry.first, name); });
}

QString HTTPSocket::RequestHeader(const QString &name) const
{
    for (const auto &[n, v] : m_headers)
        if (sameName(n, name))
            return v;
    return QString();
}

bool HTTPSocket::stillCurrent(const std::shared_ptr<Life> &life, quint64 request)
{
    return life->alive && life->request == request;
}

void HTTPSocket::Abort()
{
    ++m_life->request;
    m_pendingError = 0;
    dropConnection();
}

// Closes the connection and lets the Qt socket go once its own signal (which may be
// running right now) has returned.
void HTTPSocket::dropConnection()
{
    if (m_connectionCopy >= 0)
        ::close(std::exchange(m_connectionCopy, -1));
    if (!m_socket)
        return;
    QTcpSocket *s = m_socket;
    m_socket = nullptr;
    s->disconnect();
    s->abort();
    s->deleteLater();
}

// Errors found before any connection is tried are still raised from the event loop,
// so that a handler that calls Get never sees its events before Get returns.
void HTTPSocket::failLater(int code)
{
    m_pendingError = code;
    const auto life = m_life;
    const quint64 request = life->request;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, life, request] {
            if (!stillCurrent(life, request))
                return;
            const int code = m_pendingError;
            m_pendingError = 0;
            fail(code);
        },
        Qt::QueuedConnection);
}

void HTTPSocket::Get(const QString &url)
{
    Abort();
    m_url = url;
    m_connected = false;
    m_head.clear();
    m_headDone = false;
    m_noStatusLine = false;
    m_status = 0;
    m_replyHeaders = HTTPHeaders();
    m_contentLength = -1;
    m_body.clear();

    Target t;
    if (const int code = parseURL(url, t)) {
        failLater(code);
        return;
    }
    QString connectHost = t.host;
    quint16 connectPort = t.port;
    const bool viaProxy = !m_proxyAddress.isEmpty();
    if (viaProxy) {
        if (m_proxyPort < 0 || m_proxyPort > 65535) {
            failLater(ErrorInvalidPort);
            return;
        }
        connectHost = m_proxyAddress;
        if (connectHost.startsWith(QLatin1Char('[')) && connectHost.endsWith(QLatin1Char(']')))
            connectHost = connectHost.mid(1, connectHost.size() - 2);
        connectPort = m_proxyPort == 0 ? 80 : static_cast<quint16>(m_proxyPort);
    }

    // The three headers every request starts with; one the program sets itself takes the place of its default.
    QList<QPair<QString, QString>> headers = {
        {QStringLiteral("Host"), t.hostHeader},
        {QStringLiteral("Accept"), QStringLiteral("*/*")},
        {QStringLiteral("Accept-Language"), QStringLiteral("en")},
    };
    for (const auto &[name, value] : m_headers) {
        bool replaced = false;
        for (auto &h : headers)
            if (!replaced && sameName(h.first, name)) {
                h.second = value;
                replaced = true;
            }
        if (!replaced)
            headers.append({name, value});
    }
    const QString target = viaProxy ? QStringLiteral("http://") + t.hostHeader + t.pathQuery : t.pathQuery;
    m_request = "GET " + target.toUtf8() + " HTTP/1.0\r\n";
    for (const auto &[name, value] : headers)
        m_request += name.toUtf8() + ": " + value.toUtf8() + "\r\n";
    m_request += "\r\n";

    m_socket = new QTcpSocket();
    // Proxying is ours to do: Qt must not route through a proxy of its own.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(m_socket, &QTcpSocket::connected, m_socket, [this] { onConnected(); });
    QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [this] { onReadyRead(); });
    QObject::connect(m_socket, &QTcpSocket::errorOccurred, m_socket, [this] { onSocketError(); });
    QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, [this] { onDisconnected(); });
    m_starting = true;
    m_socket->connectToHost(connectHost, connectPort);
    m_starting = false;
}

void HTTPSocket::onConnected()
{
    m_connected = true;
    const int descriptor = int(m_socket->socketDescriptor());
    m_connectionCopy = descriptor >= 0 ? ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    m_socket->write(m_request);
    // Each handler runs from a copy: it may destroy this socket, and with it the original.
    if (const auto handler = socketEvents.Connected)
        handler();
}

void HTTPSocket::onReadyRead()
{
    if (m_socket)
        take(m_socket->readAll());
}

void HTTPSocket::onSocketError()
{
    if (!m_socket)
        return;
    if (m_connected) {
        onDisconnected();
        return;
    }
    int code = ErrorNetwork;
    switch (m_socket->error()) {
    case QAbstractSocket::ConnectionRefusedError: code = ErrorConnectionRefused; break;
    case QAbstractSocket::HostNotFoundError: code = ErrorHostNotFound; break;
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError: code = ErrorUnreachable; break;
    default: break;
    }
    if (m_starting) {
        // Qt may report some failures from inside connectToHost, that is from inside Get.
        dropConnection();
        failLater(code);
        return;
    }
    fail(code);
}

// Only the server's orderly close ends the page: a reply broken off by a reset may stop
// anywhere, inside a line of the file too, and must never be taken for a whole page.
void HTTPSocket::onDisconnected()
{
    if (!m_socket)
        return;
    if (m_socket->error() != QAbstractSocket::RemoteHostClosedError || connectionReset()) {
        fail(ErrorConnectionBroken);
        return;
    }
    if (!take(m_socket->readAll()))
        return;
    finish();
}

// Qt reports a reset as the remote host's close and has closed its descriptor by then. The
// copy keeps the connection: one the server closed in order is still half open (it has a
// peer), a reset one is gone. Without a copy nothing tells them apart, so it counts as broken.
bool HTTPSocket::connectionReset() const
{
    if (m_connectionCopy < 0)
        return true;
    sockaddr_storage peer;
    socklen_t size = sizeof peer;
    return ::getpeername(m_connectionCopy, reinterpret_cast<sockaddr *>(&peer), &size) != 0;
}

bool HTTPSocket::take(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return true;
    if (m_headDone || m_noStatusLine)
        return takeBody(bytes);

    m_head += bytes;
    // A reply that does not start like an HTTP status line has no head: all of it is body.
    const QByteArray prefix("HTTP/");
    if (!m_head.startsWith(prefix.left(qMin(m_head.size(), prefix.size())))) {
        m_noStatusLine = true;
        return takeBody(std::exchange(m_head, QByteArray()));
    }
    int end = m_head.indexOf("\r\n\r\n");
    int bodyStart = end + 4;
    const int lfEnd = m_head.indexOf("\n\n");
    if (lfEnd >= 0 && (end < 0 || lfEnd < end)) {
        end = lfEnd;
        bodyStart = lfEnd + 2;
    }
    if (end < 0 || end > MaxHeaderBytes) {
        if (end >= 0 || m_head.size() > MaxHeaderBytes) {
            fail(ErrorReplyTooLarge);
            return false;
        }
        return true;
    }
    const QByteArray rest = m_head.mid(bodyStart);
    parseHead(m_head.left(end));
    m_head.clear();
    m_headDone = true;
    if (m_contentLength > MaxBodyBytes) {
        fail(ErrorReplyTooLarge);
        return false;
    }
    return takeBody(rest);
}

// Reads the status line and the header lines (so far as they came).
void HTTPSocket::parseHead(const QByteArray &head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    const QList<QByteArray> status = lines.value(0).split(' ');
    bool ok = false;
    const int code = status.value(1).toInt(&ok);
    m_status = ok && status.value(1).size() == 3 ? code : 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines[i]);
        if ((line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t')))
            && !m_replyHeaders.entries.isEmpty()) {
            m_replyHeaders.entries.last().second += QLatin1Char(' ') + line.trimmed();
            continue;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        m_replyHeaders.entries.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    if (m_replyHeaders.contains(QStringLiteral("Content-Length")))
        m_contentLength = contentLength(m_replyHeaders.value(QStringLiteral("Content-Length")));
}

bool HTTPSocket::takeBody(QByteArray piece)
{
    // Bytes past the announced length belong to no reply of ours.
    if (m_contentLength >= 0 && m_body.size() + piece.size() > m_contentLength)
        piece.truncate(int(m_contentLength - m_body.size()));
    if (piece.isEmpty())
        return true;
    if (m_body.size() + piece.size() > MaxBodyBytes) {
        fail(ErrorReplyTooLarge);
        return false;
    }
    m_body += piece;
    const auto handler = socketEvents.ReceiveProgress;
    if (!handler)
        return true;
    const auto life = m_life;
    const quint64 request = life->request;
    handler(int(m_body.size()), m_contentLength > 0 ? int(m_contentLength) : 0, piece);
    return stillCurrent(life, request);
}

void HTTPSocket::finish()
{
    const bool whole = m_headDone && (m_contentLength < 0 || m_body.size() == m_contentLength);
    if (!m_headDone && !m_noStatusLine && !m_head.isEmpty()) {
        // Cut short inside the head: what came of the status line and headers still counts.
        parseHead(m_head);
        m_head.clear();
    }
    const int status = m_noStatusLine ? 0 : m_status;
    const HTTPHeaders headers = std::exchange(m_replyHeaders, HTTPHeaders());
    const QByteArray content = std::exchange(m_body, QByteArray());
    const QString url = m_url;
    Abort();
    if (const auto handler = socketEvents.PageReceived)
        handler(url, status, headers, content, whole);
}

void HTTPSocket::fail(int code)
{
    Abort();
    if (const auto handler = socketEvents.Error)
        handler(code);
}

} // namespace fw
