/*
 * Builds, in the app's language, the text lines of a new tournament database in the order dbline
 * lays them out: header and settings, eight group blocks, placings, five knockout rounds and the
 * statistics team list. One kTeams index serves both the fixtures and the statistics list. The
 * parts add up to dbline::kCount: 3 + 8 × 31 + 41 + 37 + 41 = 370.
 */
#include "app/defaultdb.h"
#include "app/app.h"
#include "framework/strings.h"

namespace {

// One group match: its day number, a kick-off time already written as shown, a venue, and both
// teams as indices into kTeams.
struct Fixture {
    int day;
    const char *time;
    const char *venue;
    int team1, team2; // team numbers, see kTeams
};

// The 32 teams in the order of the statistics team list: four per group, A..H.
struct Team {
    const char *it;
    const char *en;
};
// Team n belongs to 0-based group n / 4. The English spelling of one name is the file's, which
// dbline::FromFile turns into the pages' spelling once read.
const Team kTeams[32] = {
    {"Sudafrica", "South Africa"}, {"Messico", "Mexico"}, {"Uruguay", "Uruguay"}, {"Francia", "France"},
    {"Argentina", "Argentina"}, {"Nigeria", "Nigeria"}, {"Corea del Sud", "Korea Republic"}, {"Grecia", "Greece"},
    {"Inghilterra", "England"}, {"USA", "USA"}, {"Algeria", "Algeria"}, {"Slovenia", "Slovenia"},
    {"Germania", "Germany"}, {"Australia", "Australia"}, {"Serbia", "Serbia"}, {"Ghana", "Ghana"},
    {"Olanda", "Netherlands"}, {"Danimarca", "Denmark"}, {"Giappone", "Japan"}, {"Camerun", "Cameroon"},
    {"Italia", "Italy"}, {"Paraguay", "Paraguay"}, {"Nuova Zelanda", "New Zeland"}, {"Slovacchia", "Slovakia"},
    {"Costa d'Avorio", "Côte d'Ivoire"}, {"Portogallo", "Portugal"}, {"Brasile", "Brazil"}, {"Corea del Nord", "Korea DPR"},
    {"Honduras", "Honduras"}, {"Cile", "Chile"}, {"Spagna", "Spain"}, {"Svizzera", "Switzerland"},
};

// Six fixtures a group, groups A..H.
const Fixture kFixtures[48] = {
    {11, "16,00", "Johannesburg", 0, 1}, {11, "20,30", "Cape Town", 2, 3}, {16, "20,30", "Tshwane", 0, 2},
    {17, "20,30", "Polokwane", 3, 1}, {22, "16,00", "Rustemburg", 1, 2}, {22, "16,00", "Mangaung", 3, 0},

    {12, "16,00", "Johannesburg", 4, 5}, {12, "13,30", "Port Elizabeth", 6, 7}, {17, "16,00", "Mangaung", 7, 5},
    {17, "13,30", "Johannesburg", 4, 6}, {22, "20,30", "Durban", 5, 6}, {22, "20,30", "Polokwane", 7, 4},

    {12, "20,30", "Rustenburg", 8, 9}, {13, "13,30", "Polokwane", 10, 11}, {18, "16,00", "Johannesburg", 11, 9},
    {18, "20,30", "Cape Town", 8, 10}, {23, "16,00", "Port Elizabeth", 11, 8}, {23, "16,00", "Tshwane", 9, 10},

    {13, "20,30", "Durban", 12, 13}, {13, "16,00", "Tshwane", 14, 15}, {18, "13,30", "Port Elizabeth", 12, 14},
    {19, "16,00", "Rustenburg", 15, 13}, {23, "20,30", "Johannesburg", 15, 12}, {23, "20,30", "Nelspruit", 13, 14},

    {14, "13,30", "Johannesburg", 16, 17}, {14, "16,00", "Mangaung", 18, 19}, {19, "13,30", "Durban", 16, 18},
    {19, "20,30", "Tshwane", 19, 17}, {24, "20,30", "Rustenburg", 17, 18}, {24, "20,30", "Cape Town", 19, 16},

    {14, "20,30", "Cape Town", 20, 21}, {15, "13,30", "Rustenburg", 22, 23}, {20, "13,30", "Mangaung", 23, 21},
    {20, "16,00", "Nelspruit", 20, 22}, {24, "16,00", "Johannesburg", 23, 20}, {24, "16,00", "Polokwane", 21, 22},

    {15, "16,00", "Port Elizabeth", 24, 25}, {15, "20,30", "Johannesburg", 26, 27}, {20, "20,30", "Johannesburg", 26, 24},
    {21, "13,30", "Cape Town", 25, 27}, {25, "16,00", "Durban", 25, 26}, {25, "16,00", "Nelspruit", 27, 24},

    {16, "13,30", "Nelspruit", 28, 29}, {16, "16,00", "Durban", 30, 31}, {21, "16,00", "Port Elizabeth", 29, 31},
    {21, "20,30", "Johannesburg", 30, 28}, {25, "20,30", "Tshwane", 29, 30}, {25, "20,30", "Mangaung", 31, 28},
};

// Weekdays of the match days 11..25 June 2010 (11 June was a Friday).
const char *const kWeekdayIT[7] = {"Venerdì", "Sabato", "Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì"};
// Indexed by (day − 11) % 7, so day 18 maps back to entry 0.
const char *const kWeekdayEN[7] = {"Friday", "Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday"};

} // namespace

