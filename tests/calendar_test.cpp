/*
 * Tests fw::Date arithmetic and formatting, month-name lookup, and how the saved time-zone
 * difference moves the kick-off labels on the groups and bracket pages and the rows of the
 * calendar list. The helpers at the top reach main-window controls by name and index, step the
 * filter popup with the keyboard, and read list cells. Program-level cases run on ProgramTest.
 * startWithHours writes the difference into the settings line of the default database before
 * starting, so a case must call it before touching the window. Several cases click a tab first
 * because labels are converted and the list is filled only when a page is shown.
 */
#include "app/app.h"
#include "calendar/finestraimpostafuso.h"
#include "calendar/timezonereply.h"
#include "framework/date.h"
#include "framework/listbox.h"
#include "framework/progressbar.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "tests/testutil.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <cmath>

namespace {
// Each accessor looks its control up again on every call and keeps no pointer, so it still works
// after startWithHours restarts the program inside one test.
Window1Class *W() { return Window1(); }
fw::ListBox *List() { return W()->ListBoxCalendario(); }
fw::PopupMenu *Filter() { return W()->ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario")); }
// In these cases index 0 is typed on the groups page and index 1 on the bracket page, and typing
// into one updates the other.
fw::TextField *DiffField(int i) { return W()->ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), i); }
fw::StaticText *BracketDate(int j) { return W()->ctl<fw::StaticText>(QStringLiteral("TestoDatatabellone"), j); }

// Picks a filter row with the keyboard, as a user can.
void chooseFilter(int row)
{
    fw::PopupMenu *m = Filter();
    // Focus is needed so the key clicks reach the popup; each arrow step changes the selection the
    // same way a user would, so the list is regenerated by the normal path.
    m->widget()->setFocus();
    while (m->ListIndex() < row)
        QTest::keyClick(m->widget(), Qt::Key_Down);
    while (m->ListIndex() > row)
        QTest::keyClick(m->widget(), Qt::Key_Up);
}

QStringList rowCells(int row)
{
    QStringList cells;
    // Seven columns: 0 is a sortable SQL-style key, 1 the shown date and time, 2 and 5 the teams,
    // 6 the venue; 3 and 4 are empty in the rows checked here.
    for (int c = 0; c < 7; ++c)
        cells << List()->Cell(row, c);
    return cells;
}

QStringList column(int c)
{
    QStringList out;
    for (int r = 0; r < List()->ListCount(); ++r)
        out << List()->Cell(r, c);
    return out;
}

// Starts the program on the default database with a time-zone difference in its settings line.
void startWithHours(ProgramTest &t, const char *hours, const QString &language = QStringLiteral("EN"))
{
    t.makeApp(language);
    App->LeggiDatabase();
    // Fields are separated by "<->" and the difference, in hours, is the second one; a decimal
    // such as "5.5" means five and a half hours. It is written before startProgram so that it is
    // read at start-up.
    App->Riga[3] = QStringLiteral("1<->") + QString::fromLatin1(hours) + QStringLiteral("<-><-><->");
    ASSERT_TRUE(App->ScriviDatabase());
    t.startProgram(language);
}
} // namespace

// ------------------------------------------------------------------ dates and month names

