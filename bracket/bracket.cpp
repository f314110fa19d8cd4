// The bracket page: seeding, match decisions, the winner cascade and the knockout
// scores in the database.
//
// The bracket keeps no state of its own: every team slot is a static text and every
// score a text field, and each decision is derived again from them whenever a score
// field's text is set. Setting a score field's text runs its handler at once, so a
// decision carries on by assigning the next round's score field its own text.
#include "app/app.h"
#include "app/score.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <array>
#include <cstring>

namespace {
const QColor kBlack(0, 0, 0);
const QColor kDrawRed(200, 0, 0);
const QColor kChampionRed(220, 0, 0);
const QColor kLevelGrey(160, 160, 160);

fw::StaticText *slot(const fw::Window &w, const char *array, int i)
{
    return w.ctl<fw::StaticText>(QString::fromLatin1(array), i);
}

fw::TextField *scoreField(const fw::Window &w, const char *array, int i)
{
    return w.ctl<fw::TextField>(QString::fromLatin1(array), i);
}

// Runs the handlers of a field again, with its text as it stands.
void reassign(fw::TextField *f)
{
    f->setText(f->Text());
}

// What every score handler does first, suspended or not: the scores are to be
// stored and the statistics recomputed, and the field shows two characters smaller.
// False while code fills the bracket: then nothing is decided.
bool scoreSet(fw::TextField *f)
{
    App->DatiTabelloneModificati = true;
    App->StatisticheDaAggiornare = true;
    f->setTextSize(f->Text().size() > 1 ? 10 : 12);
    if (App->SospendiSensibilitaTabellone)
        return false;
    App->DatiModificati = true;
    return true;
}

void setStyle(fw::StaticText *t, double points, const QColor &colour)
{
    t->setTextSize(points);
    t->setTextColor(colour);
}

bool isDrawMarker(const QString &team) { return team == App->MsgPareggioImpossibile; }

// A slot standing for no team: the round of 16 knows only the undecided placing;
// the later rounds are fed by decisions, which also leave the draw marker or nothing.
bool placingNotFixed(const QString &team) { return team == App->DaStabilireTxt; }
bool noTeamYet(const QString &team) { return isDrawMarker(team) || team.isEmpty() || placingNotFixed(team); }

// One knockout round whose match j sends its winner into slot j of the next round.
struct Round {
    const char *scores, *teams;
    const char *nextTeams, *nextScores;
    int nextFlagLeft;
    std::array<int, 8> nextFlagTops;
    bool (*undetermined)(const QString &);
};

const Round kRoundOf16{"RisultatoOttavi", "OttaviSquadra", "QuartiSquadra", "RisultatoQuarti", 206,
                       {73, 92, 177, 196, 281, 300, 385, 404}, placingNotFixed};
const Round kQuarterFinals{"RisultatoQuarti", "QuartiSquadra", "SemifinaleSquadra", "RisultatoSemiFinali", 381,
                           {91, 110, 299, 318}, noTeamYet};

void decideMatch(Window1Class &w, const Round &r, int i)
{
    if (!scoreSet(scoreField(w, r.scores, i)))
        return;
    const int j = i / 2;
    const QString a = scoreField(w, r.scores, 2 * j)->Text();
    const QString b = scoreField(w, r.scores, 2 * j + 1)->Text();
    fw::StaticText *next = slot(w, r.nextTeams, j);
    if (a.isEmpty() || b.isEmpty()) {
        next->setText(QString());
    } else if (ScoreValue(a) == ScoreValue(b)) {
        // A level match is marked whoever plays it.
        setStyle(next, 9, kDrawRed);
        next->setText(App->MsgPareggioImpossibile);
    } else {
        setStyle(next, 11, kBlack);
        const QString teamA = slot(w, r.teams, 2 * j)->Text();
        const QString teamB = slot(w, r.teams, 2 * j + 1)->Text();
        if (r.undetermined(teamA) || r.undetermined(teamB))
            next->setText(QString());
        else
            next->setText(ScoreValue(b) < ScoreValue(a) ? teamA : teamB);
    }
    w.RefreshRect(r.nextFlagLeft, r.nextFlagTops[j], 25, 16);
    reassign(scoreField(w, r.nextScores, j));
}

// Semi-final j: the winner to the final's slot j, the loser to the third-place slot j.
void decideSemiFinal(Window1Class &w, int i)
{
    if (!scoreSet(scoreField(w, "RisultatoSemiFinali", i)))
        return;
    const int j = i / 2;
    const QString a = scoreField(w, "RisultatoSemiFinali", 2 * j)->Text();
    const QString b = scoreField(w, "RisultatoSemiFinali", 2 * j + 1)->Text();
    fw::StaticText *finalist = slot(w, "FinaleSquadra", j);
    fw::StaticText *thirdPlace = slot(w, "TerzoSquadra", j);
    if (a.isEmpty() || b.isEmpty()) {
        finalist->setText(QString());
        thirdPlace->setText(QString());
    } else if (ScoreValue(a) == ScoreValue(b)) {
        setStyle(finalist, 9, kDrawRed);
        finalist->setText(App->MsgPareggioImpossibile);
        thirdPlace->setText(App->MsgPareggioImpossibile);
    } else {
        setStyle(finalist, 11, kBlack);
        const QString teamA = slot(w, "SemifinaleSquadra", 2 * j)->Text();
        const QString teamB = slot(w, "SemifinaleSquadra", 2 * j + 1)->Text();
        const bool aWins = ScoreValue(b) < ScoreValue(a);
        if (noTeamYet(teamA) || noTeamYet(teamB)) {
            finalist->setText(QString());
            thirdPlace->setText(QString());
        } else {
            finalist->setText(aWins ? teamA : teamB);
            thirdPlace->setText(aWins ? teamB : teamA);
        }
    }
    w.RefreshRect(413, j == 0 ? 165 : 188, 25, 16);
    w.RefreshRect(424, j == 0 ? 237 : 256, 25, 16);
    reassign(scoreField(w, "RisultatoFinale", j));
    reassign(scoreField(w, "RisultatoTerzo", j));
}

// The final (places 1 and 2, the champion in red) or the third-place match (place 3).
struct LastMatch {
    const char *scores, *teams;
    int firstPlace, places;
    QColor winnerColour;
};

const LastMatch kFinal{"RisultatoFinale", "FinaleSquadra", 0, 2, kChampionRed};
const LastMatch kThirdPlace{"RisultatoTerzo", "TerzoSquadra", 2, 1, kBlack};

void decideLastMatch(Window1Class &w, const LastMatch &m, int i)
{
    if (!scoreSet(scoreField(w, m.scores, i)))
        return;
    fw::StaticText *teamA = slot(w, m.teams, 0);
    fw::StaticText *teamB = slot(w, m.teams, 1);
    const QString a = scoreField(w, m.scores, 0)->Text();
    const QString b = scoreField(w, m.scores, 1)->Text();
    const auto setPlaces = [&](const QString &winner, const QString &loser) {
        slot(w, "ClassificaSquadra", m.firstPlace)->setText(winner);
        if (m.places > 1)
            slot(w, "ClassificaSquadra", m.firstPlace + 1)->setText(loser);
    };
    const bool markerA = isDrawMarker(teamA->Text());
    const bool markerB = isDrawMarker(teamB->Text());
    if (!markerA && !markerB) {
        if (noTeamYet(teamA->Text()) || noTeamYet(teamB->Text())) {
            // A side still undecided gives no ranking, as a missing score does (a
            // champion needs an opponent), and leaves no winner, loser or level match
            // to colour.
            teamA->setTextColor(kBlack);
            teamB->setTextColor(kBlack);
            setPlaces(QString(), QString());
        } else if (a.isEmpty() || b.isEmpty()) {
            setPlaces(QString(), QString());
        } else if (ScoreValue(a) == ScoreValue(b)) {
            teamA->setTextColor(kLevelGrey);
            teamB->setTextColor(kLevelGrey);
            setPlaces(App->MsgPareggioImpossibile, App->MsgPareggioImpossibile);
        } else if (ScoreValue(a) > ScoreValue(b)) {
            teamA->setTextColor(m.winnerColour);
            teamB->setTextColor(kBlack);
            setPlaces(teamA->Text(), teamB->Text());
        } else {
            teamA->setTextColor(kBlack);
            teamB->setTextColor(m.winnerColour);
            setPlaces(teamB->Text(), teamA->Text());
        }
    } else if (markerA && markerB) {
        teamA->setTextColor(kChampionRed);
        teamB->setTextColor(kChampionRed);
        setPlaces(QString(), QString());
    } else {
        (markerA ? teamB : teamA)->setTextColor(kBlack);
        setPlaces(QString(), QString());
    }
    for (int p = m.firstPlace; p < m.firstPlace + m.places; ++p)
        w.RefreshRect(445, 384 + 22 * p, 25, 16);
}

void paintFlag(Window1Class &w, QPainter &g, const char *teams, int index)
{
    w.Immagine = App->AssegnaBandiera(slot(w, teams, index)->Text());
    if (w.Immagine)
        g.drawPixmap(0, 0, *w.Immagine);
}

void paintPicture(QPainter &g, const fw::Picture &p)
{
    if (p)
        g.drawPixmap(0, 0, *p);
}

// Typing right after a score field takes the focus replaces the goals; a click that
// gave the focus places the caret after this, so select again once it is done.
void selectWholeText(fw::TextField *f)
{
    QLineEdit *edit = f->lineEdit();
    edit->selectAll();
    if (QApplication::mouseButtons() != Qt::NoButton)
        QTimer::singleShot(0, edit, [edit] {
            if (edit->hasFocus())
                edit->selectAll();
        });
}

void setEnglishCaption(const fw::Window &w, const char *name, const char *english)
{
    if (English())
        w.ctl<fw::StaticText>(QString::fromLatin1(name))->setText(QString::fromLatin1(english));
}

// The five handlers of a score-field array, one set per round.
template <void (Window1Class::*Open)(int), bool (Window1Class::*MouseDown)(int, int, int),
          void (Window1Class::*MouseUp)(int, int, int), void (Window1Class::*GotFocus)(int),
          void (Window1Class::*TextChange)(int)>
void installScoreField(Window1Class *w, fw::ControlEvents &e, int i)
{
    e.Open = [w, i] { (w->*Open)(i); };
    e.MouseDown = [w, i](int x, int y) { return (w->*MouseDown)(i, x, y); };
    e.MouseUp = [w, i](int x, int y) { (w->*MouseUp)(i, x, y); };
    e.GotFocus = [w, i] { (w->*GotFocus)(i); };
    e.TextChange = [w, i] { (w->*TextChange)(i); };
}

template <void (Window1Class::*Paint)(int, QPainter &)>
void installFlag(Window1Class *w, fw::ControlEvents &e, int i)
{
    e.Paint = [w, i](QPainter &g) { (w->*Paint)(i, g); };
}

template <void (Window1Class::*Open)(int)>
void installOpen(Window1Class *w, fw::ControlEvents &e, int i)
{
    e.Open = [w, i] { (w->*Open)(i); };
}
} // namespace

