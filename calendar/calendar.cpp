// The calendar page and the kick-off times shown on every page.
#include "app/app.h"
#include "calendar/finestraimpostafuso.h"
#include "calendar/kickoff.h"
#include "framework/listbox.h"
#include "framework/strings.h"
#include "mainwindow/window1.h"

#include <QPainter>

namespace {

// Looks up the static text control name(index) on the window; unlike textOf it does not fall back
// to a text field.
fw::StaticText *staticText(const Window1Class *w, const char *name, int index)
{
    return w->ctl<fw::StaticText>(QString::fromLatin1(name), index);
}

// A control's text, empty when the control is not there.
QString textOf(const Window1Class *w, const char *name, int index)
{
    // Tries a static text first, then a text field of the same name and index, so callers can read
    // team names and score fields alike.
    if (auto *t = w->ctl<fw::StaticText>(QString::fromLatin1(name), index))
        return t->Text();
    if (auto *f = w->ctl<fw::TextField>(QString::fromLatin1(name), index))
        return f->Text();
    return QString();
}

// The knockout rounds as the calendar lists them.
struct Round {
    // Popup row tag that selects this round alone in GeneraCalendario.
    const char *tag;
    int matches;
    // Team and score arrays hold two slots per match: match k uses indices 2k and 2k+1.
    const char *teams;
    const char *scores;
    // Index into TestoDatatabelloneMemoria of the round's first match date; match k reads
    // firstDate + k, so the second semi-final (k = 1) reads date 13.
    int firstDate;
};
constexpr Round kRounds[] = {
    {"EIGHT", 8, "OttaviSquadra", "RisultatoOttavi", 0},
    {"QUATER", 4, "QuartiSquadra", "RisultatoQuarti", 8},
    {"SEMI", 2, "SemifinaleSquadra", "RisultatoSemiFinali", 12},
    {"THIRD", 1, "TerzoSquadra", "RisultatoTerzo", 14},
    {"FINAL", 1, "FinaleSquadra", "RisultatoFinale", 15},
};

// Fills one calendar row: column 0 is the hidden sort key, 1 the shown date and time, 2 and 5 the
// teams, 3 and 4 the goals, 6 the venue taken from the stored date text.
void addCalendarRow(fw::ListBox *list, const QString &storedDate, const fw::Date &stored, const QString &team1,
                    const QString &goals1, const QString &goals2, const QString &team2)
{
    list->AddRow(QString());
    const int row = list->LastIndex();
    list->setCell(row, 2, team1);
    list->setCell(row, 5, team2);
    list->setCell(row, 3, goals1);
    list->setCell(row, 4, goals2);
    // Both date columns come from the converted kick-off, so sorting and display agree with the
    // chosen time zone offset.
    const fw::Date shown = kickoff::Shown(stored);
    list->setCell(row, 0, shown.SQLDateTime());
    list->setCell(row, 1, kickoff::ShortDateTime(shown));
    list->setCell(row, 6, kickoff::Venue(storedDate));
}
} // namespace

// ------------------------------------------------------------------ month names

int AppClass::NumeroMese(const QString &name) const
{
    // Four sets of twelve names (English short and long, Italian long and short), so index modulo
    // 12 gives the month.
    static const char *const names[48] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
        "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
        "November", "December",
        "Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
        "Novembrer", "Dicembre",
        "Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
    // The first match wins; "Giugno" is index 29, and 29 % 12 + 1 = 6. A duplicate such as "Feb"
    // maps to the same month in either set.
    for (int i = 0; i < 48; ++i)
        if (name == QLatin1String(names[i]))
            return i % 12 + 1;
    // Any name not in the table gives -1.
    return -1;
}

// ------------------------------------------------------------------ handlers

