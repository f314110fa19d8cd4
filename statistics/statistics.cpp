// The statistics page: the team tables, their computation on a cooperative thread,
// the match-set menu and the page's texts by language.
#include "app/app.h"
#include "app/score.h"
#include "framework/thread.h"
#include "mainwindow/window1.h"

#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <array>
#include <climits>

namespace {

// The statistics thread: one run per refresh, counting one match set.
class StatMT : public fw::Thread {
public:
    using fw::Thread::Thread;
    // The match set: 0 counts the group matches and their points, 1 the knockout rounds, 2 both
    // without points. It is copied from the MenuTipoStat list index when the run is created, and
    // stays 0 if that menu is missing.
    int32_t TipoStatistica = 0;

protected:
    fw::Task<> Event_Run() override;
};

// The newest run. An older one is superseded: it stops where it stands and writes
// nothing more, so the table always ends on the match set chosen last.
QPointer<StatMT> &latestRun()
{
    // Static so every refresh sees the same slot; QPointer reads as null once the run object is
    // destroyed, so AggiornaStatistiche never calls Kill on a deleted run.
    static QPointer<StatMT> run;
    return run;
}

// The wheel turns and the exports wait while a run is in progress.
void showRunning(Window1Class *w, bool running)
{
    // Each lookup tolerates a missing control; the wheel's visibility and the buttons' enabled
    // state are always opposite.
    if (auto *wheel = w->ctl<fw::ProgressWheel>(QStringLiteral("FrecceRotanti")))
        wheel->setVisible(running);
    for (const char *name : {"TastoEsportaTXT", "TastoEsportaHTML"})
        if (auto *button = w->ctl<fw::BevelButton>(QString::fromLatin1(name)))
            button->setEnabled(!running);
}

// Order matters: the wheel goes on, the group fields are stored, the computation is awaited, and
// only then does the wheel go off and the exports return.
fw::Task<> StatMT::Event_Run()
{
    Window1Class *w = Window1(false);
    // Without the window there are no cells to fill, so the run ends at once.
    if (!w)
        co_return;
    showRunning(w, true);
    // Stored in one go, without a yield point: a group switch in between would put
    // one group's fields into another group's lines.
    App->AggiornaDatiGruppo(App->GruppoAttivo);
    // Awaited, so the computation's yield points are where this run gives way and where a newer
    // run can supersede it.
    co_await App->CalcolaStatistiche(TipoStatistica);
    showRunning(w, false);
}

// The value columns in the order of a row: points, played, won, drawn, lost, goals
// for, goals against.
constexpr const char *kValueArrays[7] = {"TestoPuntiStat",     "TestoGiocateStat",   "TestoVittorieStat",
                                         "TestoPareggiStat",   "TestoSconfitteStat", "TestoRetiFatteStat",
                                         "TestoRetiSubiteStat"};
// Indexes a team's row in the same order as kValueArrays, so t[i][c] is written to column c's cell
// i.
enum Figure { Points, Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst };

// The knockout rounds in the order they are counted: team slots and score fields.
struct Round {
    const char *teams, *scores;
    int matches;
};
// In each round, match j's teams are slots 2j and 2j+1 of the teams array and its scores the same
// indexes of the scores array: 8+4+2+1+1 = 16 matches in all.
constexpr Round kRounds[5] = {
    {"OttaviSquadra", "RisultatoOttavi", 8},         {"QuartiSquadra", "RisultatoQuarti", 4},
    {"SemifinaleSquadra", "RisultatoSemiFinali", 2}, {"TerzoSquadra", "RisultatoTerzo", 1},
    {"FinaleSquadra", "RisultatoFinale", 1},
};

// Every team's seven figures; −1 marks a figure that does not apply.
using Table = std::array<std::array<int32_t, 7>, 32>;

void addGoals(int32_t &counter, double goals)
{
    // The sum is taken in double and capped at INT32_MAX before conversion, so a huge score cannot
    // overflow the counter: 2147483640 plus 10 stays at 2147483647.
    counter = int32_t(std::min<double>(double(counter) + goals, INT32_MAX));
}

// Counts one match if both teams are in the table and both scores are given. A
// score counts as the database stores it, the way the bracket decides the match.
void countMatch(Table &t, const QString &team1, const QString &team2, const QString &score1,
                const QString &score2)
{
    const int k1 = App->NumeroSquadra(team1);
    const int k2 = App->NumeroSquadra(team2);
    // NumeroSquadra returns 32 for an empty or unknown name, so one test skips unknown teams; a
    // match with either score empty is not counted at all, not even as played.
    if (k1 >= 32 || k2 >= 32 || score1.isEmpty() || score2.isEmpty())
        return;
    const double g1 = ScoreValue(score1), g2 = ScoreValue(score2);
    ++t[k1][Played];
    ++t[k2][Played];
    addGoals(t[k1][GoalsFor], g1);
    addGoals(t[k2][GoalsFor], g2);
    addGoals(t[k1][GoalsAgainst], g2);
    addGoals(t[k2][GoalsAgainst], g1);
    // The comparison uses the doubles: with scores 2 and 1, team 1 gets a win and team 2 a loss;
    // goals for are 2 and 1, goals against 1 and 2.
    if (g1 == g2) {
        ++t[k1][Drawn];
        ++t[k2][Drawn];
    } else if (g2 < g1) {
        ++t[k1][Won];
        ++t[k2][Lost];
    } else {
        ++t[k1][Lost];
        ++t[k2][Won];
    }
}

// The text of member index of the control array called name.
QString controlText(Window1Class *w, const char *name, int index)
{
    return fw::TextOf(w->control(QString::fromLatin1(name), index));
}

// The 32 team-name cells of the tables, looked up once per window: every counted
// match asks for two team numbers.
const std::array<fw::StaticText *, 32> &teamNameCells(Window1Class *w)
{
    // The cache is filled again only when the window differs from the one it was filled for;
    // QPointer turns null when that window is destroyed, which forces a refill.
    static QPointer<Window1Class> owner;
    static std::array<fw::StaticText *, 32> cells{};
    if (owner != w) {
        owner = w;
        for (int i = 0; i < 32; ++i)
            cells[i] = w->ctl<fw::StaticText>(QStringLiteral("TestoSquadraStat"), i);
    }
    return cells;
}

void setEnglishText(Window1Class *w, const char *name, const char *text)
{
    // In Italian the layout's own text stays; only English replaces it.
    if (English())
        w->ctl<fw::StaticText>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
}
} // namespace

