#include "bench/measures.h"
#include "app/app.h"
#include "bench/baseline.h"
#include "mainwindow/window1.h"
#include "framework/controls.h"

#include <QStringList>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <tuple>
#include "framework/hooks.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A plain atomic save: write a temporary file, flush it to disk, rename it over.
void plainSave(const QString &path, const QByteArray &bytes)
{
    const QByteArray tmp = (path + QStringLiteral(".plain")).toLocal8Bit();
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    ssize_t done = 0;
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

// The 2010 placings and knockout scores, by database line.
const std::vector<std::pair<int, const char *>> &worldCup2010()
{
    static const std::vector<std::pair<int, const char *>> lines = {
        {254, "Uruguay"}, {255, "Mexico"}, {259, "Argentina"}, {260, "Korea Republic"}, {264, "USA"},
        {265, "England"}, {269, "Germany"}, {270, "Ghana"}, {274, "Netherlands"}, {275, "Japan"},
        {279, "Paraguay"}, {280, "Slovakia"}, {284, "Brazil"}, {285, "Portugal"}, {289, "Spain"}, {290, "Chile"}};
    return lines;
}

// The score fields in the order a user fills them, with the 2010 scores.
const std::vector<std::pair<QString, int>> &scoreFields()
{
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

const QStringList scores2010 = QStringLiteral("2 1 1 2 2 1 3 0 3 1 4 1 5 3 1 0 4 2 2 1 0 4 0 1 2 3 0 1 2 3 0 1")
                                   .split(u' ');

void clearBracket(Window1Class *w)
{
    App->SospendiSensibilitaTabellone = true;
    for (const auto &[name, i] : scoreFields())
        w->ctl<fw::TextField>(name, i)->setText(QString());
    App->SospendiSensibilitaTabellone = false;
}
} // namespace

// The statistics of all matches counted straight from the lines and the bracket's
// fields into the table's labels: what a run does, without its thread.
void bareStatistics(Window1Class *w)
{
    std::array<std::array<int, 7>, 32> t{};
    QHash<QString, int> number;
    for (int i = 0; i < 32; ++i)
        number.insert(w->ctl<fw::StaticText>(QStringLiteral("TestoSquadraStat"), i)->Text(), i);
    const auto count = [&](const QString &a, const QString &b, const QString &sa, const QString &sb) {
        const int ka = number.value(a, 32), kb = number.value(b, 32);
        if (a.isEmpty() || b.isEmpty() || ka == 32 || kb == 32 || sa.isEmpty() || sb.isEmpty())
            return;
        const int ga = int(std::trunc(std::fabs(sa.toDouble()))), gb = int(std::trunc(std::fabs(sb.toDouble())));
        ++t[ka][1], ++t[kb][1];
        t[ka][5] += ga, t[kb][5] += gb, t[ka][6] += gb, t[kb][6] += ga;
        if (ga == gb)
            ++t[ka][3], ++t[kb][3];
        else if (ga > gb)
            ++t[ka][2], ++t[kb][4];
        else
            ++t[ka][4], ++t[kb][2];
    };
    for (int g = 1; g <= 8; ++g)
        for (int m = 0; m < 6; ++m) {
            const int first = 31 * g - 26 + 5 * m;
            count(App->Riga[first + 1], App->Riga[first + 2], App->Riga[first + 3], App->Riga[first + 4]);
        }
    for (const auto &[teams, scores, matches] : {std::tuple<const char *, const char *, int>{"OttaviSquadra", "RisultatoOttavi", 8},
                                                 {"QuartiSquadra", "RisultatoQuarti", 4},
                                                 {"SemifinaleSquadra", "RisultatoSemiFinali", 2},
                                                 {"TerzoSquadra", "RisultatoTerzo", 1},
                                                 {"FinaleSquadra", "RisultatoFinale", 1}})
        for (int j = 0; j < matches; ++j) {
            const auto text = [w](const char *name, int i) {
                fw::Control *c = w->control(QString::fromLatin1(name), i);
                if (auto *f = dynamic_cast<fw::TextField *>(c))
                    return f->Text();
                return static_cast<fw::StaticText *>(c)->Text();
            };
            count(text(teams, 2 * j), text(teams, 2 * j + 1), text(scores, 2 * j), text(scores, 2 * j + 1));
        }
    static const char *const columns[7] = {"TestoPuntiStat", "TestoGiocateStat", "TestoVittorieStat", "TestoPareggiStat",
                                           "TestoSconfitteStat", "TestoRetiFatteStat", "TestoRetiSubiteStat"};
    for (int i = 0; i < 32; ++i)
        for (int c = 0; c < 7; ++c)
            w->ctl<fw::StaticText>(QString::fromLatin1(columns[c]), i)->label()->setText(c ? QString::number(t[i][c]) : QString());
}

void AddProgramMeasures(std::vector<Row> &rows, int rounds, PlainWindow *plain)
{
    Window1Class *w = Window1();

    // The bracket, seeded from the 2010 placings.
    for (const auto &[line, team] : worldCup2010())
        App->Riga[line] = QString::fromUtf8(team);
    App->AlberoTabelloneDaAggiornare = true;
    w->AggiornaTabellone();
    rows.push_back(compare(QStringLiteral("bracket: all 32 scores typed, whole cascade"), rounds,
                           [w] { clearBracket(w); },
                           [w] {
                               int k = 0;
                               for (const auto &[name, i] : scoreFields())
                                   w->ctl<fw::TextField>(name, i)->setText(scores2010[k++]);
                           },
                           nullptr));
    // The statistics page, first visited, then one run over all matches.
    w->TabPanel1()->setValue(2);
    auto *sets = w->ctl<fw::PopupMenu>(QStringLiteral("MenuTipoStat"));
    auto *exportButton = w->ctl<fw::BevelButton>(QStringLiteral("TastoEsportaTXT"));
    const auto finishRun = [exportButton] {
        while (!exportButton->Enabled())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    sets->setListIndex(2);
    finishRun();
    rows.push_back(compare(QStringLiteral("statistics: one run over all matches, with yields"), rounds, nullptr,
                           [&] {
                               w->AggiornaStatistiche();
                               finishRun();
                           },
                           [w] { bareStatistics(w); }));
    rows.push_back(compare(QStringLiteral("statistics: run finished at once (no event loop)"), rounds, nullptr,
                           [&] {
                               w->AggiornaStatistiche();
                               w->CompletaStatistiche();
                           },
                           nullptr));

    QTemporaryDir exports;
    fw::hooks().saveFileName = [&exports](QWidget *, const QString &name) { return exports.filePath(name); };
    rows.push_back(compare(QStringLiteral("statistics: text export"), rounds, nullptr, [w] { w->EsportaStatTXT(); }, nullptr));
    rows.push_back(compare(QStringLiteral("statistics: HTML export"), rounds, nullptr, [w] { w->EsportaStatHTML(); }, nullptr));
    fw::hooks().saveFileName = [](QWidget *, const QString &) { return QString(); };

    w->TabPanel1()->setValue(3);
    auto *filter = w->ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
    rows.push_back(compare(QStringLiteral("calendar: 64 rows generated and sorted"), rounds, nullptr,
                           [filter] { filter->setListIndex(0); }, nullptr));
    w->TabPanel1()->setValue(1);

    auto *last16 = w->ctl<fw::TextField>(QStringLiteral("RisultatoOttavi"), 15);
    int keystroke = 0;
    rows.push_back(compare(QStringLiteral("bracket: one keystroke's cascade"), rounds, nullptr,
                           [&] { last16->setText(++keystroke % 2 ? QStringLiteral("2") : QStringLiteral("0")); },
                           nullptr));

    QFile f(App->DatabasePath());
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    const QString plainPath = App->DatabasePath() + QStringLiteral(".baseline");
    rows.push_back(compare(QStringLiteral("save (370 lines)"), rounds, nullptr, [] { App->ComandoSalva(); },
                           [&] { plainSave(plainPath, bytes); }));

    int g = 0;
    w->TabPanel1()->setValue(0);
    rows.push_back(compare(QStringLiteral("group switch: handler and repaint"), rounds, [&] { g = g % 8 + 1; },
                           [&] {
                               w->TastoGruppo_MouseDown(g - 1, 1, 1);
                               w->repaint();
                           },
                           [&] {
                               if (plain)
                                   plain->showGroup(g);
                           }));
}
