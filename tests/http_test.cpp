// The program's HTTP client and the proxy set-up of its network windows, against
// servers and a proxy that the test starts on 127.0.0.1.
#include "app/app.h"
#include "app/network.h"
#include "framework/httpsocket.h"
#include "framework/window.h"
#include "tests/loopbackserver.h"
#include "tests/testutil.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {


// What a socket raised, in order.
struct Recorder {
    // Event names in the order the socket raised them; tests compare whole lists such as
    // Connected, ReceiveProgress, PageReceived.
    QStringList events;
    // One pair per ReceiveProgress: body bytes received so far and the announced total, which is 0
    // when the reply has no Content-Length.
    QList<QPair<int, int>> progress;
    // The pieces from every ReceiveProgress appended in order, to be compared with the content
    // PageReceived delivers.
    QByteArray pieces;
    // Stays -1 until a PageReceived. A reply that is not HTTP reports 0.
    int status = -1;
    bool whole = false;
    QString url;
    fw::HTTPHeaders headers;
    QByteArray content;
    int error = 0;
    // A request has ended once either final event has come; waitForEnd polls this, and the Abort
    // and owner tests expect it to stay false.
    bool ended() const { return events.contains(QStringLiteral("PageReceived")) || events.contains(QStringLiteral("Error")); }

    // Installs handlers on all four of the socket's events, each writing into this Recorder.
    // Assigning a fresh Recorder clears the record but does not touch the socket, so handlers a
    // test replaced are restored only by calling attach again.
    void attach(fw::HTTPSocket &s)
    {
        s.socketEvents.Connected = [this] { events << QStringLiteral("Connected"); };
        s.socketEvents.ReceiveProgress = [this](int received, int total, const QByteArray &piece) {
            events << QStringLiteral("ReceiveProgress");
            progress << qMakePair(received, total);
            pieces += piece;
        };
        s.socketEvents.PageReceived = [this](const QString &u, int st, const fw::HTTPHeaders &h, const QByteArray &c,
                                             bool w) {
            events << QStringLiteral("PageReceived");
            url = u;
            status = st;
            headers = h;
            content = c;
            whole = w;
        };
        s.socketEvents.Error = [this](int code) {
            events << QStringLiteral("Error");
            error = code;
        };
    }
};

QByteArray request(const QByteArray &line, const QByteArray &host, const QByteArray &extra = QByteArray())
{
    return line + "\r\nHost: " + host + "\r\nAccept: */*\r\nAccept-Language: en\r\n" + extra + "\r\n";
}

class HttpTest : public ProgramTest {
protected:
    // makeApp must run before any test calls Network::SetUpProxy, which reads the proxy settings
    // from App.
    void SetUp() override
    {
        ProgramTest::SetUp();
        makeApp();
        got.attach(socket);
    }
    // Runs the event loop until the request has ended (or a while has passed).
    bool waitForEnd(int ms = 5000) { return QTest::qWaitFor([this] { return got.ended(); }, ms); }
    // A fresh record of one request to its end.
    bool fetch(const QString &url)
    {
        // Clears the last request's record and puts the recording handlers back before the next
        // Get.
        got = Recorder();
        got.attach(socket);
        socket.Get(url);
        return waitForEnd();
    }

    // A socket with no owner window; the owner tests further down use sockets made as controls of
    // a window.
    fw::HTTPSocket socket{nullptr};
    Recorder got;
};

const QByteArray kUpdatePath = "/quarzola/onlineupdate/db_quarzola_en.txt";

} // namespace

TEST_F(HttpTest, DirectRequestIsExactlyTheHttp10GetWithTheThreeHeaders)
{
    LoopbackServer server;
    server.reply = {"HTTP/1.0 200 OK\r\n\r\nok"};
    // With the settings makeApp leaves, SetUpProxy keeps the request direct: the request line
    // holds only the path, and no Proxy-Authorization goes out.
    Network::SetUpProxy(socket);
    socket.Get(server.base() + QString::fromLatin1(kUpdatePath));
    ASSERT_TRUE(waitForEnd());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(server.port());
    ASSERT_EQ(server.requests.size(), 1);
    // Compared byte for byte, so any header added, dropped or reordered fails here.
    EXPECT_EQ(server.requests[0], request("GET " + kUpdatePath + " HTTP/1.0", host));
    // This short body is expected to arrive in a single ReceiveProgress between Connected and
    // PageReceived.
    EXPECT_EQ(got.events, QStringList({"Connected", "ReceiveProgress", "PageReceived"}));
}