// ------------------------------------------------------------------ computation

int32_t AppClass::NumeroSquadra(const QString &name) const
{
    // An empty slot is no team, even beside an empty name cell.
    Window1Class *w = Window1(false);
    // A linear search of the 32 name cells: the first match wins, so a name shown twice maps to
    // the lower row.
    if (name.isEmpty() || !w)
        return 32;
    const auto &cells = teamNameCells(w);
    for (int i = 0; i < 32; ++i)
        if (cells[i] && cells[i]->Text() == name)
            return i;
    return 32;
}

// The table is built in memory and written to the cells only at the end. Every step yields, so a
// superseded run stops before it has written anything.
fw::Task<> AppClass::CalcolaStatistiche(int32_t set)
{
    Table t{};
    if (set == 0 || set == 2) {
        // Groups 1 to 8 with 6 matches each, which is 48 matches, read from the database line
        // Riga.
        for (int g = 1; g <= 8; ++g) {
            for (int m = 0; m < 6; ++m) {
                countMatch(t, Riga[dbline::Team1(g, m)], Riga[dbline::Team2(g, m)], Riga[dbline::Goals1(g, m)], Riga[dbline::Goals2(g, m)]);
                co_await fw::YieldPoint();
            }
            co_await fw::YieldPoint();
        }
    }
    if (set == 0) {
        for (auto &team : t) {
            // Three points for a win and one for a draw: 2 wins and 1 draw give 7.
            team[Points] = 3 * team[Won] + team[Drawn];
            co_await fw::YieldPoint();
        }
    }
    if (set == 1 || set == 2) {
        for (const Round &round : kRounds) {
            for (int j = 0; j < round.matches; ++j) {
                // The window is fetched again for each match, because it can close during a yield.
                Window1Class *w = Window1(false);
                if (!w)
                    co_return;
                // Knockout matches are read from the bracket's controls, not from Riga.
                const QString team1 = controlText(w, round.teams, 2 * j);
                const QString team2 = controlText(w, round.teams, 2 * j + 1);
                countMatch(t, team1, team2, controlText(w, round.scores, 2 * j),
                           controlText(w, round.scores, 2 * j + 1));
                co_await fw::YieldPoint();
            }
        }
        for (auto &team : t) {
            // Points apply only to the group set, so in sets 1 and 2 the column is left blank.
            team[Points] = -1;
            co_await fw::YieldPoint();
        }
    }
    if (set == 1) {
        for (auto &team : t) {
            // In set 1 a team that played no knockout match is blanked from Played to the end;
            // Points is already −1, so its whole row is empty. In set 2 its zeros stay.
            if (team[Played] == 0)
                std::fill(team.begin() + Played, team.end(), -1);
            co_await fw::YieldPoint();
        }
    }
    for (int i = 0; i < 32; ++i) {
        Window1Class *w = Window1(false);
        if (!w)
            co_return;
        for (int c = 0; c < 7; ++c)
            if (auto *cell = w->ctl<fw::StaticText>(QString::fromLatin1(kValueArrays[c]), i))
                cell->setText(t[i][c] == -1 ? QString() : QString::number(t[i][c]));
        co_await fw::YieldPoint();
    }
}

