// Edit > Copy ... Data: the data of the page in front, as text on the clipboard.
// Cells are joined by TAB and every line, the last one too, ends with CR (no LF).
#include "app/app.h"
#include "export/statistics_text.h"
#include "framework/hooks.h"
#include "mainwindow/window1.h"


namespace {
const QChar kTab(9);
const QChar kCr(13);

QString textOf(Window1Class *w, const char *name, int index)
{
    return fw::TextOf(w->control(QString::fromLatin1(name), index));
}

QString line(const QStringList &cells)
{
    return cells.join(kTab) + kCr;
}

// A match as the groups and bracket pages show it: date, "team - team", " goals - goals".
QString matchLine(const QString &date, const QString &team1, const QString &team2, const QString &goals1,
                  const QString &goals2)
{
    return line({date, team1 + QStringLiteral(" - ") + team2, QLatin1Char(' ') + goals1 + QStringLiteral(" - ") + goals2});
}

QString groupsPageText(Window1Class *w)
{
    const bool it = Italian();
    const QString letter(QChar(64 + App->GruppoAttivo));
    QString text = it ? line({"Data", "Incontri (Gruppo " + letter + ")", "Risultati"})
                      : line({"Date", "Matches (Group " + letter + ")", "Results"});
    for (int m = 0; m < 6; ++m)
        text += matchLine(textOf(w, "Testo", 3 * m), textOf(w, "Testo", 3 * m + 1), textOf(w, "Testo", 3 * m + 2),
                          textOf(w, "Risultato", 2 * m), textOf(w, "Risultato", 2 * m + 1));
    return text;
}

QString bracketPageText(Window1Class *w)
{
    const bool it = Italian();
    static const struct {
        const char *titleIt, *titleEn, *teams, *scores;
        int matches, firstDate;
    } sections[] = {
        {"Ottavi", "Round of 16", "OttaviSquadra", "RisultatoOttavi", 8, 0},
        {"Quarti", "Quarterfinals", "QuartiSquadra", "RisultatoQuarti", 4, 8},
        {"Semifinali", "Semifinals", "SemifinaleSquadra", "RisultatoSemiFinali", 2, 12},
        {"Terzo ", "Third Place", "TerzoSquadra", "RisultatoTerzo", 1, 14},
        {"Finale", "Final", "FinaleSquadra", "RisultatoFinale", 1, 15},
    };
    QString text = it ? line({"Data", "Incontri", "Risultati"}) : line({"Date", "Matches", "Results"});
    for (const auto &s : sections) {
        text += QString::fromLatin1(it ? s.titleIt : s.titleEn) + kCr;
        for (int j = 0; j < s.matches; ++j)
            text += matchLine(textOf(w, "TestoDatatabellone", s.firstDate + j), textOf(w, s.teams, 2 * j),
                              textOf(w, s.teams, 2 * j + 1), textOf(w, s.scores, 2 * j),
                              textOf(w, s.scores, 2 * j + 1));
    }
    text += (it ? QStringLiteral("Classifica Fibale") : QStringLiteral("Final Rank")) + kCr;
    for (int place = 0; place < 3; ++place)
        text += QString::number(place + 1) + QStringLiteral("° ") + textOf(w, "ClassificaSquadra", place) + kCr;
    return text;
}

QString statisticsPageText(Window1Class *w)
{
    // A copy made during a computation holds the finished table, not two runs' rows.
    w->CompletaStatistiche();
    QString text;
    for (const QString &l : statstext::Lines(w))
        text += l + kCr;
    return text;
}

} // namespace

bool Window1Class::_EditCopiaDati_Action()
{
    CopiaDatiNegliAppunti();
    return false;
}

void Window1Class::CopiaDatiNegliAppunti()
{
    QString text;
    switch (TabPanel1()->Value()) {
    case GroupsPage: text = groupsPageText(this); break;
    case BracketPage: text = bracketPageText(this); break;
    case StatisticsPage: text = statisticsPageText(this); break;
    case CalendarPage: text = TestoCalendarioPerAppunti(); break;
    }
    // Nothing to copy (a page without its data yet) leaves the clipboard as it was.
    if (!text.isNull())
        fw::hooks().setClipboardText(text);
}