TEST_F(HttpTest, ThroughTheProxyTheWholeUrlAndPaddedCredentialsGoOutAndStopWhenTheProxyIsRemoved)
{
    LoopbackServer proxy, server;
    proxy.reply = server.reply = {"HTTP/1.0 200 OK\r\n\r\n"};
    // Stored as host:port text; SetUpProxy splits it into the socket's proxy address and port.
    App->ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
    App->ProxyUserName = QStringLiteral("user");
    App->ProxyPassword = QStringLiteral("secret");
    // The zone name goes into the query as the menu shows it, "/" and "+" unencoded.
    const QByteArray lookup = "/cgi-bin/tzc.tzc?now=1&tozone=Europe/Berlin&zone=Etc/GMT+5";
    Network::SetUpProxy(socket);
    Network::SetUpProxy(socket); // a second attempt must not send the header twice
    socket.Get(server.base() + QString::fromLatin1(lookup));
    ASSERT_TRUE(waitForEnd());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(server.port());
    ASSERT_EQ(proxy.requests.size(), 1);
    // Through a proxy the request line carries the whole URL, while Host still names the target
    // server. The query, with its "/" and "+", goes out unchanged, followed by the credentials
    // header.
    EXPECT_EQ(proxy.requests[0], request("GET http://" + host + lookup + " HTTP/1.0", host,
                                         "Proxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"));
    // The target server is never contacted while a proxy is set.
    EXPECT_TRUE(server.requests.isEmpty());

    // Clearing ProxyServer and setting up again must drop both the proxy and the credentials
    // header: the next request goes to the server with only the three headers, and the proxy sees
    // nothing more.
    got = Recorder();
    got.attach(socket);
    App->ProxyServer.clear();
    Network::SetUpProxy(socket);
    socket.Get(server.base() + QString::fromLatin1(kUpdatePath));
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0], request("GET " + kUpdatePath + " HTTP/1.0", host));
    EXPECT_EQ(proxy.requests.size(), 1);
}

TEST_F(HttpTest, ProxySetUpReadsHostAndPortLikeTheSettingsWindowStoresThem)
{
    // Stored text, then the address and port SetUpProxy derives. The address is the text before
    // the first colon. The port is read up to a second colon, is 0 when missing or not a number,
    // and is -1 when too large; "proxy.example:8080:9" gives 8080.
    const struct { const char *server; const char *address; int port; } cases[] = {
        {"proxy.example", "proxy.example", 0},       {"proxy.example:3128", "proxy.example", 3128},
        {"proxy.example:", "proxy.example", 0},      {"proxy.example:abc", "proxy.example", 0},
        {"proxy.example:8080:9", "proxy.example", 8080}, {"proxy.example:99999999999", "proxy.example", -1},
    };
    for (const auto &c : cases) {
        App->ProxyServer = QString::fromLatin1(c.server);
        Network::SetUpProxy(socket);
        EXPECT_EQ(socket.ProxyAddress(), QString::fromLatin1(c.address)) << c.server;
        EXPECT_EQ(socket.ProxyPort(), c.port) << c.server;
        // Every case with an address gets a Proxy-Authorization header, even with the user name
        // and password makeApp leaves.
        EXPECT_EQ(socket.RequestHeader(QStringLiteral("Proxy-Authorization")), QStringLiteral("Basic Og==")) << c.server;
    }
    // No address before the colon: the socket connects directly, so no credentials go out.
    App->ProxyServer = QStringLiteral(":3128");
    // With an empty address the socket connects directly, and the credentials header is taken
    // away.
    Network::SetUpProxy(socket);
    EXPECT_EQ(socket.ProxyAddress(), QString());
    EXPECT_EQ(socket.RequestHeader(QStringLiteral("Proxy-Authorization")), QString());
    // ProxyAuthorization returns "Basic " and the padded Base64 of name and password. These two
    // inputs end in two and in one padding character.
    EXPECT_EQ(Network::ProxyAuthorization(QStringLiteral("ab"), QStringLiteral("c")), QStringLiteral("Basic YWI6Yw=="));
    EXPECT_EQ(Network::ProxyAuthorization(QStringLiteral("us"), QStringLiteral("er")), QStringLiteral("Basic dXM6ZXI="));
    // The stored password field keeps its unpadded form.
    EXPECT_EQ(FunctionModule::Base64(QStringLiteral("user:secret")), QStringLiteral("dXNlcjpzZWNyZXQ"));
}