bool Window1Class::installBracketHandlers(fw::Control *c)
{
    using W = Window1Class;
    using Installer = void (*)(Window1Class *, fw::ControlEvents &, int);
    static const std::pair<const char *, Installer> arrays[] = {
        {"Sfondo", installOpen<&W::Sfondo_Open>},
        {"BandieraOttavi", installFlag<&W::BandieraOttavi_Paint>},
        {"OttaviSquadra", installOpen<&W::OttaviSquadra_Open>},
        {"RisultatoOttavi",
         installScoreField<&W::RisultatoOttavi_Open, &W::RisultatoOttavi_MouseDown, &W::RisultatoOttavi_MouseUp,
                           &W::RisultatoOttavi_GotFocus, &W::RisultatoOttavi_TextChange>},
        {"BandieraQuarti", installFlag<&W::BandieraQuarti_Paint>},
        {"QuartiSquadra", installOpen<&W::QuartiSquadra_Open>},
        {"RisultatoQuarti",
         installScoreField<&W::RisultatoQuarti_Open, &W::RisultatoQuarti_MouseDown, &W::RisultatoQuarti_MouseUp,
                           &W::RisultatoQuarti_GotFocus, &W::RisultatoQuarti_TextChange>},
        {"BandieraSemiFinali", installFlag<&W::BandieraSemiFinali_Paint>},
        {"SemifinaleSquadra", installOpen<&W::SemifinaleSquadra_Open>},
        {"RisultatoSemiFinali",
         installScoreField<&W::RisultatoSemiFinali_Open, &W::RisultatoSemiFinali_MouseDown,
                           &W::RisultatoSemiFinali_MouseUp, &W::RisultatoSemiFinali_GotFocus,
                           &W::RisultatoSemiFinali_TextChange>},
        {"BandieraFinale", installFlag<&W::BandieraFinale_Paint>},
        {"FinaleSquadra", installOpen<&W::FinaleSquadra_Open>},
        {"RisultatoFinale",
         installScoreField<&W::RisultatoFinale_Open, &W::RisultatoFinale_MouseDown, &W::RisultatoFinale_MouseUp,
                           &W::RisultatoFinale_GotFocus, &W::RisultatoFinale_TextChange>},
        {"BandieraTerzo", installFlag<&W::BandieraTerzo_Paint>},
        {"TerzoSquadra", installOpen<&W::TerzoSquadra_Open>},
        {"RisultatoTerzo",
         installScoreField<&W::RisultatoTerzo_Open, &W::RisultatoTerzo_MouseDown, &W::RisultatoTerzo_MouseUp,
                           &W::RisultatoTerzo_GotFocus, &W::RisultatoTerzo_TextChange>},
        {"TestoDatatabellone", installOpen<&W::TestoDatatabellone_Open>},
        {"BandieraClassifica", installFlag<&W::BandieraClassifica_Paint>},
        {"ClassificaSquadra", installOpen<&W::ClassificaSquadra_Open>},
    };
    const QString n = c->Name;
    fw::ControlEvents &e = c->events;
    for (const auto &[name, install] : arrays) {
        if (n == QLatin1String(name)) {
            install(this, e, c->Index());
            return true;
        }
    }
    if (n == QLatin1String("Canvas1"))
        e.Paint = [this](QPainter &g) { Canvas1_Paint(g); };
    else if (n == QLatin1String("Canvas2"))
        e.Paint = [this](QPainter &g) { Canvas2_Paint(g); };
    else if (n == QLatin1String("Canvas3"))
        e.Paint = [this](QPainter &g) { Canvas3_Paint(g); };
    else if (n == QLatin1String("Canvas4"))
        e.Paint = [this](QPainter &g) { Canvas4_Paint(g); };
    else if (n == QLatin1String("StaticText8"))
        e.Open = [this] { StaticText8_Open(); };
    else if (n == QLatin1String("StaticText3"))
        e.Open = [this] { StaticText3_Open(); };
    else if (n == QLatin1String("StaticText1"))
        e.Open = [this] { StaticText1_Open(); };
    else
        return false;
    return true;
}