bool Window1Class::installCalendarHandlers(fw::Control *c)
{
    // Attaches this page's handlers by control name; any other name gets nothing and returns
    // false.
    const QString n = c->Name;
    if (n == QLatin1String("StaticText4")) {
        c->events.Open = [this] { StaticText4_Open(); };
    } else if (n == QLatin1String("ListBoxCalendario")) {
        auto *list = static_cast<fw::ListBox *>(c);
        list->CompareRows = [this](int r1, int r2, int col, int &result) {
            return ListBoxCalendario_CompareRows(r1, r2, col, result);
        };
        list->CellTextPaint = [this](QPainter &g, int row, int col, int x, int y) {
            return ListBoxCalendario_CellTextPaint(g, row, col, x, y);
        };
        list->CellClick = [this](int row, int col, int x, int y) { return ListBoxCalendario_CellClick(row, col, x, y); };
        list->CellBackgroundPaint = [this](QPainter &g, int row, int col, int w, int h) {
            return ListBoxCalendario_CellBackgroundPaint(g, row, col, w, h);
        };
        c->events.Open = [this] { ListBoxCalendario_Open(); };
    } else if (n == QLatin1String("PopupMenuFiltroCalendario")) {
        c->events.Open = [this] { PopupMenuFiltroCalendario_Open(); };
        c->events.Change = [this] { PopupMenuFiltroCalendario_Change(); };
    } else {
        return false;
    }
    return true;
}

fw::ListBox *Window1Class::ListBoxCalendario() const
{
    return ctl<fw::ListBox>(QStringLiteral("ListBoxCalendario"));
}

// ------------------------------------------------------------------ kick-off labels

// Rewrites the kick-off labels of the page in front from the stored texts, which it
// never changes: conversions never add up.
void Window1Class::ConvertiOrarioIncontri()
{
    // Group labels are rebuilt only while the groups page is in front, and only when GruppoAttivo
    // is a valid group from 1 to 8.
    if (TabPanel1()->Value() == GroupsPage) {
        const int g = App->GruppoAttivo;
        for (int m = 0; g >= 1 && g <= 8 && m < 6; ++m) {
            const QString s = App->Riga[static_cast<size_t>(dbline::MatchDate(g, m))];
            const fw::Date shown = kickoff::Shown(kickoff::ReadDateLine(s));
            // Match m's kick-off label is every third Testo label: 0, 3, 6 and so on up to 15.
            if (fw::StaticText *label = Testo(3 * m))
                label->setText(shown.LongDate() + QStringLiteral(" - ") + shown.ShortTime() + kickoff::VenueSuffix(s));
        }
    }
    // The sixteen knockout dates serve both the bracket and the calendar page, so either page in
    // front rewrites them.
    const int page = TabPanel1()->Value();
    if (page == BracketPage || page == CalendarPage) {
        for (int j = 0; j < 16; ++j) {
            const QString &s = TestoDatatabelloneMemoria[static_cast<size_t>(j)];
            const fw::Date shown = kickoff::Shown(kickoff::ReadBracketDate(s));
            if (fw::StaticText *label = staticText(this, "TestoDatatabellone", j))
                label->setText(kickoff::ShortDateTime(shown) + kickoff::VenueSuffix(s));
        }
    }
}

// ------------------------------------------------------------------ calendar page

void Window1Class::StaticText4_Open()
{
    if (English())
        staticText(this, "StaticText4", fw::kNoIndex)->setText(QStringLiteral("Show:"));
}

void Window1Class::PopupMenuFiltroCalendario_Open()
{
    auto *popup = ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
    auto add = [popup](const QString &it, const QString &en, const QString &tag) {
        popup->AddRow(Italian() ? it : en);
        popup->setRowTag(popup->ListCount() - 1, tag);
    };
    add(QStringLiteral("Tutti gli Incontri"), QStringLiteral("All Matches"), QStringLiteral("ALL"));
    popup->AddSeparator();
    add(QStringLiteral("Incontri 1° Turno"), QStringLiteral("1° Stage Matches"), QStringLiteral("STAGE-1"));
    for (int g = 1; g <= 8; ++g) {
        // Group letters come from ASCII 64 + g: group 1 gives 'A' and group 8 gives 'H'.
        const QString letter(QChar(64 + g));
        add(QStringLiteral("- Gruppo ") + letter, QStringLiteral("- Group ") + letter,
            QStringLiteral("GROUP-") + QString::number(g));
    }
    popup->AddSeparator();
    add(QStringLiteral("Incontri 2° Turno"), QStringLiteral("2° Stage Matches"), QStringLiteral("STAGE-2"));
    add(QStringLiteral("- Ottavi di finale"), QStringLiteral("- Round of 16"), QStringLiteral("EIGHT"));
    add(QStringLiteral("- Quarti di finale"), QStringLiteral("- Quater-finals"), QStringLiteral("QUATER"));
    add(QStringLiteral("- Semi Finale"), QStringLiteral("- Semi-Finals"), QStringLiteral("SEMI"));
    add(QStringLiteral("- Terzo posto"), QStringLiteral("- Third place"), QStringLiteral("THIRD"));
    add(QStringLiteral("- Finale"), QStringLiteral("- Final"), QStringLiteral("FINAL"));
    popup->AddSeparator();
    for (int g = 1; g <= 8; ++g) {
        // Lists each group's four teams as the two sides of its first two matches, 32 rows in all,
        // each tagged TEAM with the team name as its text.
        for (int line : {dbline::Team1(g, 0), dbline::Team2(g, 0), dbline::Team1(g, 1), dbline::Team2(g, 1)}) {
            const QString team = App->Riga[static_cast<size_t>(line)];
            add(team, team, QStringLiteral("TEAM"));
        }
    }
}

