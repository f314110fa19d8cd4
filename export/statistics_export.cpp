// Saving the statistics table as a tab-separated text file or as an HTML page.
#include "app/app.h"
#include "export/statistics_text.h"
#include "framework/hooks.h"
#include "framework/textfile.h"
#include "mainwindow/window1.h"

namespace statstext {

// Gives minus one when the window has no such menu. Suffix then gives nothing, and Headers and
// ShownFigures treat it like the knockout set, without points.
int MatchSet(Window1Class *w)
{
    auto *menu = w->ctl<fw::PopupMenu>(QStringLiteral("MenuTipoStat"));
    return menu ? menu->ListIndex() : -1;
}

QString Suffix(int set)
{
    static const char *const it[3] = {"(1° Turno)", "(2° Turno)", "(Globali)"};
    static const char *const en[3] = {"(1° Stage)", "(2° Stage)", "(Global)"};
    // Any set outside 0..2 gives a null text, so the proposed file name has nothing between its
    // blank and the extension.
    if (set < 0 || set > 2)
        return QString();
    return QString::fromUtf8(Italian() ? it[set] : en[set]);
}

QStringList Headers(int set)
{
    QStringList h = Italian() ? QStringList{"Squadra", "Punti gruppo", "Numero Incontri", "Vittorie", "Pareggi",
                                            "Sconfitte", "Reti Segnate", "Reti Subite"}
                              : QStringList{"Team", "Group Points", "Matches", "Wins", "Draws", "Losses",
                                            "Goals For", "Goals Against"};
    // Every set but the group stage drops the "Group Points" column, leaving the team header plus
    // six headers for the six figures ShownFigures keeps.
    if (set != 0)
        h.removeAt(1);
    return h;
}

// Reads each of the 32 team rows from the indexed cells on screen; index i is the same team in
// every column array.
QList<TeamRow> Rows(Window1Class *w, int set)
{
    static const char *const arrays[7] = {"TestoPuntiStat",     "TestoGiocateStat",   "TestoVittorieStat",
                                          "TestoPareggiStat",   "TestoSconfitteStat", "TestoRetiFatteStat",
                                          "TestoRetiSubiteStat"};
    QList<TeamRow> rows;
    for (int i = 0; i < 32; ++i) {
        TeamRow row{fw::TextOf(w->control(QStringLiteral("TestoSquadraStat"), i)), {}};
        for (const char *a : arrays)
            row.figures << fw::TextOf(w->control(QString::fromLatin1(a), i));
        // In the knockout set a team without a counted match shows an empty row.
        if (set == 1 && row.figures.at(1).isEmpty())
            continue;
        rows << row;
    }
    return rows;
}

QStringList ShownFigures(const TeamRow &row, int set)
{
    // Figure 0 is the points, so mid(1) leaves played through goals against.
    return set == 0 ? row.figures : row.figures.mid(1);
}

QStringList Lines(Window1Class *w)
{
    const int set = MatchSet(w);
    // Fields are joined by TAB with no line end; the clipboard copy adds CR, and the file writer
    // adds LF.
    QStringList lines{Headers(set).join(u'\t')};
    for (const TeamRow &row : Rows(w, set))
        lines << (QStringList{row.name} + ShownFigures(row, set)).join(u'\t');
    return lines;
}

} // namespace statstext

