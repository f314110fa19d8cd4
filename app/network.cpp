#include "app/network.h"

#include "app/app.h"
#include "framework/httpsocket.h"
#include "framework/strings.h"

#include <algorithm>
#include <limits>

namespace Network {

void SetUpProxy(fw::HTTPSocket &socket)
{
    const QString server = App->ProxyServer;
    const int colon = server.indexOf(QLatin1Char(':'));
    const QString address = colon < 0 ? server : server.left(colon);
    socket.setProxyAddress(address);
    const QString header = QStringLiteral("Proxy-Authorization");
    // Without a proxy address (also ":3128") the socket connects directly: the
    // credentials must not go to the web server.
    if (address.isEmpty()) {
        socket.RemoveRequestHeader(header);
        return;
    }
    if (colon < 0) {
        socket.setProxyPort(0);
    } else {
        // A number that is no port at all must fail as such, not wrap into one.
        const double port = fw::Val(fw::NthField(server, QStringLiteral(":"), 2));
        const bool fits = port >= std::numeric_limits<int>::min() && port <= std::numeric_limits<int>::max();
        socket.setProxyPort(fits ? static_cast<int>(port) : -1);
    }
    socket.SetRequestHeader(header, ProxyAuthorization(App->ProxyUserName, App->ProxyPassword));
}

QString ProxyAuthorization(const QString &user, const QString &password)
{
    // Strict proxies refuse Base64 without its "=" padding.
    QString encoded = FunctionModule::Base64(user + QLatin1Char(':') + password);
    while (encoded.size() % 4 != 0)
        encoded += QLatin1Char('=');
    return QStringLiteral("Basic ") + encoded;
}

int ProgressPercent(int received, int total)
{
    if (total <= 0)
        return -1;
    return std::clamp(static_cast<int>(100.0 * received / total), 0, 100);
}

QString ConnectionErrorText(int code)
{
    return App->MsgErroreDiConnessione + QStringLiteral(" (cod. ") + QString::number(code) + QLatin1Char(')');
}

} // namespace Network