void Window1Class::PopupMenuFiltroCalendario_Change()
{
    auto *popup = ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
    // For TEAM rows the row text is the team name the filter matches. The list is re-sorted
    // because rows come in generation order.
    GeneraCalendario(popup->Text(), popup->RowTag(popup->ListIndex()));
    if (fw::ListBox *list = ListBoxCalendario())
        list->Sort();
}

// Fills the calendar with the matches the filter lets through, in generation order:
// the group matches from the database, then the knockout matches as the bracket shows them.
void Window1Class::GeneraCalendario(const QString &filterText, const QString &tag)
{
    fw::ListBox *list = ListBoxCalendario();
    if (!list)
        return;
    list->DeleteAllRows();
    // A match is shown when any filter condition holds; the conditions are OR-ed, never narrowed.
    const bool all = tag == QLatin1String("ALL");
    const bool team = tag == QLatin1String("TEAM");
    for (int g = 1; g <= 8; ++g) {
        for (int m = 0; m < 6; ++m) {
            const QString date = App->Riga[static_cast<size_t>(dbline::MatchDate(g, m))];
            const QString team1 = App->Riga[static_cast<size_t>(dbline::Team1(g, m))];
            const QString team2 = App->Riga[static_cast<size_t>(dbline::Team2(g, m))];
            bool shown = all || tag == QLatin1String("STAGE-1");
            if (team && (filterText == team1 || filterText == team2))
                shown = true;
            // Group tags end in the group digit: "GROUP-3" gives Val("3") = 3, so only group 3's
            // six matches pass.
            if (tag.left(5) == QLatin1String("GROUP") && fw::Val(tag.right(1)) == g)
                shown = true;
            if (shown)
                addCalendarRow(list, date, kickoff::ReadDateLine(date), team1,
                               App->Riga[static_cast<size_t>(dbline::Goals1(g, m))], App->Riga[static_cast<size_t>(dbline::Goals2(g, m))],
                               team2);
        }
    }
    for (const Round &round : kRounds) {
        for (int k = 0; k < round.matches; ++k) {
            // Knockout teams and scores are read from the bracket page's controls, so rows show
            // whatever the bracket holds, empty text if a control is missing.
            const QString team1 = textOf(this, round.teams, 2 * k);
            const QString team2 = textOf(this, round.teams, 2 * k + 1);
            const bool shown = all || tag == QLatin1String("STAGE-2") || tag == QLatin1String(round.tag)
                               || (team && (filterText == team1 || filterText == team2));
            if (!shown)
                continue;
            const QString &date = TestoDatatabelloneMemoria[static_cast<size_t>(round.firstDate + k)];
            addCalendarRow(list, date, kickoff::ReadBracketDate(date), team1, textOf(this, round.scores, 2 * k),
                           textOf(this, round.scores, 2 * k + 1), team2);
        }
    }
}

void Window1Class::ListBoxCalendario_Open()
{
    fw::ListBox *list = ListBoxCalendario();
    const int alignments[7] = {fw::ListBox::AlignCenter, fw::ListBox::AlignCenter, fw::ListBox::AlignRight,
                               fw::ListBox::AlignCenter, fw::ListBox::AlignCenter, fw::ListBox::AlignLeft,
                               fw::ListBox::AlignLeft};
    for (int c = 0; c < 7; ++c)
        list->setColumnAlignment(c, alignments[c]);
    // Team 1's name ends before its flag; team 2's begins after its flag.
    list->setColumnAlignmentOffset(2, -28);
    list->setColumnAlignmentOffset(5, 30);
    list->setDefaultRowHeight(23);
    list->setTextSize(11);
    if (English()) {
        list->setHeading(1, QStringLiteral("Date - Time"));
        list->setHeading(2, QStringLiteral("Team"));
        list->setHeading(5, QStringLiteral("Team"));
        list->setHeading(6, QStringLiteral("Location"));
    }
    // Sorting on the visible date column is routed through CompareRows, which compares the hidden
    // column 0 instead.
    list->setColumnSortDirection(1, 1);
    list->setSortedColumn(1);
    list->Sort();
}

