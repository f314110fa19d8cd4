/*
 * Asks whether to update the match results online, then downloads the results file and loads it
 * into the program's database lines. OK disables itself, swaps the question for progress text and
 * starts a timer whose first tick stops it and issues the HTTP GET. The socket's events then
 * update the progress text and bar. A reply is checked for status, encoding, document type,
 * completeness and line count before anything is stored. Accepted lines replace App->Riga, the
 * data is reread, the page in front is refreshed, a newer version may be offered and the window
 * closes. DownloadIniziato is shared by the buttons, the failure path and the canvas, where it
 * picks the icon.
 */
#include "update/finestraaggiornadb.h"
#include "app/app.h"
#include "app/network.h"
#include "framework/hooks.h"
#include "framework/httpsocket.h"
#include "framework/progressbar.h"
#include "framework/strings.h"
#include "framework/textfile.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"
#include "mainwindow/smallwindow.h"

#include <QPainter>
#include <QStringDecoder>
#include <QUrl>

using smallwindow::buttonSet;
using smallwindow::controlSet;
using smallwindow::textSet;

namespace {
// The question's two lines: a label here breaks a line at a line feed, not at a
// carriage return.
const QChar kLineBreak(10);


// A version text as a number: its first "." dropped, then its leading number
// ("1.1" is 11, "1.10" is 110).
double versionNumber(QString version)
{
    const int dot = version.indexOf(QLatin1Char('.'));
    // Only the first dot goes, so "1.9" becomes 19 and "1.10" becomes 110, ranking 1.10 above 1.9;
    // text without a dot reaches fw::Val unchanged.
    if (dot >= 0)
        version.remove(dot, 1);
    return fw::Val(version);
}

// The new version's address comes from the network: only a web address is offered.
bool isWebAddress(const QString &address)
{
    // StrictMode makes a malformed address invalid instead of repairing it. The scheme is lowered,
    // so "HTTPS" passes, and an address with a valid scheme but no host is refused.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

QString replaceFirst(QString text, const QString &what, const QString &with)
{
    // Unlike QString::replace, only the first occurrence changes; when `what` is absent the text
    // comes back as it was.
    const int at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
    return text;
}
} // namespace

FinestraAggiornaDBClass *FinestraAggiornaDB(bool create)
{
    return smallwindow::singleInstance<FinestraAggiornaDBClass>(create);
}

bool AppClass::_OpzioniAggiornaOnline_Action()
{
    FinestraAggiornaDB()->Show();
    return false;
}

FinestraAggiornaDBClass::FinestraAggiornaDBClass()
{
    smallwindow::makeWindowModal(this);
}

void FinestraAggiornaDBClass::Layout()
{
    applyWindowProperties(smallwindow::windowSet(400, 119, QStringLiteral("Aggiornamento risultati ..."), true));
}

void FinestraAggiornaDBClass::CreateControls()
{
    _CreateControls0();
}

void FinestraAggiornaDBClass::_CreateControls0()
{
    // Hidden until OK is pressed; its maximum is set anew by each later step, so the 0 here only
    // lasts until then.
    createControl<fw::ProgressBar>("BarraStato", fw::kNoIndex, 0,
                                   controlSet("BarraStato", {70, 40, 318, 12},
                                              {{"TabIndex", 0}, {"Visible", false}, {"Maximum", 0}, {"Value", 0}}));
    // Created stopped (Mode 0). BottoneOK_Action sets mode 1 and Timer1_Action sets it back to 0
    // on its first tick, so each OK starts the request once, one period after the click.
    auto *timer = createControl<fw::Timer>("Timer1", fw::kNoIndex, 0,
                                           {{"Name", QStringLiteral("Timer1")}, {"Index", fw::kNoIndex},
                                            {"Period", 200}, {"Mode", 0}});
    timer->events.Action = [this] { Timer1_Action(); };
    auto *cancel = createControl<fw::PushButton>(
        "BottoneAnnulla", fw::kNoIndex, 12, buttonSet("BottoneAnnulla", {225, 83, 70, 20}, 3, QStringLiteral("Annulla"), false));
    cancel->events.Open = [this] { BottoneAnnulla_Open(); };
    cancel->events.Action = [this] { BottoneAnnulla_Action(); };
    auto *ok = createControl<fw::PushButton>("BottoneOK", fw::kNoIndex, 12,
                                             buttonSet("BottoneOK", {317, 83, 70, 20}, 4, QStringLiteral("OK"), true));
    ok->events.Open = [this] { BottoneOK_Open(); };
    ok->events.Action = [this] { BottoneOK_Action(); };
    auto *icon = createControl<fw::Canvas>(
        "Canvas1", fw::kNoIndex, 0,
        controlSet("Canvas1", {16, 21, 32, 32},
                   {{"TabIndex", 5}, {"TabStop", false}, {"AcceptFocus", false}, {"AcceptTabs", false},
                    {"UseFocusRing", false}, {"DoubleBuffer", false}, {"EraseBackground", true}}));
    icon->events.Paint = [this](QPainter &g) { Canvas1_Paint(g); };
    auto *message = createControl<fw::StaticText>(
        "Messaggio", fw::kNoIndex, 12,
        textSet("Messaggio", {69, 14, 316, 53},
                QStringLiteral("Vuoi aggiornare i risultati degli incontri via internet ?") + kLineBreak
                    + QStringLiteral("(è richiesta una connesione attiva)"),
                {{"TabIndex", 6}, {"Multiline", true}, {"Bold", true}}));
    message->events.Open = [this] { Messaggio_Open(); };
    // Created inside the message (the last argument) at the message's place;
    // TestoProgressione_Open moves it out so it survives hiding the message.
    auto *progress = createControl<fw::StaticText>(
        "TestoProgressione", fw::kNoIndex, 12,
        textSet("TestoProgressione", {69, 19, 316, 16}, QStringLiteral("Verifico la connessione ..."),
                {{"TabIndex", 1}, {"Visible", false}, {"Bold", true}}, "Messaggio"));
    progress->events.Open = [this] { TestoProgressione_Open(); };
    auto *proxyLabel = createControl<fw::StaticText>(
        "StaticText1", fw::kNoIndex, 10,
        textSet("StaticText1", {16, 70, 100, 20}, QStringLiteral("Utilizzo il proxy:"), {{"TabIndex", 7}, {"Visible", false}}));
    proxyLabel->events.Open = [this] { StaticText1_Open(); };
    auto *proxy = createControl<fw::StaticText>(
        "StaticText2", fw::kNoIndex, 10,
        textSet("StaticText2", {16, 85, 200, 20}, QStringLiteral("-"), {{"TabIndex", 8}, {"Visible", false}}));
    proxy->events.Open = [this] { StaticText2_Open(); };
    // Starts with no proxy; Timer1_Action applies the proxy settings before every request.
    auto *socket = createControl<fw::HTTPSocket>("HttpSocketUpdate", fw::kNoIndex, 0,
                                                 {{"Name", QStringLiteral("HttpSocketUpdate")}, {"Index", fw::kNoIndex},
                                                  {"ProxyAddress", QString()}, {"ProxyPort", 0}});
    socket->socketEvents.ReceiveProgress = [this](int r, int t, const QByteArray &piece) {
        HttpSocketUpdate_ReceiveProgress(r, t, piece);
    };
    socket->socketEvents.Error = [this](int code) { HttpSocketUpdate_Error(code); };
    socket->socketEvents.Connected = [this] { HttpSocketUpdate_Connected(); };
    socket->socketEvents.PageReceived = [this](const QString &url, int status, const fw::HTTPHeaders &headers,
                                               const QByteArray &content, bool whole) {
        HttpSocketUpdate_PageReceived(url, status, headers, content, whole);
    };
}

fw::StaticText *FinestraAggiornaDBClass::text(const char *name) const
{
    return ctl<fw::StaticText>(QString::fromLatin1(name));
}

fw::PushButton *FinestraAggiornaDBClass::button(const char *name) const
{
    return ctl<fw::PushButton>(QString::fromLatin1(name));
}

// ------------------------------------------------------------------ opening

void FinestraAggiornaDBClass::Event_Open()
{
    // Reset at each opening so the canvas starts with the alert icon rather than the download icon
    // from an earlier use of the window.
    DownloadIniziato = false;
    if (English())
        setTitle(QStringLiteral("Online Results Update ..."));
}

void FinestraAggiornaDBClass::BottoneAnnulla_Open()
{
    if (English())
        button("BottoneAnnulla")->setCaption(QStringLiteral("Cancel"));
}

void FinestraAggiornaDBClass::BottoneOK_Open() {}

void FinestraAggiornaDBClass::Messaggio_Open()
{
    if (English())
        text("Messaggio")->setText(QStringLiteral("Do you want to update the matches results on-line?") + kLineBreak
                                   + QStringLiteral("(an active internet connnection is required)"));
}

void FinestraAggiornaDBClass::TestoProgressione_Open()
{
    fw::StaticText *progress = text("TestoProgressione");
    if (English())
        progress->setText(QStringLiteral("Checking network ..."));
    // Out of the message, so that hiding the message leaves it visible.
    progress->applyProperty("InitialParent", QString());
}

void FinestraAggiornaDBClass::StaticText1_Open()
{
    // The label appears only when a proxy server is configured; otherwise it stays hidden as
    // created.
    if (!App->ProxyServer.isEmpty())
        text("StaticText1")->setVisible(true);
    if (English())
        text("StaticText1")->setText(QStringLiteral("Using proxy:"));
}

void FinestraAggiornaDBClass::StaticText2_Open()
{
    if (App->ProxyServer.isEmpty())
        return;
    fw::StaticText *proxy = text("StaticText2");
    proxy->setVisible(true);
    // With a proxy user name set, only " (AUTH)" is appended; the name itself is never shown.
    proxy->setText(App->ProxyServer + (App->ProxyUserName.isEmpty() ? QString() : QStringLiteral(" (AUTH)")));
}

// ------------------------------------------------------------------ buttons and icon

void FinestraAggiornaDBClass::BottoneOK_Action()
{
    // Disabled so a second click cannot start another request while one is running; showFailure
    // enables it again.
    button("BottoneOK")->setEnabled(false);
    DownloadIniziato = true;
    control(QStringLiteral("Canvas1"))->Refresh();
    text("Messaggio")->setVisible(false);
    text("TestoProgressione")->setVisible(true);
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    // A maximum of -1 puts the bar in its busy state until a reply reports its length.
    bar->setMaximum(-1);
    bar->setVisible(true);
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(1);
}

void FinestraAggiornaDBClass::BottoneAnnulla_Action()
{
    Close();
}

void FinestraAggiornaDBClass::Event_Close()
{
    // Nothing may act on a closed window: the socket drops its request by itself.
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(0);
}

void FinestraAggiornaDBClass::Canvas1_Paint(QPainter &g)
{
    // DownloadIniziato chooses InternetBig during a download and SystemAlert otherwise; a null
    // picture draws nothing.
    if (fw::Picture p = DownloadIniziato ? InternetBig() : SystemAlert())
        g.drawPixmap(0, 0, *p);
}

// ------------------------------------------------------------------ the request

void FinestraAggiornaDBClass::Timer1_Action()
{
    // Stopped first, so the request is issued on this tick only.
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(0);
    text("TestoProgressione")->setText(App->MsgConnessioneinCorso);
    auto *socket = ctl<fw::HTTPSocket>(QStringLiteral("HttpSocketUpdate"));
    Network::SetUpProxy(*socket);
    // The reply, progress and errors arrive later through the socket events wired in
    // _CreateControls0.
    socket->Get(App->NomeDBOnLine);
}

void FinestraAggiornaDBClass::HttpSocketUpdate_Connected()
{
    text("TestoProgressione")->setText(App->MsgHostContattato);
    ctl<fw::ProgressBar>(QStringLiteral("BarraStato"))->setMaximum(-1);
}

void FinestraAggiornaDBClass::HttpSocketUpdate_ReceiveProgress(int received, int total, const QByteArray &)
{
    text("TestoProgressione")->setText(App->MsgAggiornamentoInCorso);
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    // A negative percent means the reply announced no total length.
    const int percent = Network::ProgressPercent(received, total);
    if (percent < 0) {
        bar->setMaximum(-1); // no length announced: stay busy
        return;
    }
    bar->setMaximum(100);
    bar->setValue(percent);
}

void FinestraAggiornaDBClass::HttpSocketUpdate_Error(int code)
{
    showFailure(code);
}

void FinestraAggiornaDBClass::showFailure(int code)
{
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    // Failure leaves an empty bar, the alert icon (DownloadIniziato false) and both buttons
    // enabled, so the user can retry or cancel. The code is a socket error code or, from
    // HttpSocketUpdate_PageReceived, the HTTP status.
    bar->setMaximum(100);
    bar->setValue(0);
    text("TestoProgressione")->setText(Network::ConnectionErrorText(code));
    DownloadIniziato = false;
    control(QStringLiteral("Canvas1"))->Refresh();
    button("BottoneAnnulla")->setEnabled(true);
    button("BottoneOK")->setEnabled(true);
}

// ------------------------------------------------------------------ the reply

void FinestraAggiornaDBClass::HttpSocketUpdate_PageReceived(const QString &, int status, const fw::HTTPHeaders &,
                                                             const QByteArray &content, bool whole)
{
    // An empty list means the reply was rejected; nothing in App has been touched yet at that
    // point.
    const QStringList lines = acceptedLines(status, content, whole);
    if (lines.isEmpty()) {
        // The status goes to showFailure even when it was 200 and the content was refused.
        showFailure(status);
        return;
    }
    applyLines(lines);
    refreshPageInFront();
    offerNewVersion();
    // Runs on every accepted reply, whichever page is in front.
    Window1()->ConvertiOrarioIncontri();
    // Closing runs Event_Close, which stops the timer.
    Close();
}

QStringList FinestraAggiornaDBClass::acceptedLines(int status, const QByteArray &content, bool whole)
{
    // Only status 200 counts as a valid download; later checks can only clear this flag.
    DownloadValido = status == 200;
    // A body that is not UTF-8 text would put mangled names into the database; a results
    // file is text, so a NUL byte in it is damage too, never part of a name.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString t = utf8.decode(content);
    if (utf8.hasError() || content.contains('\0'))
        DownloadValido = false;
    // CRLF is tested first because a CRLF text also contains "\n". "a\r\nb" gives "\r\n", "a\nb"
    // gives "\n", and text with neither keeps "\r".
    QString e = QStringLiteral("\r");
    if (t.contains(QLatin1String("\r\n")))
        e = QStringLiteral("\r\n");
    else if (t.contains(QLatin1Char('\n')))
        e = QStringLiteral("\n");
    // The header line (field 1) must carry App->DocType as its third "<->" field, or the reply is
    // refused.
    const QString header = fw::NthField(t, e, 1);
    if (fw::NthField(header, QStringLiteral("<->"), 3) != App->DocType)
        DownloadValido = false;
    // An empty body is refused even with status 200.
    if (!DownloadValido || t.isEmpty())
        return {};

    // A reply cut short, or a file of fewer lines, would empty the missing lines of the
    // database. A line still holding a line break would shift every later line once
    // saved, and one the database's reader refuses (too long) would make the saved file
    // unreadable at the next start.
    if (!whole)
        return {};
    QStringList lines = t.split(e);
    // A trailing break leaves an empty last piece: "a\nb\n" splits to "a", "b", "" and becomes
    // "a", "b".
    if (t.endsWith(e))
        lines.removeLast();
    // Fewer than dbline::kCount lines is refused; extra lines beyond that count are dropped next.
    if (lines.size() < dbline::kCount)
        return {};
    lines = lines.mid(0, dbline::kCount);
    // Any fault fw::LinesFault reports for the kept lines refuses the whole reply.
    if (!fw::LinesFault(lines).isEmpty())
        return {};
    return lines;
}

void FinestraAggiornaDBClass::applyLines(const QStringList &lines)
{
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    // The bar shows full and Cancel is disabled once the database lines start being replaced.
    bar->setMaximum(100);
    bar->setValue(100);
    button("BottoneAnnulla")->setEnabled(false);

    // App->Riga is indexed from 1: list entry k - 1 goes into Riga[k].
    for (int k = 1; k <= dbline::kCount; ++k)
        App->Riga[k] = dbline::FromFile(lines.at(k - 1));
    // The file's own settings line gives way to the local settings.
    App->AggiornaRigaImpostazioni();

    // The change and reload flags are raised because every database line was just replaced.
    App->DatiModificati = true;
    App->DatiGruppoModificati = true;
    App->DatiTabelloneModificati = true;
    App->AlberoTabelloneDaAggiornare = true;
    App->TabelloneDaAggiornare = true;
    App->PrimoClickSulTabellone = true;
    App->PrimoClickSulleStatistiche = true;
    App->StatisticheDaAggiornare = true;

    App->LeggiDatiGruppo(App->GruppoAttivo);
    // True only around LeggiRisultatiTabellone and cleared right after it; keep the three lines in
    // this order.
    App->SospendiSensibilitaTabellone = true;
    App->LeggiRisultatiTabellone();
    App->SospendiSensibilitaTabellone = false;
}

void FinestraAggiornaDBClass::refreshPageInFront()
{
    Window1Class *w = Window1();
    const int page = w->TabPanel1()->Value();
    // Only pages numbered from BracketPage to CalendarPage are refreshed here.
    if (page < Window1Class::BracketPage || page > Window1Class::CalendarPage)
        return; // the groups page is already reloaded
    // The winner cascade runs through every round: AlberoTabelloneDaAggiornare is still set.
    w->AggiornaTabellone();
    // AggiornaTabellone has just run, so its two flags are cleared to keep it from running again
    // for the same data.
    App->AlberoTabelloneDaAggiornare = false;
    App->TabelloneDaAggiornare = false;
    if (page == Window1Class::BracketPage) {
        App->PrimoClickSulTabellone = false;
        w->ConvertiOrarioIncontri();
    } else if (page == Window1Class::StatisticsPage) {
        w->AggiornaStatistiche();
    } else if (auto *filter = w->ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"))) {
        filter->setListIndex(filter->ListIndex()); // rebuilds the calendar with its filter
    }
}

void FinestraAggiornaDBClass::offerNewVersion()
{
    const QString sep = QStringLiteral("<->");
    // The header line, now stored in App->Riga, gives the new version's address as field 1 and its
    // number as field 2.
    const QString address = fw::NthField(App->Riga[dbline::kHeader], sep, 1);
    const QString version = fw::NthField(App->Riga[dbline::kHeader], sep, 2);
    // Offered only when the local version is strictly lower and the address is http or https with
    // a host: "1.1" (11) against "1.2" (12) is offered, equal versions are not.
    if (!(versionNumber(App->AppVersion) < versionNumber(version)) || !isWebAddress(address))
        return;
    QString message = replaceFirst(App->MsgNewAppVersion, QStringLiteral(" *VERSIONNUMBER*"), version);
    message = replaceFirst(message, QStringLiteral("*UPDATEURL*"), address);
    // Carriage returns in the message become line feeds (kLineBreak) before it is shown.
    message.replace(QChar(13), kLineBreak);
    // The address opens only when the user answers yes.
    if (fw::hooks().askYesNo(this, QString(), message))
        fw::hooks().openUrl(address);
}