// ------------------------------------------------------------------ match decisions

void Window1Class::RisultatoOttavi_TextChange(int index) { decideMatch(*this, kRoundOf16, index); }
void Window1Class::RisultatoQuarti_TextChange(int index) { decideMatch(*this, kQuarterFinals, index); }
void Window1Class::RisultatoSemiFinali_TextChange(int index) { decideSemiFinal(*this, index); }
void Window1Class::RisultatoFinale_TextChange(int index) { decideLastMatch(*this, kFinal, index); }
void Window1Class::RisultatoTerzo_TextChange(int index) { decideLastMatch(*this, kThirdPlace, index); }

// ------------------------------------------------------------------ seeding

// Fills the round of 16 from the group placings and decides its matches again: with
// the whole cascade when the bracket is to be derived afresh, else suspended.
void Window1Class::AggiornaTabellone()
{
    // 1A-2B, 1C-2D, 1E-2F, 1G-2H, 1B-2A, 1D-2C, 1F-2E, 1H-2G.
    using dbline::Placing;
    static const int placingLines[16] = {Placing(1, 1), Placing(2, 2), Placing(3, 1), Placing(4, 2),
                                         Placing(5, 1), Placing(6, 2), Placing(7, 1), Placing(8, 2),
                                         Placing(2, 1), Placing(1, 2), Placing(4, 1), Placing(3, 2),
                                         Placing(6, 1), Placing(5, 2), Placing(8, 1), Placing(7, 2)};
    for (int s = 0; s < 16; ++s)
        if (fw::StaticText *t = slot(*this, "OttaviSquadra", s))
            t->setText(App->Riga[placingLines[s]]);
    RefreshRect(31, 53, 25, 400);
    const bool suspend = !App->AlberoTabelloneDaAggiornare;
    if (suspend)
        App->SospendiSensibilitaTabellone = true;
    // Both scores of a match are read afresh, so its first field decides it; in
    // ascending order every later match is decided last after all its inputs.
    for (int i = 0; i < 16; i += 2)
        if (fw::TextField *f = scoreField(*this, "RisultatoOttavi", i))
            reassign(f);
    if (suspend)
        App->SospendiSensibilitaTabellone = false;
}