TEST_F(HttpTest, RequestHeadersAreReplacedByNameKeptAcrossRequestsAndRefusedWhenTheyWouldBreakTheRequest)
{
    LoopbackServer server;
    server.reply = {"HTTP/1.0 200 OK\r\n\r\n"};
    // Names compare without regard to case: "x-one" replaces X-One's value, while the request
    // shows the name as first written, "X-One: again".
    EXPECT_TRUE(socket.SetRequestHeader(QStringLiteral("X-One"), QStringLiteral("1")));
    EXPECT_TRUE(socket.SetRequestHeader(QStringLiteral("X-Two"), QStringLiteral("2")));
    EXPECT_TRUE(socket.SetRequestHeader(QStringLiteral("x-one"), QStringLiteral("again")));
    // Refused, and never sent: a value holding a line break, which would start another header
    // line; a name with a space; an empty name.
    EXPECT_FALSE(socket.SetRequestHeader(QStringLiteral("X-Bad"), QStringLiteral("a\r\nHost: evil")));
    EXPECT_FALSE(socket.SetRequestHeader(QStringLiteral("X Bad"), QStringLiteral("a")));
    EXPECT_FALSE(socket.SetRequestHeader(QString(), QStringLiteral("a")));
    const QByteArray host = "127.0.0.1:" + QByteArray::number(server.port());
    // Two requests on one socket: headers set once go out with every request, not just the next
    // one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        got = Recorder();
        got.attach(socket);
        socket.Get(server.base() + QStringLiteral("/a?b=c"));
        ASSERT_TRUE(waitForEnd());
    }
    ASSERT_EQ(server.requests.size(), 2);
    // Added headers follow the three standard ones, in the order they were first set.
    EXPECT_EQ(server.requests[1], request("GET /a?b=c HTTP/1.0", host, "X-One: again\r\nX-Two: 2\r\n"));
    // Removal matches any case too, and leaves the other header in place.
    socket.RemoveRequestHeader(QStringLiteral("X-ONE"));
    EXPECT_EQ(socket.RequestHeader(QStringLiteral("X-One")), QString());
    EXPECT_EQ(socket.RequestHeader(QStringLiteral("X-Two")), QStringLiteral("2"));
}

