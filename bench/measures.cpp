/*
 * Adds the program's timings to a list of Samples, each set beside a baseline where one exists.
 * The baselines are a plain atomic save and a bare statistics pass that counts every match
 * straight from a PlainWindow's widgets. AddProgramMeasures drives Window1 through the bracket,
 * statistics, exports, calendar, one keystroke, save and group switch in turn, changing tabs
 * between them. Each measure therefore relies on the page and texts the one before left.
 * followTexts keeps the plain window's texts matching the program's, and PaintPending flushes
 * queued repaints so their cost can be timed.
 */
#include "bench/measures.h"
#include "app/app.h"
#include "app/dblines.h"
#include "bench/baseline.h"
#include "framework/controls.h"
#include "framework/hooks.h"
#include "mainwindow/window1.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A plain atomic save: write a temporary file, flush it to disk, rename it over.
void plainSave(const QString &path, const QByteArray &bytes)
{
    // The temporary file sits next to the target, so the rename stays on one file system. If the
    // file cannot be opened, nothing is written.
    const QByteArray tmp = (path + QStringLiteral(".plain")).toLocal8Bit();
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    ssize_t done = 0;
    // write may take fewer bytes than asked, so done advances by each count until the whole array
    // is written or a call returns zero or less.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.constData(), path.toLocal8Bit().constData());
}

// The score fields in the order a user fills them, with the 2010 scores.
const std::vector<std::pair<QString, int>> &scoreFields()
{
    // Built once: 16 RisultatoOttavi, 8 RisultatoQuarti, 4 RisultatoSemiFinali, 2 RisultatoTerzo
    // and 2 RisultatoFinale fields, 32 in all, each indexed from 0 within its name.
    static const std::vector<std::pair<QString, int>> fields = [] {
        std::vector<std::pair<QString, int>> f;
        for (const auto &[name, count] : {std::pair<const char *, int>{"RisultatoOttavi", 16}, {"RisultatoQuarti", 8},
                                          {"RisultatoSemiFinali", 4}, {"RisultatoTerzo", 2}, {"RisultatoFinale", 2}})
            for (int i = 0; i < count; ++i)
                f.push_back({QString::fromLatin1(name), i});
        return f;
    }();
    return fields;
}

// One score for each entry of scoreFields, in the same order, 32 values in all.
const QStringList scores2010 = QStringLiteral("2 1 1 2 2 1 3 0 3 1 4 1 5 3 1 0 4 2 2 1 0 4 0 1 2 3 0 1 2 3 0 1")
                                   .split(u' ');

void clearBracket(Window1Class *w)
{
    // The flag is raised while the 32 fields are emptied and lowered afterwards, so each timed
    // round starts from an empty bracket.
    App->SospendiSensibilitaTabellone = true;
    for (const auto &[name, i] : scoreFields())
        w->ctl<fw::TextField>(name, i)->setText(QString());
    App->SospendiSensibilitaTabellone = false;
}

// Only QLabel and QLineEdit carry text here; any other widget reads as empty, and setTextOf leaves
// it unchanged.
QString textOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    return QString();
}

void setTextOf(QWidget *w, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
}

// The plain window's texts follow the program's, as its own handlers would have
// made them (the bracket after a typed score); while measuring, only those on the
// pages behind, so that the measure's own changes are left to be made and painted.
void followTexts(PlainWindow *plain, Window1Class *w, bool hiddenOnly)
{
    for (fw::Control *c : w->controlsInCreationOrder())
        if (QWidget *mine = plain->widget(c->Name, c->Index()); mine && !(hiddenOnly && mine->isVisible())) {
            const QString text = fw::TextOf(c);
            if (textOf(mine) != text)
                setTextOf(mine, text);
        }
}

