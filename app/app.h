// The application object: the program's global state, its texts in the build's
// language, and the shared operations on the tournament database.
#pragma once
#include "app/dblines.h"
#include "framework/picture.h"
#include "framework/thread.h"

#include <QString>
#include <array>

class AppClass {
public:
    explicit AppClass(const QString &language = QStringLiteral(QUARZOLA_LANGUAGE));
    ~AppClass();

    // Properties, in the order of the class definition.
    bool DatiModificati = false;
    int GruppoAttivo = 0;
    std::array<QString, dbline::kCount + 1> Riga; // entry i is line i of the database (app/dblines.h); 0 unused
    bool DisabilitaSensibilitaMenuQualifiche = false;
    bool TabelloneDaAggiornare = false;
    bool PrimoClickSulTabellone = false;
    bool AlberoTabelloneDaAggiornare = false;
    bool PrimoClickSulleStatistiche = false;
    int NumeroBottone = 0;
    bool Uscita = false;
    bool SospendiSensibilitaTabellone = false;
    QString NomeDB;
    QString NomeDBOnLine;
    QString AppVersion;
    QString DocType;
    bool StatisticheDaAggiornare = false;
    bool DatiGruppoModificati = false;
    bool DatiTabelloneModificati = false;
    double TimeZoneSecondsDiff = 0;
    bool SospendiSensibilitaCampoFuso = false;
    QString AppLanguage;
    QString DaStabilireTxt;
    QString MsgConnessioneinCorso;
    QString MsgHostContattato;
    QString MsgAggiornamentoInCorso;
    QString MsgErroreDiConnessione;
    QString MsgNewAppVersion;
    QString MsgPareggioImpossibile;
    QString UrlTimeZoneConverter;
    QString DefaultTimeZoneArea;
    QString ProxyServer;
    QString ProxyUserName;
    QString ProxyPassword;
    QString AppName;
    QString DonationURL;
    QString WebSiteURL;
    QString MsgCalcoloTimezoneInCorso;
    QString iPhoneVersionURL;

    // Events.
    void Event_Open();
    void Event_EnableMenuItems();

    // Menu commands; each returns False.
    bool _SaveDatabase_Action();
    bool _GotoSite_Action();
    bool _MakeDonation_Action();

    // Online update and proxy windows.
    bool _OpzioniAggiornaOnline_Action();
    bool _SetProxy_Action();

    // Groups page binding.
    void AggiornaDatiGruppo(int g);
    void LeggiDatiGruppo(int g);
    void DisegnaBandiereGruppo();
    fw::Picture AssegnaBandiera(const QString &name) const;

    // Bracket binding: the knockout scores, database lines 294..329.
    void LeggiRisultatiTabellone();
    void AggiornaRisultatiTabellone();

    // Statistics page.
    void DisegnaTabellaSquadreStat();
    // Counts every team's figures over a match set (0 groups, 1 knockout, 2 all) into
    // the statistics table; runs on the statistics thread.
    fw::Task<> CalcolaStatistiche(int32_t set);
    // The team number of a name in the statistics table's name column; 32 for none.
    int32_t NumeroSquadra(const QString &name) const;

    // The database file.
    void LeggiDatabase();
    // Writes the 370 lines; false (and the user told) when the file could not be written.
    bool ScriviDatabase();
    void CreaNuovoDatabase();
    QString DatabasePath() const;
    // Why the file at the database's path, which exists, could not be read at start;
    // empty when it was read. Save never replaces such a file with what the program
    // holds instead (the defaults).
    QString DatabaseUnreadable;

    // Save command: settings line, pending page entries, file. False when the write failed.
    bool ComandoSalva();
    void AggiornaRigaImpostazioni();
    // The settings line as the rebuild would make it with these proxy settings.
    QString RigaImpostazioni(const QString &server, const QString &user, const QString &password) const;

    // The settings line restored at start-up.
    void LeggiRigaImpostazioni();

    // The texts of messages this program adds for failures of its own files.
    QString MsgErroreScrittura(const QString &path, const QString &reason) const;
    // fileKept: the file is there but unreadable, and the program leaves it alone.
    QString MsgErroreLettura(const QString &path, const QString &reason, bool fileKept = false) const;
    QString MsgDatabaseLasciato() const;

    // Calendar and time zones: the month number 1..12 of an English or Italian month
    // name, long or short, -1 for any other text; the Set Timezone command.
    int NumeroMese(const QString &name) const;
    bool _SetTimezone_Action();

private:
    void assignTexts();
};

// The one application object, reached from everywhere.
extern AppClass *App;

// The build's language as the windows test it: English texts replace the layouts'
// Italian ones.
inline bool English() { return App->AppLanguage == QLatin1String("EN"); }
inline bool Italian() { return App->AppLanguage == QLatin1String("IT"); }

// Replaces the application object (start-up makes the first one; tests make their own).
AppClass *NewAppInstance(const QString &language = QStringLiteral(QUARZOLA_LANGUAGE));

namespace FunctionModule {
// Base64 of the low eight bits of each character, without "=" padding.
QString Base64(const QString &text);
} // namespace FunctionModule