// Group g fills cells 4g to 4g+3, so group 3's first team (g=2, k=0) lands in cell 8.
void AppClass::DisegnaTabellaSquadreStat()
{
    Window1Class *w = Window1(false);
    if (!w)
        return;
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k)
            if (auto *name = w->ctl<fw::StaticText>(QStringLiteral("TestoSquadraStat"), 4 * g + k))
                name->setText(Riga[dbline::StatsTeam(g + 1, k + 1)]);
    // Each flag follows its new name.
    w->RefreshRect(5, 58, 25, 316);
    // The two rectangles are the flag columns at x 5 and 5+296. 316 pixels cover 16 rows: 58 +
    // 15·20 + 16 = 374.
    w->RefreshRect(301, 58, 25, 316);
}

// ------------------------------------------------------------------ refresh

void Window1Class::AggiornaStatistiche()
{
    // The older run is killed before the new one exists, so only the newest run writes. The wheel
    // is switched on here, before the run starts.
    if (StatMT *older = latestRun())
        older->Kill();
    // From the call on, until the newest run ends.
    showRunning(this, true);
    // Parented to the window.
    auto *run = new StatMT(this); // goes with the window
    if (auto *menu = ctl<fw::PopupMenu>(QStringLiteral("MenuTipoStat")))
        run->TipoStatistica = menu->ListIndex();
    // Recorded as the newest run before it starts.
    latestRun() = run;
    run->Run();
}

void Window1Class::CompletaStatistiche()
{
    // Does nothing when there is no run, or when the last run has been destroyed.
    if (StatMT *run = latestRun())
        run->Finish();
}

// ------------------------------------------------------------------ handlers