TEST(Dates, PartsOutOfRangeCarryIntoTheNextLargerPart)
{
    // FromParts normalizes out-of-range parts: month 13 of 2010 becomes January 2011, month 0
    // becomes December 2009, hour 25 of 11 June becomes 01:00 on 12 June, and 29 February 2012 is
    // kept because 2012 is a leap year.
    struct Case {
        double y, mo, d, h, mi;
        const char *sql;
    } cases[] = {
        {2010, 6, 31, 0, 0, "2010-07-01 00:00:00"},   // 31 June is 1 July
        {2010, 4, 31, 10, 47, "2010-05-01 10:47:00"},
        {2010, 13, 1, 0, 0, "2011-01-01 00:00:00"},
        {2010, 0, 1, 0, 0, "2009-12-01 00:00:00"},
        {2010, -1, 1, 0, 0, "2009-11-01 00:00:00"},
        {2010, 6, 11, 25, 0, "2010-06-12 01:00:00"},
        {2012, 2, 29, 12, 30, "2012-02-29 12:30:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fw::Date::FromParts(c.y, c.mo, c.d, c.h, c.mi, 0).SQLDateTime(), QString::fromLatin1(c.sql)) << c.sql;
}

TEST(Dates, ShiftIsPlainSecondsAndTextsFollowTheLocale)
{
    // The expected texts assume the test locale gives English day names and day/month/year order.
    const fw::Date kickOff = fw::Date::FromParts(2010, 6, 11, 16, 0, 0);
    EXPECT_EQ(kickOff.LongDate(), QStringLiteral("Friday, 11 June 2010"));
    EXPECT_EQ(kickOff.ShortDate(), QStringLiteral("11/06/2010"));
    EXPECT_EQ(kickOff.ShortTime(), QStringLiteral("16:00"));
    // Shifted takes seconds: 16:00 on 11 June plus 9 × 3600 lands at 01:00 on 12 June, and minus
    // 18 hours lands on Thursday.
    EXPECT_EQ(kickOff.Shifted(9 * 3600).SQLDateTime(), QStringLiteral("2010-06-12 01:00:00"));
    EXPECT_EQ(kickOff.Shifted(-18 * 3600).LongDate(), QStringLiteral("Thursday, 10 June 2010"));
    EXPECT_EQ(kickOff.Shifted(1800).ShortTime(), QStringLiteral("16:30"));
    // Months around a daylight-saving change in many zones: nothing moves here.
    EXPECT_EQ(fw::Date::FromParts(2010, 3, 28, 2, 30, 0).Shifted(3600).SQLDateTime(), QStringLiteral("2010-03-28 03:30:00"));
    // A shift too large to show leaves the showable range, and an infinite shift collapses to the
    // same day as zero total seconds.
    EXPECT_FALSE(kickOff.Shifted(1e300).InShowableRange());
    EXPECT_EQ(kickOff.Shifted(INFINITY).Shifted(0).LongDate(), fw::Date::FromTotalSeconds(0).LongDate());
}

TEST(Dates, MonthNamesInBothLanguagesLongAndShort)
{
    AppClass app;
    // Lookup accepts English and Italian names, full or three-letter, and is case-sensitive
    // ("june" fails); an empty or unknown name gives -1.
    const std::pair<const char *, int> cases[] = {
        {"June", 6}, {"Jun", 6}, {"Giugno", 6}, {"Giu", 6}, {"January", 1}, {"Dic", 12}, {"Mag", 5}, {"May", 5},
        {"Novembrer", 11}, {"Nov", 11}, {"Novembre", -1}, {"", -1}, {"june", -1}, {"Juni", -1}};
    for (const auto &[name, month] : cases)
        EXPECT_EQ(app.NumeroMese(QString::fromLatin1(name)), month) << name;
}

// ------------------------------------------------------------------ kick-off labels

using KickOffLabels = ProgramTest;

TEST_F(KickOffLabels, GroupLabelsFollowTheDifference)
{
    // Each case restarts the program with a new difference and checks the first and last group
    // labels. With "-18", 16:00 on Friday becomes 22:00 on Thursday; with "5.5" it becomes 21:30.
    struct Case {
        const char *hours;
        const char *first;
        const char *last;
    } cases[] = {
        {"0", "Friday, 11 June 2010 - 16:00 - Johannesburg", "Tuesday, 22 June 2010 - 16:00 - Mangaung"},
        {"2", "Friday, 11 June 2010 - 18:00 - Johannesburg", "Tuesday, 22 June 2010 - 18:00 - Mangaung"},
        {"-18", "Thursday, 10 June 2010 - 22:00 - Johannesburg", "Monday, 21 June 2010 - 22:00 - Mangaung"},
        {"5.5", "Friday, 11 June 2010 - 21:30 - Johannesburg", "Tuesday, 22 June 2010 - 21:30 - Mangaung"},
    };
    for (const Case &c : cases) {
        startWithHours(*this, c.hours);
        EXPECT_EQ(W()->Testo(0)->Text(), QString::fromUtf8(c.first)) << c.hours;
        EXPECT_EQ(W()->Testo(15)->Text(), QString::fromUtf8(c.last)) << c.hours;
        // Odd-numbered Testo here holds a team name, which the conversion leaves alone.
        EXPECT_EQ(W()->Testo(1)->Text(), QStringLiteral("South Africa")) << "names are not touched";
    }
    startWithHours(*this, "2");
    EXPECT_EQ(W()->Testo(12)->Text(), QStringLiteral("Tuesday, 22 June 2010 - 18:00 - Rustemburg"));
}

TEST_F(KickOffLabels, TypingIntoTheFieldConvertsAtOnceAndKeepsBothFieldsEqual)
{
    startProgram();
    EXPECT_FALSE(App->DatiModificati);
    // A lone "-" parses as zero but still counts as an edit; adding "6" gives -6 hours, -21600
    // seconds, which moves 16:00 to 10:00.
    typeInto(DiffField(0)->widget(), QStringLiteral("-"));
    EXPECT_EQ(App->TimeZoneSecondsDiff, 0);
    EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Friday, 11 June 2010 - 16:00 - Johannesburg"));
    EXPECT_TRUE(App->DatiModificati);
    QTest::keyClicks(DiffField(0)->widget(), QStringLiteral("6"));
    EXPECT_EQ(App->TimeZoneSecondsDiff, -21600);
    EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Friday, 11 June 2010 - 10:00 - Johannesburg"));
    EXPECT_EQ(DiffField(1)->Text(), QStringLiteral("-6"));
    // The settings line still matches the file, so typing only changes the in-memory seconds and
    // labels.
    EXPECT_EQ(App->Riga[3], fileLines().value(2)) << "the settings line waits for a save or a group switch";
}

TEST_F(KickOffLabels, ADifferenceBeyondTheCalendarCountsAsNoneForWhatIsShown)
{
    startProgram();
    // Each of these values pushes the kick-off out of the showable range, so labels fall back to
    // the unshifted time while the field keeps the typed text.
    for (const char *text : {"1e308", "1e20", "-9e10"}) {
        typeInto(DiffField(0)->widget(), QString::fromLatin1(text));
        EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Friday, 11 June 2010 - 16:00 - Johannesburg")) << text;
        EXPECT_EQ(DiffField(0)->Text(), QString::fromLatin1(text)) << "the field keeps its text";
    }
}

TEST_F(KickOffLabels, BuildingTheWindowShowsTheSavedDifferenceWithoutMarkingAnything)
{
    // Filling the fields from the saved "2" (7200 seconds) while building the window must not set
    // DatiModificati; otherwise a fresh start would count as unsaved.
    startWithHours(*this, "2");
    EXPECT_EQ(DiffField(0)->Text(), QStringLiteral("2"));
    EXPECT_EQ(DiffField(1)->Text(), QStringLiteral("2"));
    EXPECT_EQ(App->TimeZoneSecondsDiff, 7200);
    EXPECT_FALSE(App->DatiModificati);
}

TEST_F(KickOffLabels, AGroupSwitchConvertsTheNewGroup)
{
    startWithHours(*this, "1");
    // The point lies inside the second group button; with a difference of 1, the new group's 17:00
    // and 14:30 labels come from saved 16:00 and 13:30.
    QTest::mouseClick(W()->TastoGruppo(1)->widget(), Qt::LeftButton, {}, QPoint(24, 16));
    EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Saturday, 12 June 2010 - 17:00 - Johannesburg"));
    EXPECT_EQ(W()->Testo(3)->Text(), QStringLiteral("Saturday, 12 June 2010 - 14:30 - Port Elizabeth"));
}

TEST_F(KickOffLabels, BracketLabelsOnTheBracketAndCalendarPagesOnly)
{
    startProgram();
    // Until the bracket page is shown its labels keep their stored form; after tab 1 they become
    // the short "dd/MM/yy - HH:mm - venue" form.
    EXPECT_EQ(BracketDate(0)->Text(), QStringLiteral("26/6/2010 - Ore 16,00 - Port Elizabeth")) << "not yet shown";
    clickTab(2);
    EXPECT_EQ(BracketDate(0)->Text(), QStringLiteral("26/6/2010 - Ore 16,00 - Port Elizabeth")) << "statistics convert nothing";
    clickTab(1);
    EXPECT_EQ(BracketDate(0)->Text(), QStringLiteral("26/06/10 - 16:00 - Port Elizabeth"));
    EXPECT_EQ(BracketDate(15)->Text(), QStringLiteral("11/07/10 - 20:30 - Johannesburg"));
    // -17 hours moves 26/06 16:00 back to 25/06 23:00 at once on the visible bracket page; the
    // hidden groups page converts only when tab 0 is shown.
    typeInto(DiffField(1)->widget(), QStringLiteral("-17"));
    EXPECT_EQ(BracketDate(0)->Text(), QStringLiteral("25/06/10 - 23:00 - Port Elizabeth"));
    EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Friday, 11 June 2010 - 16:00 - Johannesburg"))
        << "the groups page follows when it is shown";
    clickTab(0);
    EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Thursday, 10 June 2010 - 23:00 - Johannesburg"));
}

// ------------------------------------------------------------------ calendar

using Calendar = ProgramTest;

TEST_F(Calendar, AllMatchesByKickOffAfterTheScheduleTabIsShown)
{
    startProgram();
    clickTab(3);
    // 64 rows, one per match; column 0 is in SQL form, so a string sort is also a time sort.
    ASSERT_EQ(List()->ListCount(), 64);
    EXPECT_EQ(rowCells(0), (QStringList{"2010-06-11 16:00:00", "11/06/10 - 16:00", "South Africa", "", "", "Mexico",
                                        "Johannesburg"}));
    const QStringList keys = column(0);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // The last row is the final, whose teams are still unknown, so the team cells are empty.
    EXPECT_EQ(rowCells(63), (QStringList{"2010-07-11 20:30:00", "11/07/10 - 20:30", "", "", "", "", "Johannesburg"}));
    EXPECT_EQ(List()->Heading(1), QStringLiteral("Date - Time"));
    EXPECT_EQ(List()->Heading(6), QStringLiteral("Location"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText4"))->Text(), QStringLiteral("Show:"));
}

TEST_F(Calendar, TheDifferenceMovesTheCalendarToo)
{
    startWithHours(*this, "-5.5");
    clickTab(3);
    // -5.5 hours moves 16:00 to 10:30 in both the shown text and the key, so sorting follows the
    // shown time.
    EXPECT_EQ(List()->Cell(0, 1), QStringLiteral("11/06/10 - 10:30"));
    EXPECT_EQ(List()->Cell(0, 0), QStringLiteral("2010-06-11 10:30:00"));
}

TEST_F(Calendar, EachFilterRowListsItsMatches)
{
    startProgram();
    clickTab(3);
    ASSERT_EQ(Filter()->ListCount(), 51);
    // Pairs are filter row and expected match count: 48 group matches, 6 per group, 16 in the
    // second stage down to 1 final, 3 for one team, and row 0 back to all 64.
    const std::pair<int, int> cases[] = {{2, 48}, {3, 6}, {7, 6}, {10, 6}, {12, 16}, {13, 8}, {14, 4},
                                         {15, 2}, {16, 1}, {17, 1}, {20, 3}, {0, 64}};
    for (const auto &[row, count] : cases) {
        chooseFilter(row);
        EXPECT_EQ(List()->ListCount(), count) << Filter()->List(row).toStdString();
    }
    chooseFilter(20);
    EXPECT_EQ(Filter()->Text(), QStringLiteral("Mexico"));
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(List()->Cell(r, 2) == QLatin1String("Mexico") || List()->Cell(r, 5) == QLatin1String("Mexico"));
    // A team name with a tag the generator does not know leaves the list empty.
    W()->GeneraCalendario(QStringLiteral("Mexico"), QStringLiteral("NONE"));
    EXPECT_EQ(List()->ListCount(), 0) << "an unknown tag lists nothing";
}

TEST_F(Calendar, FilterRowsAndTags)
{
    startProgram();
    fw::PopupMenu *f = Filter();
    // Blank rows separate the sections; team rows follow the stage rows.
    const QStringList expected = {"All Matches", "", "1° Stage Matches", "- Group A", "- Group B", "- Group C",
                                  "- Group D", "- Group E", "- Group F", "- Group G", "- Group H", "",
                                  "2° Stage Matches", "- Round of 16", "- Quater-finals", "- Semi-Finals",
                                  "- Third place", "- Final", "", "South Africa", "Mexico", "Uruguay", "France",
                                  "Argentina", "Nigeria", "Korea Republic", "Greece"};
    for (int r = 0; r < expected.size(); ++r)
        EXPECT_EQ(f->List(r), expected.at(r)) << r;
    // Each row carries a tag telling GeneraCalendario what to list: ALL, GROUP-n with the group
    // number, stage tags, and TEAM for every team row.
    EXPECT_EQ(f->RowTag(0), QStringLiteral("ALL"));
    EXPECT_EQ(f->RowTag(5), QStringLiteral("GROUP-3"));
    EXPECT_EQ(f->RowTag(14), QStringLiteral("QUATER"));
    EXPECT_EQ(f->RowTag(50), QStringLiteral("TEAM"));
    EXPECT_EQ(f->ListIndex(), 0);
}

TEST_F(Calendar, MatchesKickingOffTogetherKeepTheirOrder)
{
    startProgram();
    clickTab(3);
    chooseFilter(3);
    ASSERT_EQ(List()->ListCount(), 6);
    // Rows 4 and 5 of group A share a kick-off, so only a stable sort keeps this pair in the
    // generated order.
    EXPECT_EQ(List()->Cell(4, 6), QStringLiteral("Rustemburg"));
    EXPECT_EQ(List()->Cell(5, 6), QStringLiteral("Mangaung"));
    // Sorting again, by the user's heading click too, keeps the pair as generated.
    const QRect heading = List()->headingRect(1);
    // The heading is drawn inside the viewport, so the click goes to the viewport at the heading's
    // centre. One click on column 1 sorts it descending, and the tied pair moves to the top still
    // in the generated order.
    QTest::mouseClick(List()->widget()->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport")), Qt::LeftButton,
                      {}, heading.center());
    EXPECT_EQ(List()->ColumnSortDirection(1), -1);
    EXPECT_EQ(List()->Cell(0, 6), QStringLiteral("Rustemburg"));
    EXPECT_EQ(List()->Cell(1, 6), QStringLiteral("Mangaung"));
    EXPECT_EQ(List()->ListCount(), 6);
}

TEST_F(Calendar, ATeamHeadingClickSortsByNameAndSurvivesAFilterChange)
{
    startProgram();
    clickTab(3);
    QWidget *viewport = List()->widget()->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
    // Sorting on the team column is case-insensitive ("Algeria" before "South Africa"), and the
    // sorted column is kept when a new filter regenerates the list.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, List()->headingRect(2).center());
    QStringList names = column(2);
    EXPECT_EQ(List()->SortedColumn(), 2);
    EXPECT_LT(names.indexOf(QStringLiteral("Algeria")), names.indexOf(QStringLiteral("South Africa")));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    chooseFilter(2);
    names = column(2);
    EXPECT_EQ(names.size(), 48);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    // A click on a cell selects nothing and changes nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, List()->cellRect(0, 2).center());
    EXPECT_EQ(column(2), names);
}

TEST_F(Calendar, StripesLinesAndFlags)
{
    startProgram();
    clickTab(3);
    QWidget *viewport = List()->widget()->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
    const QImage image = viewport->grab().toImage();
    // Sample points sit at the right end of the venue cells, away from the left-aligned text: even
    // rows are white, odd rows are tinted, and each row ends in a grey line.
    const QRect even = List()->cellRect(0, 6), odd = List()->cellRect(1, 6);
    // Away from the left-aligned venue text.
    EXPECT_EQ(image.pixelColor(even.right() - 3, even.top() + 2), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(odd.right() - 3, odd.top() + 2), QColor(232, 235, 255));
    EXPECT_EQ(image.pixelColor(even.left() + 3, even.bottom()), QColor(200, 200, 200));
    const QRect below = List()->cellRect(List()->ListCount() + 1, 6);
    // The striping of empty space below the last row is checked only when that area is visible in
    // the viewport.
    if (below.top() < viewport->height()) {
        EXPECT_EQ(image.pixelColor(below.right() - 3, below.top() + 2), QColor(232, 235, 255))
            << "the empty area keeps its stripes";
    }
    // The flag of South Africa stands at the right end of team 1's cell.
    const QRect team1 = List()->cellRect(0, 2);
    // The flag is checked only when one could be assigned; it sits in the last 27 pixels of team
    // 1's cell, sampled 5 pixels in and 8 down.
    if (App->AssegnaBandiera(QStringLiteral("South Africa"))) {
        EXPECT_NE(image.pixelColor(team1.left() + team1.width() - 27 + 5, team1.top() + 8), QColor(255, 255, 255));
    }
}

TEST_F(Calendar, TheCopyHoldsTheRowsInTheirOrder)
{
    startProgram();
    clickTab(3);
    chooseFilter(3);
    ASSERT_TRUE(Menu().Choose(QStringLiteral("EditCopiaDati")));
    ASSERT_EQ(rec.clipboard.size(), 1);
    // Rows are joined with CR (13) and end with a CR, so splitting a heading and six rows gives
    // eight parts, the last empty. The key column is left out and the two team cells are joined
    // with " - ".
    const QStringList lines = rec.clipboard.first().split(QChar(13));
    ASSERT_EQ(lines.size(), 8) << "heading, six rows, and the end after the last CR";
    EXPECT_EQ(lines.at(0), QStringLiteral("Date - Time\tMatches\tResults\tLocation"));
    EXPECT_EQ(lines.at(1), QStringLiteral("11/06/10 - 16:00\tSouth Africa - Mexico\t  - \tJohannesburg"));
    EXPECT_EQ(lines.at(7), QString());
}

TEST_F(Calendar, ItalianBuild)
{
    // The Italian build translates headings, filter rows, labels and team names, while dates keep
    // the locale's format; the copied heading is translated too.
    startProgram(QStringLiteral("IT"));
    clickTab(3);
    EXPECT_EQ(List()->Heading(1), QStringLiteral("Data - Ora"));
    EXPECT_EQ(List()->Heading(6), QStringLiteral("Località"));
    EXPECT_EQ(Filter()->List(0), QStringLiteral("Tutti gli Incontri"));
    EXPECT_EQ(Filter()->List(14), QStringLiteral("- Quarti di finale"));
    EXPECT_EQ(Filter()->List(19), QStringLiteral("Sudafrica"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText4"))->Text(), QStringLiteral("Visualizza:"));
    EXPECT_EQ(List()->Cell(0, 2), QStringLiteral("Sudafrica"));
    EXPECT_EQ(List()->Cell(0, 1), QStringLiteral("11/06/10 - 16:00")) << "formats follow the locale, not the build";
    ASSERT_TRUE(Menu().Choose(QStringLiteral("EditCopiaDati")));
    EXPECT_TRUE(rec.clipboard.value(0).startsWith(QStringLiteral("Data - Ora\tIncontri\tRisultati\tLocalità\r")));
}