// Reads app's WebSiteURL, AppVersion, DocType, TimeZoneSecondsDiff and DaStabilireTxt as they
// stand, so it must run after Event_Open for those lines to carry text.
QStringList DefaultDatabaseLines(const AppClass &app)
{
    const bool it = app.AppLanguage == QLatin1String("IT");
    // fromUtf8 because some names carry accented letters; the ASCII labels use fromLatin1.
    const auto team = [it](int n) { return QString::fromUtf8(it ? kTeams[n].it : kTeams[n].en); };
    const auto groupLabel = [it](int g) {
        // g counts from 0 here, so g = 2 gives the letter C, dbline's group 3.
        return QString::fromLatin1(it ? "Gruppo" : "Group") + QChar(u'A' + g) + QLatin1Char(':');
    };

    QStringList lines;
    lines << app.WebSiteURL + QStringLiteral("<->") + app.AppVersion + QStringLiteral("<->") + app.DocType;
    lines << QString::fromLatin1(it ? "Gruppo attivo:" : "Active group:");
    // Active group 1 and the difference in hours: 7200 seconds becomes fw::Str(2.0). No proxy
    // fields follow the last separator.
    lines << QStringLiteral("1<->") + fw::Str(app.TimeZoneSecondsDiff / 3600.0) + QStringLiteral("<->");

    for (int g = 0; g < 8; ++g) {
        lines << groupLabel(g);
        for (int m = 0; m < 6; ++m) {
            // Group g's fixtures are entries 6g to 6g + 5, matching MatchDate(g + 1, m).
            const Fixture &f = kFixtures[6 * g + m];
            // Day 16 gives wd 5; days 11 to 25 never go negative.
            const int wd = (f.day - 11) % 7;
            lines << QStringLiteral("%1 %2 %3 2010 - %4 %5 - %6")
                         .arg(QString::fromUtf8(it ? kWeekdayIT[wd] : kWeekdayEN[wd]))
                         .arg(f.day)
                         .arg(QString::fromLatin1(it ? "Giugno" : "June"), QString::fromLatin1(it ? "Ore" : "Time"),
                              QString::fromLatin1(f.time), QString::fromLatin1(f.venue));
            // Team1, Team2 and two empty goal lines, the five lines a match that dbline expects.
            lines << team(f.team1) << team(f.team2) << QString() << QString();
        }
    }

    lines << QString::fromLatin1(it ? "CLASSIFICHE FINALI GRUPPI" : "FINAL GROUPS RANKING");
    for (int g = 0; g < 8; ++g) {
        lines << groupLabel(g);
        for (int p = 0; p < 4; ++p)
            lines << app.DaStabilireTxt;
    }

    // A label, then round.count empty score lines, so each round's size comes from dbline and its
    // label lands on Label().
    const auto knockout = [&lines](const char *label, dbline::KnockoutRound round) {
        lines << QString::fromLatin1(label);
        for (int s = 0; s < round.count; ++s)
            lines << QString();
    };
    knockout(it ? "Risultati Ottavi:" : "Eighth Finals Results:", dbline::kRoundOf16);
    knockout(it ? "Risultati Quarti:" : "Quarter Finals Results:", dbline::kQuarterFinals);
    knockout(it ? "Risultati Semifinali:" : "Semifinals Results:", dbline::kSemiFinals);
    knockout(it ? "Risultato Terzo Posto:" : "Third Place Results:", dbline::kThirdPlace);
    knockout(it ? "Risultato Finale:" : "Finals Results:", dbline::kFinal);

    lines << QString::fromLatin1(it ? "CLASSIFICA STATISTICHE" : "STATS GROUPS RANKING");
    for (int g = 0; g < 8; ++g) {
        lines << groupLabel(g);
        for (int k = 0; k < 4; ++k)
            lines << team(4 * g + k);
    }
    return lines;
}