bool Window1Class::installStatisticsHandlers(fw::Control *c)
{
    using Handler = void (Window1Class::*)();
    // The header titles, whose only handler is Open, dispatched by name; these names take no other
    // event.
    static const struct {
        const char *name;
        Handler open;
    } opens[] = {
        {"StaticText22", &Window1Class::StaticText22_Open}, {"StaticText23", &Window1Class::StaticText23_Open},
        {"StaticText2", &Window1Class::StaticText2_Open},   {"StaticText18", &Window1Class::StaticText18_Open},
        {"StaticText19", &Window1Class::StaticText19_Open}, {"StaticText26", &Window1Class::StaticText26_Open},
        {"StaticText27", &Window1Class::StaticText27_Open}, {"StaticText28", &Window1Class::StaticText28_Open},
        {"StaticText56", &Window1Class::StaticText56_Open}, {"StaticText11", &Window1Class::StaticText11_Open},
        {"StaticText12", &Window1Class::StaticText12_Open}, {"StaticText13", &Window1Class::StaticText13_Open},
        {"StaticText14", &Window1Class::StaticText14_Open}, {"StaticText15", &Window1Class::StaticText15_Open},
        {"StaticText16", &Window1Class::StaticText16_Open}, {"StaticText17", &Window1Class::StaticText17_Open},
        {"StaticText20", &Window1Class::StaticText20_Open}, {"StaticText21", &Window1Class::StaticText21_Open},
    };
    // The name and index are read once; indexed handlers capture the index so each member of an
    // array acts on its own row.
    const QString n = c->Name;
    const int i = c->Index();
    fw::ControlEvents &e = c->events;
    if (n == QLatin1String("MenuTipoStat")) {
        e.Open = [this] { MenuTipoStat_Open(); };
        e.Change = [this] { MenuTipoStat_Change(); };
    } else if (n == QLatin1String("TastoEsportaTXT")) {
        e.Open = [this] { TastoEsportaTXT_Open(); };
        e.Action = [this] { TastoEsportaTXT_Action(); };
    } else if (n == QLatin1String("TastoEsportaHTML")) {
        e.Open = [this] { TastoEsportaHTML_Open(); };
        e.Action = [this] { TastoEsportaHTML_Action(); };
    } else if (n == QLatin1String("BandieraStat")) {
        e.Paint = [this, i](QPainter &g) { BandieraStat_Paint(i, g); };
    } else if (n == QLatin1String("TestoSquadraStat")) {
        e.Open = [this, i] { TestoSquadraStat_Open(i); };
    } else if (n == QLatin1String("ColoreLegenda")) {
        e.Open = [this, i] { ColoreLegenda_Open(i); };
    } else if (n == QLatin1String("GroupBox3")) {
        e.Open = [this] { GroupBox3_Open(); };
    } else if (n == QLatin1String("Legenda")) {
        e.Open = [this, i] { Legenda_Open(i); };
    } else {
        const auto *it = std::find_if(std::begin(opens), std::end(opens),
                                      [&n](const auto &o) { return n == QLatin1String(o.name); });
        // False tells the caller this control belongs to no statistics handler.
        if (it == std::end(opens))
            return false;
        // The member-function pointer is captured by value, so the lambda does not depend on the
        // table entry.
        e.Open = [this, open = it->open] { (this->*open)(); };
    }
    return true;
}

void Window1Class::MenuTipoStat_Open()
{
    // In Italian the rows built into the layout stay.
    if (!English())
        return;
    fw::PopupMenu *menu = ctl<fw::PopupMenu>(QStringLiteral("MenuTipoStat"));
    // The rows are cleared first, so opening again does not add the English rows twice.
    menu->DeleteAllRows();
    menu->AddRow(QStringLiteral("1° Stage Matches"));
    menu->AddRow(QStringLiteral("2° Stage Matches"));
    menu->AddRow(QStringLiteral("All Matches"));
    // No row is chosen until the page is first shown; setting none raises nothing.
    menu->comboBox()->setCurrentIndex(-1);
}

void Window1Class::MenuTipoStat_Change()
{
    // Each change of set starts a fresh run, superseding any run still counting.
    AggiornaStatistiche();
}