// ------------------------------------------------------------------ the knockout scores in the database

namespace {
// The score fields of each round and their lines; the file has the third-place match before the final.
struct StoredRound {
    const char *scores;
    dbline::KnockoutRound lines;
};
const StoredRound kStoredRounds[] = {
    {"RisultatoOttavi", dbline::kRoundOf16},     {"RisultatoQuarti", dbline::kQuarterFinals},
    {"RisultatoSemiFinali", dbline::kSemiFinals}, {"RisultatoTerzo", dbline::kThirdPlace},
    {"RisultatoFinale", dbline::kFinal},
};

// Calls visit(field, line) for each score field of the open main window, with its database line, in the file's order.
template <class Visit> void forEachStoredScore(Visit visit)
{
    if (!Window1Exists())
        return;
    const Window1Class &w = *Window1();
    for (const StoredRound &r : kStoredRounds)
        for (int s = 0; s < r.lines.count; ++s)
            if (fw::TextField *f = scoreField(w, r.scores, s))
                visit(*f, r.lines.Slot(s));
}
} // namespace

void AppClass::LeggiRisultatiTabellone()
{
    // Whole: the two-character limit is for typing.
    forEachStoredScore([this](fw::TextField &f, int line) { f.setText(Riga[line]); });
}

void AppClass::AggiornaRisultatiTabellone()
{
    forEachStoredScore([this](fw::TextField &f, int line) { Riga[line] = StoredScore(f.Text()); });
}

