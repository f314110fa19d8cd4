#include "bench/measures.h"
#include "app/app.h"
#include "bench/baseline.h"
#include "mainwindow/window1.h"
#include "framework/controls.h"

#include <QStringList>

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