// The value columns of a statistics row: points, played, won, drawn, lost, goals
// for, goals against.
constexpr const char *kColumns[7] = {"TestoPuntiStat",     "TestoGiocateStat",   "TestoVittorieStat", "TestoPareggiStat",
                                     "TestoSconfitteStat", "TestoRetiFatteStat", "TestoRetiSubiteStat"};

// The statistics of all matches counted straight from the plain window's lines and
// bracket into its table: what a run does, without the program's layer.
class BareStatistics {
public:
    // Caches widget pointers once: the 32 team names, their 7 cells each, and 16 knockout matches.
    // Match j of a round uses widget indices 2j and 2j+1 for its two teams and its two scores.
    explicit BareStatistics(PlainWindow *plain) : m_plain(plain)
    {
        for (int i = 0; i < 32; ++i) {
            m_teams[i] = plain->widget(QStringLiteral("TestoSquadraStat"), i);
            for (int c = 0; c < 7; ++c)
                m_cells[i][c] = static_cast<QLabel *>(plain->widget(QString::fromLatin1(kColumns[c]), i));
        }
        for (const auto &[teams, scores, matches] :
             {std::tuple<const char *, const char *, int>{"OttaviSquadra", "RisultatoOttavi", 8},
              {"QuartiSquadra", "RisultatoQuarti", 4},
              {"SemifinaleSquadra", "RisultatoSemiFinali", 2},
              {"TerzoSquadra", "RisultatoTerzo", 1},
              {"FinaleSquadra", "RisultatoFinale", 1}})
            for (int j = 0; j < matches; ++j) {
                const auto at = [plain](const char *name, int i) { return plain->widget(QString::fromLatin1(name), i); };
                m_knockout.push_back({at(teams, 2 * j), at(teams, 2 * j + 1), at(scores, 2 * j), at(scores, 2 * j + 1)});
            }
    }

    void run()
    {
        // t[i] counts team i in kColumns order. Column 0 is never counted, and run writes it as
        // empty text.
        std::array<std::array<int, 7>, 32> t{};
        QHash<QString, int> number;
        for (int i = 0; i < 32; ++i)
            number.insert(textOf(m_teams[i]), i);
        // The database spells one team its own way.
        number.insert(QStringLiteral("New Zeland"), number.value(QStringLiteral("New Zealand"), 32));
        const auto count = [&](const QString &a, const QString &b, const QString &sa, const QString &sb) {
            // Index 32 means an unknown team. A match with an unknown or empty team, or with an
            // empty score, is not counted at all.
            const int ka = number.value(a, 32), kb = number.value(b, 32);
            if (a.isEmpty() || b.isEmpty() || ka == 32 || kb == 32 || sa.isEmpty() || sb.isEmpty())
                return;
            // Scores are read as numbers, made non-negative and truncated: "2.7" counts 2, "-3"
            // counts 3, and text that is not a number counts 0.
            const int ga = int(std::trunc(std::fabs(sa.toDouble()))), gb = int(std::trunc(std::fabs(sb.toDouble())));
            ++t[ka][1], ++t[kb][1];
            // Column 5 gains the team's own goals and column 6 the goals it conceded.
            t[ka][5] += ga, t[kb][5] += gb, t[ka][6] += gb, t[kb][6] += ga;
            if (ga == gb)
                ++t[ka][3], ++t[kb][3];
            else if (ga > gb)
                ++t[ka][2], ++t[kb][4];
            else
                ++t[ka][4], ++t[kb][2];
        };
        const QStringList &lines = m_plain->lines; // from 0
        for (int g = 1; g <= 8; ++g)
            for (int m = 0; m < 6; ++m) {
                const int teamA = dbline::Team1(g, m) - 1;
                count(lines.value(teamA), lines.value(teamA + 1), lines.value(teamA + 2), lines.value(teamA + 3));
            }
        for (const Match &m : m_knockout)
            count(textOf(m.a), textOf(m.b), textOf(m.scoreA), textOf(m.scoreB));
        for (int i = 0; i < 32; ++i)
            for (int c = 0; c < 7; ++c)
                m_cells[i][c]->setText(c ? QString::number(t[i][c]) : QString());
    }

