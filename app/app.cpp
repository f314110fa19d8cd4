#include "app/app.h"
#include "app/defaultdb.h"
#include "framework/appfolder.h"
#include "framework/hooks.h"
#include "framework/strings.h"
#include "framework/textfile.h"
#include "mainwindow/menu.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

AppClass *App = nullptr;

AppClass *NewAppInstance(const QString &language)
{
    delete App;
    App = new AppClass(language);
    return App;
}

AppClass::AppClass(const QString &language) : AppLanguage(language)
{
    // A copy a killed save leaves beside the database says whose it is, so that the
    // next start can tell it from the user's own files.
    fw::SetCopyMark(QStringLiteral("quarzola-save"));
}

AppClass::~AppClass() = default;

namespace {
// The web servers the program talks to. Their host names can be changed from the
// environment (tests point them at a local server).
QString server(const char *variable, const char *fallback)
{
    const QByteArray v = qgetenv(variable);
    return v.isEmpty() ? QString::fromLatin1(fallback) : QString::fromUtf8(v);
}
QString makerServer() { return server("QUARZOLA_WEB_SERVER", "http://www.quarzola.example"); }
QString timeZoneServer() { return server("QUARZOLA_TIMEZONE_SERVER", "http://www.timezone-converter.example"); }
QString paymentServer() { return server("QUARZOLA_PAYMENT_SERVER", "https://www.payments.example"); }
QString donationButton() { return server("QUARZOLA_DONATION_BUTTON", "QRZL2010DONATE"); }

// The database holds the proxy password, so only its owner may read it.
constexpr int kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

void AppClass::Event_Open()
{
    AppVersion = QStringLiteral("1.1");
    WebSiteURL = makerServer() + QStringLiteral("/quarzola/");
    AppName = QStringLiteral("Quarzola");
    DocType = QStringLiteral("quarzolaonlinedb");
    UrlTimeZoneConverter = timeZoneServer()
                           + QStringLiteral("/cgi-bin/tzc.tzc?now=1&tozone=Europe/Berlin&zone=*TIMEZONEAREANAME*");
    DefaultTimeZoneArea = QStringLiteral("Africa/Johannesburg");
    TimeZoneSecondsDiff = 0;
    ProxyServer.clear();
    ProxyUserName.clear();
    ProxyPassword.clear();
    // The build's language was fixed when this object was made.
    assignTexts();
}

void AppClass::assignTexts()
{
    const bool italian = AppLanguage == QLatin1String("IT");
    if (italian || AppLanguage == QLatin1String("EN")) {
        // Each text as the Italian build says it, then as the English one does.
        const auto text = [italian](const char *it, const char *en) { return QString::fromUtf8(italian ? it : en); };
        if (!italian) {
            Menu().Item(QStringLiteral("MenuArchivio"))->setText(QStringLiteral("File"));
            Menu().Item(QStringLiteral("MenuEdit"))->setText(QStringLiteral("Edit"));
        }
        DaStabilireTxt = text("(da stabilire)", "(not fixed)");
        NomeDB = text("Quarzola DB (ITA).tdb", "Quarzola DB (EN).tdb");
        NomeDBOnLine = makerServer() + text("/quarzola/onlineupdate/db_quarzola_it.txt", "/quarzola/onlineupdate/db_quarzola_en.txt");
        MsgConnessioneinCorso = text("Connessione al server in corso ...", "Contacting host ...");
        MsgHostContattato = text("Server contattato. Attendo risposta ...", "Host contacted. Waiting for reply ...");
        MsgAggiornamentoInCorso = text("Aggiornamento in corso. Attendere ...", "Updating results. Please wait ...");
        MsgCalcoloTimezoneInCorso = text("Calcolo della differenza oraria in corso. Attendere...",
                                         "Computing timezone difference. Please wait...");
        MsgErroreDiConnessione = text("Errore di connessione. Vuoi riprovare?", "A connection error occurred. Retry ?");
        // Its lines end in a carriage return.
        MsgNewAppVersion = text("E' disponibile una nuova versione (v *VERSIONNUMBER*) del programma all'indirizzo:\r"
                                "*UPDATEURL*\r\rVuoi scaricarlo ora?",
                                "A new version (v *VERSIONNUMBER*) of this application is available at:\r"
                                "*UPDATEURL*\r\rDo you want to download it?");
        MsgPareggioImpossibile = text("pareggio ?!!!", "draws ?!!!");
    }
    DonationURL = paymentServer() + QStringLiteral("/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=") + donationButton();
    iPhoneVersionURL = makerServer() + QStringLiteral("/quarzola/iphone/");
}

QString AppClass::MsgErroreScrittura(const QString &path, const QString &reason) const
{
    if (AppLanguage == QLatin1String("IT"))
        return QStringLiteral("Non è stato possibile registrare il database dei risultati:\n%1\n\n%2\n\n"
                              "Le modifiche non sono andate perse: riprova dopo aver risolto il problema.")
            .arg(path, reason);
    return QStringLiteral("The results database could not be saved:\n%1\n\n%2\n\n"
                          "Your changes are kept: try again once the problem is solved.")
        .arg(path, reason);
}

QString AppClass::MsgErroreLettura(const QString &path, const QString &reason, bool fileKept) const
{
    if (AppLanguage == QLatin1String("IT"))
        return (fileKept ? QStringLiteral("Non è stato possibile leggere il database dei risultati:\n%1\n\n%2\n\n"
                                          "Il programma usa i gironi e il calendario iniziali e non sostituirà quel file.")
                         : QStringLiteral("Non è stato possibile leggere o creare il database dei risultati:\n%1\n\n%2\n\n"
                                          "Il programma usa i gironi e il calendario iniziali."))
            .arg(path, reason);
    return (fileKept ? QStringLiteral("The results database could not be read:\n%1\n\n%2\n\n"
                                      "The program works on the initial draw and fixtures and will not replace that file.")
                     : QStringLiteral("The results database could not be read or created:\n%1\n\n%2\n\n"
                                      "The program works on the initial draw and fixtures."))
        .arg(path, reason);
}

QString AppClass::MsgDatabaseLasciato() const
{
    if (AppLanguage == QLatin1String("IT"))
        return QStringLiteral("Il file c'era all'avvio ma non è stato possibile leggerlo, quindi resta com'è. "
                              "Rendilo leggibile e riavvia il programma.");
    return QStringLiteral("The file was there at start but could not be read, so it is left as it is. "
                          "Make it readable and restart the program.");
}

QString AppClass::DatabasePath() const
{
    return fw::ApplicationFolder() + NomeDB;
}

void AppClass::CreaNuovoDatabase()
{
    QString error;
    const QStringList lines = DefaultDatabaseLines(*this);
    if (!fw::WriteTextLines(DatabasePath(), lines, &error, kOwnerOnly))
        throw DatabaseError{error};
}

void AppClass::LeggiDatabase()
{
    const QString path = DatabasePath();
    DatabaseUnreadable.clear();
    QString error;
    std::optional<QStringList> lines;
    fw::RemoveLeftoverCopies(path);
    // A link that leads nowhere (to a drive not mounted, say) is the user's database
    // too: it is reported as unreadable, never replaced by a new file.
    const QFileInfo info(path);
    const bool existed = info.exists() || info.isSymLink();
    try {
        if (!existed)
            CreaNuovoDatabase();
        lines = fw::ReadTextLines(path, &error, dbline::kCount);
    } catch (const DatabaseError &e) {
        error = e.reason;
    } catch (const std::bad_alloc &) {
        error = QStringLiteral("Out of memory");
    }
    if (!lines) {
        // Nothing usable on disk: work on the default content, and say so.
        lines = DefaultDatabaseLines(*this);
        if (existed)
            DatabaseUnreadable = error;
        fw::hooks().message(nullptr, fw::MessageKind::Warning, AppName, MsgErroreLettura(path, error, existed));
    }
    for (int i = 1; i <= dbline::kCount; ++i)
        Riga[i] = dbline::FromFile(i <= lines->size() ? lines->at(i - 1) : QString());
}

bool AppClass::ScriviDatabase()
{
    // The file keeps the old spelling; memory keeps "New Zealand" so that every
    // page still finds the team after a save.
    QStringList lines;
    lines.reserve(dbline::kCount);
    for (int i = 1; i <= dbline::kCount; ++i)
        lines.append(dbline::ToFile(Riga[i]));
    // Nothing is written over a file that could not be read, nor a line that the next
    // start could not read back: the file stays as it was.
    QString error;
    if (!DatabaseUnreadable.isEmpty()) {
        error = MsgDatabaseLasciato();
    } else {
        const QByteArray data = fw::TextFileBytes(lines, &error);
        if (error.isEmpty() && fw::ReplaceFile(DatabasePath(), data, &error, kOwnerOnly))
            return true;
    }
    fw::hooks().message(nullptr, fw::MessageKind::Critical, AppName, MsgErroreScrittura(DatabasePath(), error));
    return false;
}

void AppClass::AggiornaRigaImpostazioni()
{
    Riga[dbline::kSettings] = RigaImpostazioni(ProxyServer, ProxyUserName, ProxyPassword);
}

QString AppClass::RigaImpostazioni(const QString &server, const QString &user, const QString &password) const
{
    const QString sep = QStringLiteral("<->");
    return QString::number(GruppoAttivo) + sep + fw::Str(TimeZoneSecondsDiff / 3600.0) + sep + server + sep + user + sep
           + FunctionModule::Base64(password);
}

void AppClass::LeggiRigaImpostazioni()
{
    const QString line = Riga[dbline::kSettings];
    const QString sep = QStringLiteral("<->");
    const double group = fw::Val(line);
    // A damaged or hand-edited line may name no group: show group A then.
    GruppoAttivo = (group >= 1 && group < 9) ? static_cast<int>(group) : 1;
    TimeZoneSecondsDiff = fw::Val(fw::NthField(line, sep, 2)) * 3600.0;
    // "1e306" hours is no difference any clock can show.
    if (!std::isfinite(TimeZoneSecondsDiff))
        TimeZoneSecondsDiff = 0;
    ProxyServer = fw::NthField(line, sep, 3);
    ProxyUserName = fw::NthField(line, sep, 4);
    ProxyPassword = fw::DecodeBase64(fw::NthField(line, sep, 5));
}

bool AppClass::ComandoSalva()
{
    AggiornaRigaImpostazioni();
    AggiornaDatiGruppo(GruppoAttivo);
    AggiornaRisultatiTabellone();
    if (!ScriviDatabase())
        return false; // the edits stay marked unsaved
    DatiModificati = false;
    return true;
}

void AppClass::Event_EnableMenuItems()
{
    MenuBarClass &m = Menu();
    if (AppLanguage == QLatin1String("EN")) {
        static const std::pair<const char *, const char *> captions[] = {
            {"SaveDatabase", "Save Results Database"},
            {"OpzioniAggiornaOnline", "Online Update..."},
            {"SetTimezone", "Set Timezone..."},
            {"SetProxy", "Set Proxy..."},
            {"GotoSite", "Go to Quarzola web site..."},
            {"MakeDonation", "Make a donation..."},
            {"FileQuit", "Quit"},
            {"EditUndo", "Undo"},
            {"EditCut", "Cut"},
            {"EditCopy", "Copy"},
            {"EditPaste", "Paste"},
            {"EditClear", "Clear"},
        };
        m.Item(QStringLiteral("Appleinfosu"))->setText(QStringLiteral("About ") + AppName + QStringLiteral(" ..."));
        for (const auto &[item, caption] : captions)
            m.Item(QString::fromLatin1(item))->setText(QString::fromLatin1(caption));
    }
    for (const char *item : {"OpzioniAggiornaOnline", "SetProxy", "GotoSite", "MakeDonation"})
        m.Item(QString::fromLatin1(item))->Enable();
    if (DatiModificati)
        m.Item(QStringLiteral("SaveDatabase"))->Enable();
}

bool AppClass::_SaveDatabase_Action()
{
    ComandoSalva();
    return false;
}

bool AppClass::_GotoSite_Action()
{
    fw::hooks().openUrl(WebSiteURL);
    return false;
}

bool AppClass::_MakeDonation_Action()
{
    fw::hooks().openUrl(DonationURL);
    return false;
}

namespace FunctionModule {

QString Base64(const QString &text)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Eight bits a character (the low eight of its code), then six bits a digit,
    // the last group filled with zero bits; no "=" padding.
    QString out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char32_t code : text.toUcs4()) {
        buffer = (buffer << 8) | (code & 0xFFu);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += QLatin1Char(alphabet[(buffer >> bits) & 0x3Fu]);
        }
    }
    if (bits > 0)
        out += QLatin1Char(alphabet[(buffer << (6 - bits)) & 0x3Fu]);
    return out;
}

} // namespace FunctionModule