namespace {

// Asks where to save, proposing the product name and the match set; empty on Cancel.
QString chooseFile(Window1Class *w, const QString &extension)
{
    // Example: the text export of the global set proposes the app name, a blank, "(Global)" or
    // "(Globali)", then ".txt".
    const QString proposed =
        App->AppName + QLatin1Char(' ') + statstext::Suffix(statstext::MatchSet(w)) + extension;
    return fw::hooks().saveFileName(w, proposed);
}

// Writes the lines, each ended by LF, in one go: a failed write leaves an older file
// of that name whole, and the user is told which file and why.
void save(Window1Class *w, const QString &path, const QStringList &lines)
{
    QString error;
    if (fw::WriteTextLines(path, lines, &error))
        return;
    // The message names the path and the writer's error text, in the language the program is shown
    // in.
    const QString text = Italian()
                             ? QStringLiteral("Non è stato possibile salvare le statistiche:\n%1\n\n%2").arg(path, error)
                             : QStringLiteral("The statistics could not be saved:\n%1\n\n%2").arg(path, error);
    fw::hooks().message(w, fw::MessageKind::Warning, App->AppName, text);
}

// Text that comes from outside the program (team names, the product name), safe in
// a page whatever it holds: markup characters escaped, and everything beyond ASCII
// as a character reference, since the page declares ISO-8859-1.
QString htmlText(const QString &text)
{
    QString out;
    // Escaping runs first, so the "&" of an added reference such as "&#252;" for "ü" is not
    // escaped again to "&amp;".
    for (const char32_t c : text.toHtmlEscaped().toUcs4()) {
        if (c > 0x7f)
            out += QStringLiteral("&#%1;").arg(uint(c));
        else
            out += QChar(char16_t(c));
    }
    return out;
}

// Who made the page; fixed when the program is built.
constexpr const char *kAuthorName = "Quarzola team";
constexpr const char *kAuthorMail = "quarzola@example.com";

QStringList htmlPage(Window1Class *w)
{
    const int set = statstext::MatchSet(w);
    // The title goes into the page as written, not through htmlText, so the degree sign of the
    // suffix becomes an entity here.
    const QString suffix = statstext::Suffix(set).replace(QStringLiteral("°"), QStringLiteral("&deg;"));
    const QString title = QStringLiteral("FIFA WORLD CUP 2010 - ")
                          + (Italian() ? QStringLiteral("STATISTICHE ") : QStringLiteral("STATISTICS "))
                          + suffix;
    // Joining the headers or figures with these separators closes one cell and opens the next, so
    // each item sits in its own centred cell.
    const QString headingSep = QStringLiteral("</SPAN></TD><TD align='center' width='13%'><span class='tableheader'>");
    const QString numberSep = QStringLiteral("</SPAN></TD><TD align='center' width='13%'><span class='number'>");

    QStringList page;
    page << QStringLiteral("<HTML><HEAD>") << QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>")
         << QStringLiteral("<META http-equiv='content-type' content='text/html;charset=ISO-8859-1'>")
         << QStringLiteral(
                "<STYLE type='text/css'><!--.tableheader { color: #fff; font-weight: bold; font-size: 12px; "
                "font-family: Arial, Helvetica, Geneva, Swiss, SunSans-Regular }.team { color: black; font-weight: "
                "bold; font-size: 12px; font-family: Arial, Helvetica, Geneva, Swiss, SunSans-Regular } .number { "
                "color: maroon; font-weight: bold; font-size: 12px; font-family: Arial, Helvetica, Geneva, Swiss, "
                "SunSans-Regular } .title  { color: white; font-weight: bold; font-size: 16px; font-family: Arial, "
                "Helvetica, Geneva, Swiss, SunSans-Regular } .credits { color: white; font-size: 9px; font-family: "
                "Arial, Helvetica, Geneva, Swiss, SunSans-Regular }--></STYLE>")
         << QStringLiteral("</HEAD>\r<BODY><TABLE border='0' cellpadding='1' bgcolor='black' cellspacing='1'><TR><TD>")
         << QStringLiteral("<TABLE border='0' cellpadding='2' bgcolor='#696969' cellspacing='1'>")
         << QStringLiteral("<CAPTION><SPAN class='title'>") + title + QStringLiteral("</SPAN></CAPTION>")
         << QStringLiteral("<TR bgcolor='#4169e1'>")
         << QStringLiteral("<TD><span class='tableheader'>") + statstext::Headers(set).join(headingSep)
                + QStringLiteral("</SPAN></TD>")
         << QStringLiteral("</TR>");
    // Rows alternate their background, starting with the light one.
    bool light = true;
    for (const statstext::TeamRow &row : statstext::Rows(w, set)) {
        page << QStringLiteral("<TR bgcolor='") + (light ? QStringLiteral("#f5f5f5") : QStringLiteral("#dcdcdc"))
                    + QStringLiteral("'>");
        // Only the team name goes through htmlText; the figures are put in as the cells read.
        page << (set == 0 ? QStringLiteral("<TD  nowrap><span class='team'>") : QStringLiteral("<TD nowrap><span class='team'>"))
                    + htmlText(row.name) + numberSep + statstext::ShownFigures(row, set).join(numberSep)
                    + QStringLiteral("</SPAN></TD>");
        page << QStringLiteral("</TR>");
        light = !light;
    }
    page << QStringLiteral("</TABLE>") << QStringLiteral("</TD></TR>") << QStringLiteral("<TR><TD align='right'>")
         << QStringLiteral("<SPAN class='credits'>Generated by ") + htmlText(App->AppName) + QStringLiteral(" v")
                + App->AppVersion + QStringLiteral(" by ") + QString::fromLatin1(kAuthorName) + QStringLiteral(" (")
                + QString::fromLatin1(kAuthorMail) + QStringLiteral(")</SPAN>")
         << QStringLiteral("</TD></TR></TABLE>") << QStringLiteral("</BODY></HTML>");
    return page;
}
} // namespace

void Window1Class::EsportaStatTXT()
{
    // The file is chosen before the table is completed, so Cancel returns before any computation
    // is finished.
    const QString path = chooseFile(this, QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    CompletaStatistiche(); // the file holds one finished table
    save(this, path, statstext::Lines(this));
}

void Window1Class::EsportaStatHTML()
{
    // Follows the same order as the text export, with the page's lines in place of the
    // tab-separated ones.
    const QString path = chooseFile(this, QStringLiteral(".html"));
    if (path.isEmpty())
        return;
    CompletaStatistiche();
    save(this, path, htmlPage(this));
}
