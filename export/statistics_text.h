// The statistics table as text, shared by the text export, the HTML export and the
// clipboard copy of the statistics page: the match set, the column headers by
// language and the rows each match set shows, read from the cells on screen.
#pragma once
#include <QString>
#include <QStringList>

class Window1Class;

namespace statstext {

// One team row as the table shows it: the name, then the seven figures.
struct TeamRow {
    QString name;
    QStringList figures; // points, played, won, drawn, lost, goals for, goals against
};

// The match set chosen in the statistics page's menu (0 groups, 1 knockout, 2 all).
int MatchSet(Window1Class *w);
// "(1° Stage)", "(2° Turno)", "(Global)" ...
QString Suffix(int set);
// The column headers of a match set, the team column first.
QStringList Headers(int set);
// The rows a match set shows, in team-number order: all 32, or for the knockout set
// only the teams with a counted match.
QList<TeamRow> Rows(Window1Class *w, int set);
// The figures of a row that a match set shows (no points but for the group stage).
QStringList ShownFigures(const TeamRow &row, int set);
// The header line and one line per row shown, fields joined by TAB, no line ends.
QStringList Lines(Window1Class *w);

} // namespace statstext
