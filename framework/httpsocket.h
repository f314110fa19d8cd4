// A small HTTP/1.0 client for one GET at a time, owned by a window like its other
// controls. It speaks the plain request the program's servers and proxies expect:
//
//   GET <path?query> HTTP/1.0            (through a proxy: GET http://<host[:port]><path?query> HTTP/1.0)
//   Host: <host[:port] of the URL>
//   Accept: */*
//   Accept-Language: en
//   <the headers set with SetRequestHeader, in the order first set>
//   <empty line>
//
// with CR LF line ends. The path and query go out as given (no encoding); there is no
// time-out and no redirect, and 401/407 replies are pages like any other.
//
// Events, raised from the event loop, never from inside Get:
//   Connected        the connection to the server (or the proxy) is made; the request is sent.
//   ReceiveProgress  for every piece of the reply body: bytes received so far, the total the
//                    reply announced in Content-Length (0 when it announced none), the piece.
//   PageReceived     once, when the server has closed the connection in order: the URL, the HTTP
//                    status (0 when no status line came), the reply headers, the body, and whether
//                    the body came whole (as long as Content-Length said; without Content-Length,
//                    whole once the headers were complete). Also for a reply that close cut short.
//   Error            instead of PageReceived when no connection could be made, when the connection
//                    broke before the server closed it (a reset or any other socket error:
//                    ErrorConnectionBroken, whatever had arrived is dropped), or when a reply
//                    outgrows the size cap (ErrorReplyTooLarge, the connection is then dropped).
//
// Safe to use from inside its own events: a handler may call Get or Abort again, close
// its window or destroy the socket's owner. Closing the window aborts the request, and
// no event reaches a closed window.
#pragma once
#include "framework/controls.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class QTcpSocket;

namespace fw {

// Reply headers in the order they came. Names compare without regard to case.
struct HTTPHeaders {
    QList<QPair<QString, QString>> entries;
    // The value of the first header of that name; empty when there is none.
    QString value(const QString &name) const;
    bool contains(const QString &name) const;
};

struct HTTPSocketEvents {
    std::function<void()> Connected;
    std::function<void(int received, int total, const QByteArray &piece)> ReceiveProgress;
    std::function<void(const QString &url, int status, const HTTPHeaders &headers, const QByteArray &content,
                       bool whole)>
        PageReceived;
    std::function<void(int code)> Error;
};

class HTTPSocket : public Control {
public:
    // The codes of the Error event.
    enum ErrorCode : int {
        ErrorNetwork = 100,           // any other failure before a connection was made
        ErrorConnectionRefused = 101, // nothing listens at that address and port
        ErrorUnreachable = 102,       // network or host unreachable, or the system gave up connecting
        ErrorHostNotFound = 103,      // the host name (or the proxy's) could not be resolved
        ErrorBadURL = 104,            // not an http URL, no host, or blanks/control characters in it
        ErrorInvalidPort = 105,       // a port outside 1..65535 in the URL, or a proxy port outside 0..65535
        ErrorReplyTooLarge = 106,     // the body outgrew MaxBodyBytes (or the headers 64 KiB)
        ErrorConnectionBroken = 107,  // after the connection was made, a reset or any socket error but the server's close
    };
    static constexpr int MaxBodyBytes = 1 << 20;
    static constexpr int MaxHeaderBytes = 64 * 1024;

    // The window may be null (a socket on its own); otherwise closing it aborts the request.
    explicit HTTPSocket(Window *w, int32_t index = kNoIndex);
    ~HTTPSocket() override;
    QWidget *widget() const override { return nullptr; }
    // Layout keys: ProxyAddress (text), ProxyPort (number).
    void applyProperty(const char *key, const PropValue &value) override;
    void windowClosed() override;

    // Empty: connect directly. Port 0 means 80; a port outside 0..65535 fails the next Get.
    QString ProxyAddress() const { return m_proxyAddress; }
    void setProxyAddress(const QString &address) { m_proxyAddress = address; }
    int ProxyPort() const { return m_proxyPort; }
    void setProxyPort(int port) { m_proxyPort = port; }

    // Sets a request header, replacing an earlier value of the same name (compared
    // without regard to case). Headers stay for every later request until removed.
    // Refuses (false, nothing changed) a name or value that would break the request:
    // an empty name, or CR or LF in either, or a blank, ':' or control character in the name.
    bool SetRequestHeader(const QString &name, const QString &value);
    void RemoveRequestHeader(const QString &name);
    // The value set for a header; empty when it is not set.
    QString RequestHeader(const QString &name) const;

    // Starts an asynchronous GET of an http URL ("http://host[:port]/path?query"; the
    // scheme may be left out). A request still running is dropped first, silently.
    void Get(const QString &url);
    // Drops the running request, if any: the connection is closed and no event follows.
    void Abort();
    // A request is running (from Get until its last event).
    bool Busy() const { return m_socket != nullptr || m_pendingError != 0; }

    HTTPSocketEvents socketEvents;

private:
    struct Life {
        bool alive = true;
        quint64 request = 0;
    };
    // Whether the socket still exists and still runs that request; never touches the socket.
    static bool stillCurrent(const std::shared_ptr<Life> &life, quint64 request);
    void failLater(int code);
    void dropConnection();
    void onConnected();
    void onReadyRead();
    void onSocketError();
    void onDisconnected();
    bool connectionReset() const;
    // Takes bytes of the reply; false when the request ended (or the socket went away) meanwhile.
    bool take(const QByteArray &bytes);
    bool takeBody(QByteArray piece);
    void parseHead(const QByteArray &head);
    void finish();
    void fail(int code);

    QString m_proxyAddress;
    int m_proxyPort = 0;
    QList<QPair<QString, QString>> m_headers;

    std::shared_ptr<Life> m_life = std::make_shared<Life>();
    QTcpSocket *m_socket = nullptr;
    // A second descriptor of the connection, so that its state can still be read once Qt has closed its own.
    int m_connectionCopy = -1;
    int m_pendingError = 0;
    QString m_url;
    QByteArray m_request;
    bool m_connected = false;
    bool m_starting = false; // inside connectToHost

    // The reply so far.
    QByteArray m_head;
    bool m_headDone = false;
    bool m_noStatusLine = false;
    int m_status = 0;
    HTTPHeaders m_replyHeaders;
    qint64 m_contentLength = -1;
    QByteArray m_body;
};

} // namespace fw