// The date column sorts by the hidden key, whose text order is time order.
bool Window1Class::ListBoxCalendario_CompareRows(int row1, int row2, int column, int &result)
{
    // Other columns are left to the list's own comparison by returning false.
    if (column != 1)
        return false;
    fw::ListBox *list = ListBoxCalendario();
    // Equal keys still give -1, so result is never 0.
    result = list->Cell(row1, 0) > list->Cell(row2, 0) ? 1 : -1;
    return true;
}

bool Window1Class::ListBoxCalendario_CellTextPaint(QPainter &g, int, int column, int, int)
{
    QFont f = g.font();
    // Team and goal columns, 2 to 5, are bold, and the two goal columns are also 2 pixels larger.
    if (column >= 2 && column <= 5)
        f.setBold(true);
    if (column == 3 || column == 4)
        f.setPixelSize(f.pixelSize() + 2);
    g.setFont(f);
    // Only the font is changed here; the handler returns false.
    return false;
}

bool Window1Class::ListBoxCalendario_CellClick(int, int, int, int)
{
    // Every click is reported as handled, without any action.
    return true;
}

bool Window1Class::ListBoxCalendario_CellBackgroundPaint(QPainter &g, int row, int column, int width, int height)
{
    // Alternate rows are striped: even rows white, odd rows light blue, so row 0 is white and row
    // 1 blue.
    g.fillRect(0, 0, width, height, row % 2 == 0 ? QColor(255, 255, 255) : QColor(232, 235, 255));
    g.setPen(QColor(220, 220, 220));
    g.drawLine(width - 1, 0, width - 1, height - 1);
    g.setPen(QColor(200, 200, 200));
    g.drawLine(0, height - 1, width, height - 1);
    fw::ListBox *list = ListBoxCalendario();
    // Background painting can reach rows past the last one; flags are drawn only for rows that
    // exist.
    if (row <= list->ListCount() - 1) {
        if (column == 2)
            if (fw::Picture flag = App->AssegnaBandiera(list->Cell(row, 2)))
                g.drawPixmap(width - 27, 3, *flag);
        if (column == 5)
            if (fw::Picture flag = App->AssegnaBandiera(list->Cell(row, 5)))
                g.drawPixmap(1, 3, *flag);
    }
    return true;
}

// Builds tab-separated text with CR line ends, one header and one line per calendar row, e.g.
// "date<TAB>Italy - Spain<TAB> 1 - 0<TAB>venue".
QString Window1Class::TestoCalendarioPerAppunti() const
{
    const QString tab(QChar(9)), cr(QChar(13)), dash(QStringLiteral(" - "));
    QString text;
    // The header depends on the language; if neither Italian() nor English() holds, the text
    // starts with no header.
    if (Italian())
        text = QStringLiteral("Data - Ora") + tab + QStringLiteral("Incontri") + tab + QStringLiteral("Risultati") + tab
               + QStringLiteral("Località") + cr;
    if (English())
        text = QStringLiteral("Date - Time") + tab + QStringLiteral("Matches") + tab + QStringLiteral("Results") + tab
               + QStringLiteral("Location") + cr;
    const fw::ListBox *list = ListBoxCalendario();
    // Rows are copied in the list's current order, using the shown date column, not the sort key.
    for (int r = 0; list && r <= list->ListCount() - 1; ++r)
        text += list->Cell(r, 1) + tab + list->Cell(r, 2) + dash + list->Cell(r, 5) + tab + QStringLiteral(" ")
                + list->Cell(r, 3) + dash + list->Cell(r, 4) + tab + list->Cell(r, 6) + cr;
    return text;
}

// ------------------------------------------------------------------ time-zone window

void Window1Class::tastoImpostaFuso_Action(int)
{
    // The button and the application's time-zone action both open the same FinestraImpostaFuso
    // window.
    FinestraImpostaFuso()->Show();
}

bool AppClass::_SetTimezone_Action()
{
    FinestraImpostaFuso()->Show();
    // The action returns false after showing the window.
    return false;
}