// ------------------------------------------------------------------ slots, flags and score fields

void Window1Class::Sfondo_Open(int index)
{
    auto *box = ctl<fw::Rectangle>(QStringLiteral("Sfondo"), index);
    box->FillColor = QColor(255, 255, 255);
    box->Refresh();
}

void Window1Class::BandieraOttavi_Paint(int index, QPainter &g) { paintFlag(*this, g, "OttaviSquadra", index); }
void Window1Class::BandieraQuarti_Paint(int index, QPainter &g) { paintFlag(*this, g, "QuartiSquadra", index); }
void Window1Class::BandieraSemiFinali_Paint(int index, QPainter &g) { paintFlag(*this, g, "SemifinaleSquadra", index); }
void Window1Class::BandieraFinale_Paint(int index, QPainter &g) { paintFlag(*this, g, "FinaleSquadra", index); }
void Window1Class::BandieraTerzo_Paint(int index, QPainter &g) { paintFlag(*this, g, "TerzoSquadra", index); }
void Window1Class::BandieraClassifica_Paint(int index, QPainter &g) { paintFlag(*this, g, "ClassificaSquadra", index); }

void Window1Class::OttaviSquadra_Open(int) {}
void Window1Class::QuartiSquadra_Open(int) {}
void Window1Class::SemifinaleSquadra_Open(int) {}
void Window1Class::FinaleSquadra_Open(int) {}
void Window1Class::TerzoSquadra_Open(int) {}
void Window1Class::ClassificaSquadra_Open(int) {}

