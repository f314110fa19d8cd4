// The time-zone window's web look-up: the request to the time-zone service, its
// progress, and the reply's difference in hours written into the window's field.
#include "app/app.h"
#include "app/network.h"
#include "calendar/finestraimpostafuso.h"
#include "calendar/timezonereply.h"
#include "framework/progressbar.h"
#include "framework/strings.h"

// The socket is a named control of the window, so the handlers below find it with ctl. Each of its
// events is forwarded to the matching member, and the received page's last flag is dropped.
void FinestraImpostaFusoClass::createSocket()
{
    auto *socket = createControl<fw::HTTPSocket>("HttpSocketFuso", fw::kNoIndex, 0,
                                                 {{"Name", QStringLiteral("HttpSocketFuso")},
                                                  {"ProxyAddress", QString()}, {"ProxyPort", int32_t(0)}});
    fw::HTTPSocketEvents &e = socket->socketEvents;
    e.ReceiveProgress = [this](int received, int total, const QByteArray &piece) {
        HttpSocketFuso_ReceiveProgress(received, total, piece);
    };
    e.Error = [this](int code) { HttpSocketFuso_Error(code); };
    e.Connected = [this] { HttpSocketFuso_Connected(); };
    e.PageReceived = [this](const QString &url, int status, const fw::HTTPHeaders &headers, const QByteArray &content,
                            bool) { HttpSocketFuso_PageReceived(url, status, headers, content); };
}

void FinestraImpostaFusoClass::abortSocket()
{
    // Does nothing when the socket has not been created.
    if (auto *socket = ctl<fw::HTTPSocket>(QStringLiteral("HttpSocketFuso")))
        socket->Abort();
}

// Runs the look-up when the timer fires. The proxy is set up before the request, and the menu's
// zone name replaces the first placeholder in the service's address; an address without the
// placeholder is requested unchanged.
void FinestraImpostaFusoClass::Timer1_Action()
{
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(0);
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))->setText(App->MsgConnessioneinCorso);
    auto *socket = ctl<fw::HTTPSocket>(QStringLiteral("HttpSocketFuso"));
    Network::SetUpProxy(*socket);
    // The zone name goes into the query as the menu shows it, "/" and "+" included.
    QString url = App->UrlTimeZoneConverter;
    const QString placeholder = QStringLiteral("*TIMEZONEAREANAME*");
    const int at = url.indexOf(placeholder);
    if (at >= 0)
        url.replace(at, placeholder.size(), ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones"))->Text());
    socket->Get(url);
}

void FinestraImpostaFusoClass::HttpSocketFuso_Connected()
{
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))->setText(App->MsgHostContattato);
    // A maximum of -1 puts the bar in its busy state until received bytes give a percentage.
    ctl<fw::ProgressBar>(QStringLiteral("BarraStato"))->setMaximum(-1);
}

void FinestraImpostaFusoClass::HttpSocketFuso_ReceiveProgress(int received, int total, const QByteArray &)
{
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))->setText(App->MsgCalcoloTimezoneInCorso);
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    // Without an announced length there is no percentage: the bar stays busy.
    const int percent = Network::ProgressPercent(received, total);
    if (percent < 0) {
        bar->setMaximum(-1);
        return;
    }
    bar->setMaximum(100);
    bar->setValue(percent);
}

// Socket error codes and the HTTP statuses of rejected pages both end here, so the text shown is
// Network::ConnectionErrorText of either. For example, it gets 404 for a missing page, or 200 for
// a page whose numbers could not be read.
void FinestraImpostaFusoClass::lookUpFailed(int code)
{
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    bar->setMaximum(100);
    bar->setValue(0);
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))->setText(Network::ConnectionErrorText(code));
    setDownloadIniziato(false);
    ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->setEnabled(true);
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))->setEnabled(true);
}

void FinestraImpostaFusoClass::HttpSocketFuso_Error(int code)
{
    lookUpFailed(code);
}

// A page counts only when its status is 200 and its body holds the converter's title; any other
// page ends the look-up as failed, with its status as the code.
void FinestraImpostaFusoClass::HttpSocketFuso_PageReceived(const QString &, int status, const fw::HTTPHeaders &,
                                                           const QByteArray &content)
{
    const QString body = QString::fromUtf8(content);
    DownloadValido = status == 200;
    if (!body.contains(QLatin1String("<TITLE>Time Zone Converter")))
        DownloadValido = false;
    if (!DownloadValido || body.isEmpty()) {
        lookUpFailed(status);
        return;
    }
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    bar->setMaximum(100);
    bar->setValue(100);
    // A page of another form fails like a rejected one, and the field keeps its text.
    const std::optional<double> hours = timezonereply::ParseHours(body, App->DefaultTimeZoneArea);
    if (!hours) {
        lookUpFailed(status);
        return;
    }
    auto *field = ctl<fw::TextField>(QStringLiteral("EditFieldDiff"));
    // On success the hours go into the field as the program writes numbers, and the whole text is
    // selected so that typing replaces it. The bar and progress text then give way to the message,
    // and the look-up is marked finished.
    field->setText(fw::Str(*hours));
    field->lineEdit()->setSelection(0, static_cast<int>(field->Text().size()));
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))->setEnabled(true);
    bar->setVisible(false);
    control(QStringLiteral("TestoProgressione"))->setVisible(false);
    control(QStringLiteral("Messaggio"))->setVisible(true);
    setDownloadIniziato(false);
}
