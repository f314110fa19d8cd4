// A web server (or proxy) on 127.0.0.1 for the network tests, one connection at a
// time: records each raw request up to its empty line, then writes the reply's pieces,
// PauseMs apart, and closes unless told to keep the connection open or to reset it.
#pragma once
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <utility>

// A bad reply for a table of cases: what the server writes, the error code the window
// shows for it, and whether the server resets the connection after it.
struct BadReply {
    const char *name;
    QByteArray reply;
    int code;
    bool reset = false;
};

class LoopbackServer {
public:
    static constexpr int PauseMs = 40;

    LoopbackServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *c = m_server.nextPendingConnection()) {
                m_client = c;
                QObject::connect(c, &QTcpSocket::readyRead, c, [this, c] { onRead(c); });
                QObject::connect(c, &QTcpSocket::disconnected, c, [this] { ++closedByPeer; });
            }
        });
    }
    int port() const { return m_server.serverPort(); }
    // Stops listening, so that a connection to the port is refused, and listens again.
    void close() { m_server.close(); }
    bool listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    // The request line of the last request, without its line end.
    QByteArray requestLine() const
    {
        const QByteArray last = requests.value(requests.size() - 1);
        return last.left(last.indexOf("\r\n"));
    }

    QList<QByteArray> reply; // pieces written one after another
    bool keepOpen = false;   // leave the connection open after the last piece
    bool reset = false;      // end with a reset (RST), PauseMs after the last piece, instead of a close
    QList<QByteArray> requests;
    int closedByPeer = 0;

    // Gives a bad reply, whole, to the next request.
    void serve(const BadReply &bad)
    {
        reply = {bad.reply};
        reset = bad.reset;
    }

    // More bytes on a connection held open.
    void send(const QByteArray &bytes)
    {
        if (m_client)
            m_client->write(bytes);
    }
    // Sends more and closes, for a reply held open.
    void sendAndClose(const QByteArray &bytes)
    {
        if (!m_client)
            return;
        m_client->write(bytes);
        m_client->disconnectFromHost();
    }

private:
    void onRead(QTcpSocket *c)
    {
        m_pending += c->readAll();
        if (!m_pending.contains("\r\n\r\n"))
            return;
        requests << std::exchange(m_pending, QByteArray());
        writePiece(c, 0);
    }
    void writePiece(QTcpSocket *c, int i)
    {
        if (i < reply.size())
            c->write(reply[i]);
        if (i + 1 < reply.size()) {
            QTimer::singleShot(PauseMs, c, [this, c, i] { writePiece(c, i + 1); });
            return;
        }
        if (reset)
            QTimer::singleShot(PauseMs, c, [c] { resetConnection(c); });
        else if (!keepOpen)
            c->disconnectFromHost();
    }
    static void resetConnection(QTcpSocket *c)
    {
        c->flush();
        const linger hard{1, 0}; // closing with a zero linger time sends RST
        setsockopt(int(c->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        c->disconnect();
        c->abort();
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_pending;
};
