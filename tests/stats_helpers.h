// What the statistics and export tests do as a user: start on a prepared database,
// show a page, choose a match set, wait for the figures, read the table.
#pragma once
#include "app/app.h"
#include "framework/thread.h"
#include "mainwindow/window1.h"
#include "tests/testutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <vector>

namespace stats {

using Lines = std::vector<std::pair<int, QString>>;

inline Window1Class *W() { return Window1(); }

inline fw::PopupMenu *menu() { return W()->ctl<fw::PopupMenu>(QStringLiteral("MenuTipoStat")); }
inline fw::Control *wheel() { return W()->control(QStringLiteral("FrecceRotanti")); }
inline fw::BevelButton *button(const char *name) { return W()->ctl<fw::BevelButton>(QString::fromLatin1(name)); }

// Starts the program on the default database with some lines changed.
inline void startOn(ProgramTest &t, const Lines &lines, const QString &language = QStringLiteral("EN"))
{
    t.makeApp(language);
    App->LeggiDatabase();
    for (const auto &[line, text] : lines)
        App->Riga[line] = text;
    ASSERT_TRUE(App->ScriviDatabase());
    t.startProgram(language);
}

inline void typeInto(fw::TextField *field, const QString &text)
{
    typeInto(field->lineEdit(), text);
}

// Chooses a row of the match-set menu with the keyboard, as a user can.
inline void chooseMatchSet(int row)
{
    fw::PopupMenu *m = menu();
    m->widget()->setFocus();
    if (m->ListIndex() < 0)
        QTest::keyClick(m->widget(), Qt::Key_Down);
    while (m->ListIndex() < row)
        QTest::keyClick(m->widget(), Qt::Key_Down);
    while (m->ListIndex() > row)
        QTest::keyClick(m->widget(), Qt::Key_Up);
}

inline bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Waits for the statistics run to end: the wheel stops and the exports come back.
inline bool waitForFigures()
{
    return waitUntil([] { return !wheel()->Visible(); });
}

// A team's row: name, then points, played, won, drawn, lost, goals for, goals against.
inline QStringList row(int team)
{
    QStringList out{W()->ctl<fw::StaticText>(QStringLiteral("TestoSquadraStat"), team)->Text()};
    for (const char *a : {"TestoPuntiStat", "TestoGiocateStat", "TestoVittorieStat", "TestoPareggiStat",
                          "TestoSconfitteStat", "TestoRetiFatteStat", "TestoRetiSubiteStat"})
        out << W()->ctl<fw::StaticText>(QString::fromLatin1(a), team)->Text();
    return out;
}

inline QStringList figures(int team) { return row(team).mid(1); }

inline QStringList split(const char *figuresText) { return QString::fromLatin1(figuresText).split(u' '); }

} // namespace stats