void Window1Class::BandieraStat_Paint(int index, QPainter &g)
{
    auto *name = ctl<fw::StaticText>(QStringLiteral("TestoSquadraStat"), index);
    // The flag is looked up from the row's current name; a missing name cell looks it up by an
    // empty name. It is drawn only when a picture comes back.
    Immagine = App->AssegnaBandiera(name ? name->Text() : QString());
    if (Immagine)
        g.drawPixmap(0, 0, *Immagine);
}

void Window1Class::TestoSquadraStat_Open(int) {}

void Window1Class::TastoEsportaTXT_Open()
{
    // Only the text button has a translated caption; "HTML ..." reads the same in both languages,
    // so its Open handler does nothing.
    if (English())
        ctl<fw::BevelButton>(QStringLiteral("TastoEsportaTXT"))->setCaption(QStringLiteral("Text ..."));
}

void Window1Class::TastoEsportaHTML_Open() {}

void Window1Class::TastoEsportaTXT_Action() { EsportaStatTXT(); }

void Window1Class::TastoEsportaHTML_Action() { EsportaStatHTML(); }

// ------------------------------------------------------------------ texts by language

void Window1Class::StaticText22_Open() { setEnglishText(this, "StaticText22", "Show:"); }
void Window1Class::StaticText23_Open() { setEnglishText(this, "StaticText23", "Export data:"); }
void Window1Class::StaticText56_Open() { setEnglishText(this, "StaticText56", "Team"); }
// "Pt" is the same in both languages; StaticText21 is likewise left alone.
void Window1Class::StaticText11_Open() {}
// The Italian "I" becomes the English "M".
void Window1Class::StaticText2_Open() { setEnglishText(this, "StaticText2", "M"); }
void Window1Class::StaticText18_Open() { setEnglishText(this, "StaticText18", "W"); }
void Window1Class::StaticText19_Open() { setEnglishText(this, "StaticText19", "D"); }
void Window1Class::StaticText26_Open() { setEnglishText(this, "StaticText26", "L"); }
void Window1Class::StaticText27_Open() { setEnglishText(this, "StaticText27", "GF"); }
void Window1Class::StaticText28_Open() { setEnglishText(this, "StaticText28", "GA"); }
void Window1Class::StaticText20_Open() { setEnglishText(this, "StaticText20", "Team"); }
void Window1Class::StaticText21_Open() {}
void Window1Class::StaticText12_Open() { setEnglishText(this, "StaticText12", "M"); }
void Window1Class::StaticText13_Open() { setEnglishText(this, "StaticText13", "W"); }
void Window1Class::StaticText14_Open() { setEnglishText(this, "StaticText14", "D"); }
void Window1Class::StaticText15_Open() { setEnglishText(this, "StaticText15", "L"); }
void Window1Class::StaticText16_Open() { setEnglishText(this, "StaticText16", "GF"); }
void Window1Class::StaticText17_Open() { setEnglishText(this, "StaticText17", "GA"); }

// ------------------------------------------------------------------ legend

void Window1Class::ColoreLegenda_Open(int index)
{
    if (English() && index > 4) {
        auto *box = ctl<fw::Rectangle>(QStringLiteral("ColoreLegenda"), index);
        box->setWindowRect(box->windowRect().translated(-13, 0));
    }
}

void Window1Class::GroupBox3_Open()
{
    if (English())
        ctl<fw::GroupBox>(QStringLiteral("GroupBox3"))->setCaption(QStringLiteral("Legend"));
}

void Window1Class::Legenda_Open(int index)
{
    if (!English())
        return;
    static const char *const texts[7] = {"Pt = points", "M = matches",   "W = wins",         "D = draws",
                                         "L = losses",  "GF = goals for", "GA =goals against"};
    auto *line = ctl<fw::StaticText>(QStringLiteral("Legenda"), index);
    line->setText(QString::fromLatin1(texts[index]));
    // The same 13-pixel shift as boxes 5 and 6 in ColoreLegenda_Open.
    if (index > 4)
        line->setWindowRect(line->windowRect().translated(-13, 0));
}