    // The cells the run wrote that differ from the program's.
    int differences(Window1Class *w) const
    {
        // Counts the cells whose text differs from the program's control of the same name and
        // index.
        int n = 0;
        for (int i = 0; i < 32; ++i)
            for (int c = 0; c < 7; ++c)
                n += m_cells[i][c]->text() != fw::TextOf(w->control(QString::fromLatin1(kColumns[c]), i));
        return n;
    }

private:
    struct Match {
        QWidget *a, *b, *scoreA, *scoreB;
    };
    PlainWindow *m_plain;
    std::array<QWidget *, 32> m_teams{};
    std::array<std::array<QLabel *, 7>, 32> m_cells{};
    std::vector<Match> m_knockout;
};
} // namespace

void PaintPending()
{
    // Only UpdateRequest events are delivered, for every receiver, so the repaints already queued
    // happen now, inside whatever is being timed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void AddProgramMeasures(std::vector<Sample> &samples, int rounds, PlainWindow *plain)
{
    Window1Class *w = Window1();

    // The bracket, seeded from the database's placings.
    App->AlberoTabelloneDaAggiornare = true;
    w->AggiornaTabellone();
    // Each round empties the 32 fields untimed, then times typing the 32 scores in order; this
    // measure has no baseline.
    samples.push_back(compare(QStringLiteral("bracket: all 32 scores typed, whole cascade"), rounds,
                              [w] { clearBracket(w); },
                              [w] {
                                  int k = 0;
                                  for (const auto &[name, i] : scoreFields())
                                      w->ctl<fw::TextField>(name, i)->setText(scores2010[k++]);
                              },
                              nullptr));

    // The statistics page, first visited, then one run over all matches.
    w->TabPanel1()->setValue(2);
    plain->showPage(2);
    auto *sets = w->ctl<fw::PopupMenu>(QStringLiteral("MenuTipoStat"));
    auto *exportButton = w->ctl<fw::BevelButton>(QStringLiteral("TastoEsportaTXT"));
    // A run counts as finished when the export button is enabled again. Events are processed until
    // then, so the timing includes work done through the event loop.
    const auto finishRun = [exportButton] {
        while (!exportButton->Enabled())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    // Choosing list index 2 starts the first run. When it ends, the plain window takes every text,
    // and the bare result is checked against the program's; any differing cell is reported on
    // stderr.
    sets->setListIndex(2);
    finishRun();
    followTexts(plain, w, false);
    BareStatistics bare(plain);
    bare.run();
    PaintPending();
    if (const int n = bare.differences(w))
        std::fprintf(stderr, "warning: the bare statistics differ from the program's in %d cells\n", n);
    // Nothing changes between rounds, so each side recomputes the same numbers and the cells keep
    // their text.
    samples.push_back(compare(QStringLiteral("statistics: run, numbers unchanged"), rounds, nullptr,
                              [&] {
                                  w->AggiornaStatistiche();
                                  finishRun();
                              },
                              [&] { bare.run(); }));

    // A typed score changes the numbers: each run repaints the cells that changed.
    {
        auto *typed = w->ctl<fw::TextField>(QStringLiteral("RisultatoOttavi"), 15);
        std::vector<double> a, b;
        for (int i = 0; i < rounds; ++i) {
            // The typed score alternates 4, 1, 4, … so each round changes the numbers. The plain
            // window first follows only its hidden pages, leaving the visible cells for both sides
            // to change and repaint inside the timing.
            typed->setText(i % 2 ? QStringLiteral("1") : QStringLiteral("4"));
            followTexts(plain, w, true);
            PaintPending();
            a.push_back(timeOnce([&] {
                w->AggiornaStatistiche();
                finishRun();
                PaintPending();
            }));
            b.push_back(timeOnce([&] {
                bare.run();
                PaintPending();
            }));
        }
        if (const int n = bare.differences(w))
            std::fprintf(stderr, "warning: the bare statistics differ from the program's in %d cells\n", n);
        samples.push_back(sampleOf(QStringLiteral("statistics: run after a typed score, repainted"), a, b));
    }
    // CompletaStatistiche is called directly, so the run finishes without waiting on the event
    // loop.
    samples.push_back(compare(QStringLiteral("statistics: run finished at once, no event loop"), rounds, nullptr,
                              [&] {
                                  w->AggiornaStatistiche();
                                  w->CompletaStatistiche();
                              },
                              nullptr));

    QTemporaryDir exports;
    // The save-name hook points the exports into a temporary directory. After the exports it is
    // replaced by one that returns an empty string.
    fw::hooks().saveFileName = [&exports](QWidget *, const QString &name) { return exports.filePath(name); };
    samples.push_back(compare(QStringLiteral("statistics: text export"), rounds, nullptr, [w] { w->EsportaStatTXT(); }, nullptr));
    samples.push_back(compare(QStringLiteral("statistics: HTML export"), rounds, nullptr, [w] { w->EsportaStatHTML(); }, nullptr));
    fw::hooks().saveFileName = [](QWidget *, const QString &) { return QString(); };

    w->TabPanel1()->setValue(3);
    auto *filter = w->ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
    // Setting the calendar filter to index 0 is the whole timed step, each round.
    samples.push_back(compare(QStringLiteral("calendar: 64 rows generated and sorted"), rounds, nullptr,
                              [filter] { filter->setListIndex(0); }, nullptr));
    w->TabPanel1()->setValue(1);

    auto *last16 = w->ctl<fw::TextField>(QStringLiteral("RisultatoOttavi"), 15);
    // keystroke is incremented before use, so round 1 types "2", round 2 types "0", and so on.
    int keystroke = 0;
    samples.push_back(compare(QStringLiteral("bracket: one keystroke's cascade"), rounds, nullptr,
                              [&] { last16->setText(++keystroke % 2 ? QStringLiteral("2") : QStringLiteral("0")); },
                              nullptr));

    // The database's bytes are read once; if the file cannot be opened, the baseline saves an
    // empty array. The baseline writes to a separate ".baseline" path, so it never touches the
    // database file itself.
    QFile f(App->DatabasePath());
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    const QString plainPath = App->DatabasePath() + QStringLiteral(".baseline");
    samples.push_back(compare(QStringLiteral("save (370 lines)"), rounds, nullptr, [] { App->ComandoSalva(); },
                              [&] { plainSave(plainPath, bytes); }));

    // The group switch: the handler alone, then with the repaint of what it changed.
    w->TabPanel1()->setValue(0);
    plain->showPage(0);
    PaintPending();
    {
        std::vector<double> handler, plainHandler, whole, plainWhole;
        for (int i = 0; i < rounds; ++i) {
            // For i = 0, 1, …, 6, 7 this gives groups 2, 3, …, 8, 1. The handler takes g-1, a
            // 0-based index. The handler and the plain switch are timed apart, and each whole
            // figure adds the PaintPending that follows.
            const int g = (i + 1) % 8 + 1; // never the group in front
            const double h = timeOnce([&] { w->TastoGruppo_MouseDown(g - 1, 1, 1); });
            handler.push_back(h);
            whole.push_back(h + timeOnce(PaintPending));
            const double p = timeOnce([&] { plain->showGroup(g); });
            plainHandler.push_back(p);
            plainWhole.push_back(p + timeOnce(PaintPending));
        }
        samples.push_back(sampleOf(QStringLiteral("group switch: handler alone"), handler, plainHandler));
        samples.push_back(sampleOf(QStringLiteral("group switch: handler and repaint"), whole, plainWhole));
    }
}