TEST_F(HttpTest, EveryReplyThatArrivesIsAPageWithItsStatusHeadersBodyAndWhetherItCameWhole)
{
    // Raw reply, then the status, content and whole flag expected. Whatever arrives before an
    // orderly close is a page. whole is false when the body falls short of Content-Length, when
    // the headers never end, or when the reply is not HTTP; a reply that is not HTTP has status 0
    // and all its bytes as content. Bytes past Content-Length are dropped.
    const struct { const char *name; QByteArray reply; int status; const char *content; bool whole; } cases[] = {
        {"complete", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nX-Served-By: test\r\n\r\nhello", 200, "hello", true},
        {"no length", "HTTP/1.1 200 OK\r\n\r\nto the end", 200, "to the end", true},
        {"404 is a page", "HTTP/1.0 404 Not Found\r\nContent-Length: 4\r\n\r\nnope", 404, "nope", true},
        {"407 is a page", "HTTP/1.0 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic\r\n\r\n", 407, "", true},
        {"LF line ends", "HTTP/1.0 200 OK\nContent-Length: 2\n\nok", 200, "ok", true},
        {"bytes past the length", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA", 200, "ok", true},
        {"shorter than its length", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nhello", 200, "hello", false},
        {"cut inside the headers", "HTTP/1.0 200 OK\r\nContent-Le", 200, "", false},
        {"not HTTP", "<html>hello</html>", 0, "<html>hello</html>", false},
        {"nothing at all", "", 0, "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server per case, with its own port and request list.
        LoopbackServer server;
        server.reply = {c.reply};
        got = Recorder();
        got.attach(socket);
        const QString url = server.base() + QStringLiteral("/page");
        socket.Get(url);
        ASSERT_TRUE(waitForEnd());
        // PageReceived comes exactly once and last: nothing follows a page.
        EXPECT_EQ(got.events.last(), QStringLiteral("PageReceived"));
        EXPECT_EQ(got.events.count(QStringLiteral("PageReceived")), 1);
        EXPECT_EQ(got.url, url);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.content, QByteArray(c.content));
        EXPECT_EQ(got.whole, c.whole);
        // Once the page has come the socket is idle, so the next Get may start.
        EXPECT_FALSE(socket.Busy());
    }
}

TEST_F(HttpTest, AConnectionResetBeforeTheServerClosesIsAnErrorNeverAPage)
{
    // The same kinds of cut replies, this time ended with a reset instead of a close. Each one,
    // even one with no bytes, must give ErrorConnectionBroken, so a cut reply is never taken for a
    // whole page.
    const struct { const char *name; QList<QByteArray> reply; } cases[] = {
        {"inside the last line, no length", {"HTTP/1.0 200 OK\r\n\r\nSouth Africa\r\nSwitzerl"}},
        {"short of its length", {"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nhello"}},
        {"inside the headers", {"HTTP/1.0 200 OK\r\nContent-Le"}},
        {"before any byte", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.reply = c.reply;
        server.reset = true;
        ASSERT_TRUE(fetch(server.base() + QStringLiteral("/page")));
        EXPECT_EQ(got.events.last(), QStringLiteral("Error"));
        EXPECT_EQ(got.error, fw::HTTPSocket::ErrorConnectionBroken);
        EXPECT_FALSE(got.events.contains(QStringLiteral("PageReceived")));
        EXPECT_FALSE(socket.Busy());
    }
}

TEST_F(HttpTest, ReplyHeadersAreReadByNameInAnyCase)
{
    LoopbackServer server;
    // X-Long's second line starts with a space, so it continues the first and the value reads "a
    // b".
    server.reply = {"HTTP/1.0 200 OK\r\nContent-Length: 0\r\nX-Served-By: test\r\nX-Long: a\r\n b\r\n\r\n"};
    socket.Get(server.base() + QStringLiteral("/"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(got.headers.value(QStringLiteral("x-served-by")), QStringLiteral("test"));
    EXPECT_EQ(got.headers.value(QStringLiteral("X-Long")), QStringLiteral("a b"));
    EXPECT_EQ(got.headers.value(QStringLiteral("Content-Length")), QStringLiteral("0"));
    // Only headers present in the reply are reported.
    EXPECT_FALSE(got.headers.contains(QStringLiteral("Server")));
    EXPECT_TRUE(got.whole);
}

TEST_F(HttpTest, ProgressCountsBodyBytesAgainstTheAnnouncedLength)
{
    LoopbackServer server;
    // 2048 body bytes sent as 512, then 1000, then 536, PauseMs apart, so at least three progress
    // calls are expected.
    const QByteArray body = QByteArray(512, 'a') + QByteArray(1536, 'b');
    server.reply = {"HTTP/1.0 200 OK\r\nContent-Length: 2048\r\n\r\n" + body.left(512), body.mid(512, 1000), body.mid(1512)};
    socket.Get(server.base() + QStringLiteral("/"));
    ASSERT_TRUE(waitForEnd());
    ASSERT_GE(got.progress.size(), 3);
    QList<int> received;
    for (const auto &[r, total] : got.progress) {
        received << r;
        EXPECT_EQ(total, 2048);
    }
    // The received counts include the end of each of the first two pieces, 512 and 512 + 1000 =
    // 1512, rise steadily, and finish at 2048. Every call reports the announced 2048 as its total.
    EXPECT_TRUE(received.contains(512));
    EXPECT_TRUE(received.contains(1512));
    EXPECT_EQ(received.last(), 2048);
    EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
    // Each piece carries only the new bytes, so the pieces joined equal the body.
    EXPECT_EQ(got.pieces, body);
    EXPECT_EQ(got.content, body);
    EXPECT_EQ(got.events.first(), QStringLiteral("Connected"));
    EXPECT_EQ(got.events.last(), QStringLiteral("PageReceived"));

    // Without Content-Length the total is 0.
    LoopbackServer unsized;
    unsized.reply = {"HTTP/1.0 200 OK\r\n\r\nabc"};
    got = Recorder();
    got.attach(socket);
    socket.Get(unsized.base() + QStringLiteral("/"));
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(got.progress.size(), 1);
    // One call, with three body bytes received and a total of 0.
    EXPECT_EQ(got.progress[0], qMakePair(3, 0));
}

TEST_F(HttpTest, ABodyOverOneMebibyteEndsInTheClientsOwnErrorAndDropsTheConnection)
{
    // Exactly MaxBodyBytes bytes: one byte more must fail, one byte fewer or none more must pass.
    const QByteArray mib(fw::HTTPSocket::MaxBodyBytes, 'x');
    // Four ways past the limit: a larger Content-Length announced, an unannounced body one byte
    // over, a reply that is not HTTP one byte over, and headers that run past it. keepOpen leaves
    // the close to the client, so closedByPeer reaching 1 shows that the client dropped the
    // connection itself.
    const struct { const char *name; QList<QByteArray> reply; bool keepOpen; } cases[] = {
        {"announced", {"HTTP/1.0 200 OK\r\nContent-Length: 2097152\r\n\r\n"}, true},
        {"unannounced", {"HTTP/1.0 200 OK\r\n\r\n" + mib, "y"}, true},
        {"not HTTP", {mib + "y"}, true},
        {"endless head", {"HTTP/1.0 200 OK\r\nX: " + mib}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.reply = c.reply;
        server.keepOpen = c.keepOpen;
        ASSERT_TRUE(fetch(server.base() + QStringLiteral("/big")));
        EXPECT_EQ(got.events.last(), QStringLiteral("Error"));
        EXPECT_EQ(got.error, fw::HTTPSocket::ErrorReplyTooLarge);
        EXPECT_FALSE(got.events.contains(QStringLiteral("PageReceived")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedByPeer == 1; }, 2000));
    }

    // A body of exactly MaxBodyBytes still arrives whole as a page.
    LoopbackServer exact;
    exact.reply = {"HTTP/1.0 200 OK\r\n\r\n" + mib};
    got = Recorder();
    got.attach(socket);
    socket.Get(exact.base() + QStringLiteral("/"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.content.size(), mib.size());
}

TEST_F(HttpTest, NoConnectionEndsInErrorWithACodeOfTheTable)
{
    // The probe listens on a free port and is destroyed at the closing brace, so nothing listens
    // on that port afterwards and a connection to it is refused.
    int closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    // URL, proxy address and port set on the socket, and the code expected. Ports 0, -1 and 70000
    // are invalid for the target and the proxy alike. A scheme other than http, no host, or a
    // space or line break in the URL give ErrorBadURL.
    const struct { const char *url; const char *proxy; int proxyPort; int code; } cases[] = {
        {"http://127.0.0.1:%1/", "", 0, fw::HTTPSocket::ErrorConnectionRefused},
        {"http://example.test/", "127.0.0.1", -2, fw::HTTPSocket::ErrorConnectionRefused}, // the proxy refuses
        {"http://127.0.0.1:70000/", "", 0, fw::HTTPSocket::ErrorInvalidPort},
        {"http://127.0.0.1:0/", "", 0, fw::HTTPSocket::ErrorInvalidPort},
        {"http://127.0.0.1:-1/", "", 0, fw::HTTPSocket::ErrorInvalidPort},
        {"http://127.0.0.1:1/", "127.0.0.1", 70000, fw::HTTPSocket::ErrorInvalidPort},
        {"http://127.0.0.1:1/", "127.0.0.1", -1, fw::HTTPSocket::ErrorInvalidPort},
        {"https://127.0.0.1/", "", 0, fw::HTTPSocket::ErrorBadURL},
        {"http:///path", "", 0, fw::HTTPSocket::ErrorBadURL},
        {"http://127.0.0.1/a b", "", 0, fw::HTTPSocket::ErrorBadURL},
        {"http://127.0.0.1/a\r\nX: y", "", 0, fw::HTTPSocket::ErrorBadURL},
    };
    for (const auto &c : cases) {
        // "%1" in a URL becomes the closed port.
        const QString url = QString::fromLatin1(c.url).replace(QStringLiteral("%1"), QString::number(closedPort));
        SCOPED_TRACE(url.toStdString());
        got = Recorder();
        got.attach(socket);
        socket.setProxyAddress(QString::fromLatin1(c.proxy));
        // A row with proxyPort -2 gets the closed port, so the proxy itself refuses.
        socket.setProxyPort(c.proxyPort == -2 ? closedPort : c.proxyPort);
        socket.Get(url);
        // Even errors known at once, such as a bad URL, are raised later from the event loop.
        EXPECT_TRUE(got.events.isEmpty()); // never from inside Get
        ASSERT_TRUE(waitForEnd());
        // An error is the only event, with no Connected before it.
        EXPECT_EQ(got.events, QStringList({"Error"}));
        EXPECT_EQ(got.error, c.code);
        EXPECT_FALSE(socket.Busy());
    }
}

TEST_F(HttpTest, TheErrorTextAndTheProgressBarOfBothNetworkWindows)
{
    // The code goes into the text as given, negative ones too; makeApp with "IT" then rebuilds App
    // with the Italian text.
    EXPECT_EQ(Network::ConnectionErrorText(103), QStringLiteral("A connection error occurred. Retry ? (cod. 103)"));
    EXPECT_EQ(Network::ConnectionErrorText(-5), QStringLiteral("A connection error occurred. Retry ? (cod. -5)"));
    makeApp(QStringLiteral("IT"));
    EXPECT_EQ(Network::ConnectionErrorText(404), QStringLiteral("Errore di connessione. Vuoi riprovare? (cod. 404)"));

    // Received × 100 / total, capped at 100; a total of 0 gives -1. Examples: 512 of 2048 gives
    // 25, and 3000 of 2048 gives 100, not 146.
    const struct { int received, total, percent; } cases[] = {
        {0, 2048, 0}, {512, 2048, 25}, {2048, 2048, 100}, {3000, 2048, 100}, {10, 0, -1}, {1048576, 1048576, 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Network::ProgressPercent(c.received, c.total), c.percent) << c.received << "/" << c.total;
}

TEST_F(HttpTest, AnErrorHandlerMayStartTheNextAttemptOnTheSameSocket)
{
    LoopbackServer server;
    server.reply = {"HTTP/1.0 200 OK\r\n\r\nsecond"};
    int errors = 0;
    // Only the Error handler is replaced; the recording PageReceived stays, so got records the
    // retry's page.
    socket.socketEvents.Error = [&](int) {
        ++errors;
        socket.Get(server.base() + QStringLiteral("/retry"));
    };
    // Port 99999 fails, and the handler starts the retry on the same socket from inside the error
    // event. Because this Error handler writes nothing into got, waitForEnd returns only at the
    // retry's PageReceived.
    socket.Get(QStringLiteral("http://127.0.0.1:99999/"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(got.content, QByteArray("second"));
}

TEST_F(HttpTest, AbortStopsEveryEventAndClosesTheConnection)
{
    LoopbackServer server;
    server.reply = {"HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nhello"};
    // Content-Length 10 with 5 bytes sent, and the connection left open, keeps the request running
    // until Abort.
    server.keepOpen = true;
    socket.Get(server.base() + QStringLiteral("/"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !got.progress.isEmpty(); }, 5000));
    socket.Abort();
    server.sendAndClose("world");
    // Abort closes the client's side, and the server sees it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedByPeer == 1; }, 2000));
    // A further pause gives any late event time to arrive before checking that none came.
    QTest::qWait(LoopbackServer::PauseMs);
    EXPECT_FALSE(got.ended());
    EXPECT_FALSE(socket.Busy());

    // A request dropped before its (queued) error is never reported either.
    socket.Get(QStringLiteral("ftp://127.0.0.1/"));
    socket.Abort();
    QTest::qWait(LoopbackServer::PauseMs);
    EXPECT_FALSE(got.ended());
}

namespace {
// A window that owns its socket, as the network windows do.
struct OwnerWindow {
    // The QPointer turns null once the window is deleted, so a later delete through it does
    // nothing.
    QPointer<fw::Window> window = new fw::Window;
    // The socket is made as a control of the window and goes away with it.
    fw::HTTPSocket *socket = window->createControl<fw::HTTPSocket>("HttpSocketUpdate", fw::kNoIndex, 0, {});
};
} // namespace

TEST_F(HttpTest, ClosingOrDestroyingTheOwnerMidReplyEndsTheRequestQuietly)
{
    // The owner goes away mid-reply in four ways: closed or deleted by the test after the first
    // event, or from inside ReceiveProgress or Connected. Each time the client must drop the
    // connection and report neither page nor error, even when the server then sends the rest.
    for (const char *how : {"close", "delete", "delete inside ReceiveProgress", "close inside Connected"}) {
        SCOPED_TRACE(how);
        const QString h = QString::fromLatin1(how);
        LoopbackServer server;
        server.reply = {"HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nhello"};
        server.keepOpen = true;
        OwnerWindow owner;
        owner.window->Show();
        Recorder r;
        r.attach(*owner.socket);
        // This handler deletes the window, and with it the socket, from inside the socket's own
        // event.
        if (h == QLatin1String("delete inside ReceiveProgress"))
            owner.socket->socketEvents.ReceiveProgress = [&](int, int, const QByteArray &) {
                r.events << QStringLiteral("ReceiveProgress");
                delete owner.window;
            };
        if (h == QLatin1String("close inside Connected"))
            owner.socket->socketEvents.Connected = [&] {
                r.events << QStringLiteral("Connected");
                owner.window->Close();
            };
        owner.socket->Get(server.base() + QStringLiteral("/"));
        // Waits for the first event, Connected or a progress call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.events.isEmpty(); }, 5000));
        if (h == QLatin1String("close"))
            owner.window->Close();
        else if (h == QLatin1String("delete"))
            delete owner.window;
        // The server sees the client close the connection.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedByPeer == 1; }, 2000));
        // The rest of the body, sent after the close, must produce no event.
        server.sendAndClose("world");
        QTest::qWait(LoopbackServer::PauseMs);
        EXPECT_FALSE(r.ended());
        // Removes the window in the close cases; does nothing where it was already deleted.
        delete owner.window;
    }
}

TEST_F(HttpTest, TheOwnerMayCloseOrDestroyItselfInsideItsPageAndErrorEvents)
{
    LoopbackServer server;
    server.reply = {"HTTP/1.0 200 OK\r\n\r\ndone"};
    for (const char *how : {"delete in page", "close in page", "delete in error"}) {
        SCOPED_TRACE(how);
        // The error case uses port 70000, which fails as an invalid port; the page cases use the
        // server.
        const bool onError = QByteArray(how).endsWith("error");
        const bool close = QByteArray(how).startsWith("close");
        OwnerWindow owner;
        owner.window->Show();
        int events = 0;
        auto leave = [&] {
            ++events;
            if (close)
                owner.window->Close();
            else
                delete owner.window;
        };
        owner.socket->socketEvents.PageReceived = [&](const QString &, int, const fw::HTTPHeaders &, const QByteArray &,
                                                      bool) { leave(); };
        owner.socket->socketEvents.Error = [&](int) { leave(); };
        // The page cases get the server's reply, which ends when the server closes.
        owner.socket->Get(onError ? QStringLiteral("http://127.0.0.1:70000/") : server.base() + QStringLiteral("/"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return events > 0; }, 5000));
        QTest::qWait(LoopbackServer::PauseMs);
        // Exactly one event, even though its handler closed or deleted the owner.
        EXPECT_EQ(events, 1);
        // A closed window still exists; a deleted one leaves the pointer null.
        EXPECT_EQ(owner.window.isNull(), !close);
        delete owner.window;
    }
}