void Window1Class::RisultatoOttavi_Open(int) {}
void Window1Class::RisultatoQuarti_Open(int) {}
void Window1Class::RisultatoSemiFinali_Open(int) {}
void Window1Class::RisultatoFinale_Open(int) {}
void Window1Class::RisultatoTerzo_Open(int) {}

// A click into a score field is the field's own.
bool Window1Class::RisultatoOttavi_MouseDown(int, int, int) { return false; }
bool Window1Class::RisultatoQuarti_MouseDown(int, int, int) { return false; }
bool Window1Class::RisultatoSemiFinali_MouseDown(int, int, int) { return false; }
bool Window1Class::RisultatoFinale_MouseDown(int, int, int) { return false; }
bool Window1Class::RisultatoTerzo_MouseDown(int, int, int) { return false; }

void Window1Class::RisultatoOttavi_MouseUp(int, int, int) {}
void Window1Class::RisultatoQuarti_MouseUp(int, int, int) {}
void Window1Class::RisultatoSemiFinali_MouseUp(int, int, int) {}
void Window1Class::RisultatoFinale_MouseUp(int, int, int) {}
void Window1Class::RisultatoTerzo_MouseUp(int, int, int) {}

void Window1Class::RisultatoOttavi_GotFocus(int index) { selectWholeText(scoreField(*this, "RisultatoOttavi", index)); }
void Window1Class::RisultatoQuarti_GotFocus(int index) { selectWholeText(scoreField(*this, "RisultatoQuarti", index)); }
void Window1Class::RisultatoSemiFinali_GotFocus(int index)
{
    selectWholeText(scoreField(*this, "RisultatoSemiFinali", index));
}
void Window1Class::RisultatoFinale_GotFocus(int index) { selectWholeText(scoreField(*this, "RisultatoFinale", index)); }
void Window1Class::RisultatoTerzo_GotFocus(int index) { selectWholeText(scoreField(*this, "RisultatoTerzo", index)); }

// ------------------------------------------------------------------ date labels, captions, pictures

// The venues' Italian names in a date label, for an English build that compares its
// language with "en" exactly; the laid-out labels hold none of them.
void Window1Class::TestoDatatabellone_Open(int index)
{
    if (App->AppLanguage != QLatin1String("en"))
        return;
    static const char *const names[16][2] = {
        {"Monaco", "Munich"},       {"Lipsia", "Leipzig"},   {nullptr, nullptr},        {"Colonia", "Cologne"},
        {"Stoccarda", "Stuttgart"}, {"Norimberga", "Nuremberg"}, {nullptr, nullptr},    {"Hannover", "Hanover"},
        {"Berlino", "Berlin"},      {"Amburgo", "Hamburg"},  {nullptr, nullptr},        {"Francoforte", "Frankfurt"},
        {nullptr, nullptr},         {"Monaco", "Munich"},    {"Stoccarda", "Stuttgart"}, {"Berlino", "Berlin"},
    };
    if (index < 0 || index > 15 || !names[index][0])
        return;
    fw::StaticText *label = slot(*this, "TestoDatatabellone", index);
    QString text = label->Text();
    const int at = text.indexOf(QLatin1String(names[index][0]));
    if (at >= 0)
        text.replace(at, int(std::strlen(names[index][0])), QLatin1String(names[index][1]));
    label->setText(text);
}

void Window1Class::StaticText8_Open() { setEnglishCaption(*this, "StaticText8", "FINAL"); }
void Window1Class::StaticText3_Open() { setEnglishCaption(*this, "StaticText3", "FINAL RANK"); }
void Window1Class::StaticText1_Open() { setEnglishCaption(*this, "StaticText1", "THIRD PLACE"); }

void Window1Class::Canvas1_Paint(QPainter &g) { paintPicture(g, LineeOttaviQuarti()); }
void Window1Class::Canvas2_Paint(QPainter &g) { paintPicture(g, LineeQuartiSemiFinali()); }
void Window1Class::Canvas3_Paint(QPainter &g) { paintPicture(g, LineeSemiFinaleFinale()); }
void Window1Class::Canvas4_Paint(QPainter &g) { paintPicture(g, CoppadelMondo()); }
