// What the program's two network windows (online update, time-zone look-up) do alike
// around their HTTP socket: the proxy set-up of every attempt, the progress bar's
// value and the one error text.
#pragma once
#include <QString>

namespace fw {
class HTTPSocket;
}

namespace Network {

// Applies App.ProxyServer, App.ProxyUserName and App.ProxyPassword, as they are now, to a
// socket about to send a request. "host" or "host:port" (the port is the number the text
// after the first ":" begins with; none, or 0, means 80; text after a second ":" is
// ignored) sends through that proxy with a Proxy-Authorization header; an empty
// App.ProxyServer (or one with nothing before its ":") connects directly and removes the
// header, so that credentials set for an earlier attempt never reach a web server.
// A port text too large for a whole number becomes -1, which the socket refuses.
void SetUpProxy(fw::HTTPSocket &socket);

// The Proxy-Authorization value: "Basic " and the padded standard Base64 of
// user ":" password, each character taken as one byte (its low eight bits).
QString ProxyAuthorization(const QString &user, const QString &password);

// The progress bar's value in per cent for ReceiveProgress, 0..100; -1 when the reply
// announced no length (keep the busy display).
int ProgressPercent(int received, int total);

// App.MsgErroreDiConnessione, " (cod. ", the code in decimal and ")".
QString ConnectionErrorText(int code);

} // namespace Network
