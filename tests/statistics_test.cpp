/*
 * Drives the program's statistics page as a user would, through the stats helpers. Each test
 * starts the program on the default or a prepared database, switches to the third tab and waits
 * until the wheel hides. It then reads the table's StaticText cells, their on-screen rectangles,
 * or the exported and copied text. The tests cover the control list against a fixture file, the
 * layout of both half-tables, texts in two languages, the three match sets, how stored score
 * strings count, and how overlapping runs end. StatisticsPage puts the thread slice back to 4 ms
 * after each test, because several tests set it to 0.
 */
#include "framework/hooks.h"
#include "mainwindow/layout.h"
#include "mainwindow/menu.h"
#include "pictures/pictures.h"
#include "tests/stats_helpers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>

using namespace stats;

namespace {
// Every placing chosen as in 2010; round-of-16 scores 1-0 in matches 0-6, 1-1 in match 7.
Lines roundOf16Played()
{
    // Database line numbers, each paired with the text startOn writes there before the program
    // starts.
    Lines lines = {{254, "Uruguay"},     {255, "Mexico"},   {259, "Argentina"}, {260, "Korea Republic"},
                   {264, "USA"},         {265, "England"},  {269, "Germany"},   {270, "Ghana"},
                   {274, "Netherlands"}, {275, "Japan"},    {279, "Paraguay"},  {280, "Slovakia"},
                   {284, "Brazil"},      {285, "Portugal"}, {289, "Spain"},     {290, "Chile"}};
    // Adds each match's two score lines. Slot 2j gets 1 and slot 2j+1 gets 0, except for j = 7,
    // where both get 1. For example, j = 3 gives Slot(6) = "1" and Slot(7) = "0".
    for (int j = 0; j < 8; ++j) {
        lines.push_back({dbline::kRoundOf16.Slot(2 * j), QStringLiteral("1")});
        lines.push_back({dbline::kRoundOf16.Slot(2 * j + 1), j < 7 ? QStringLiteral("0") : QStringLiteral("1")});
    }
    return lines;
}

// Linear search over the 32 name cells. It returns the first row whose name equals the argument
// exactly, or -1 when no row shows it.
int teamNumber(const QString &name)
{
    for (int t = 0; t < 32; ++t)
        if (row(t).at(0) == name)
            return t;
    return -1;
}

// Concatenates the seven figures of all 32 rows, 224 strings in all, so one comparison checks the
// whole table.
QStringList allValues()
{
    QStringList out;
    for (int t = 0; t < 32; ++t)
        out << figures(t);
    return out;
}

// The save-name hook is pointed at a fixed file in the test folder, so the text-export button
// writes there. The file is removed first so an earlier export can't be read back. The result is
// an empty string when no file was written.
QString exportedText(ProgramTest &t)
{
    const QString path = t.folder() + QStringLiteral("export.txt");
    QFile::remove(path);
    fw::hooks().saveFileName = [path](QWidget *, const QString &) { return path; };
    QTest::mouseClick(button("TastoEsportaTXT")->widget(), Qt::LeftButton);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Maps the control's origin into the content widget's coordinates. This lets controls nested in
// different canvases and boxes be compared on one grid.
QRect onScreen(const fw::Control *c)
{
    return QRect(c->widget()->mapTo(W()->content(), QPoint(0, 0)), c->widget()->size());
}

// The texts a reader finds along one line of the page in front, left to right (all of
// them for a top of -1).
std::vector<fw::StaticText *> lineAt(int top)
{
    std::vector<fw::StaticText *> line;
    // Only visible StaticText controls are collected, in the window's creation order.
    for (fw::Control *c : W()->controlsInCreationOrder())
        if (auto *text = dynamic_cast<fw::StaticText *>(c); text && text->widget()->isVisible())
            if (top < 0 || onScreen(text).top() == top)
                line.push_back(text);
    // The stable sort keeps creation order for texts that share a left edge, so equal lefts still
    // give a repeatable order.
    std::stable_sort(line.begin(), line.end(),
                     [](const fw::StaticText *a, const fw::StaticText *b) { return onScreen(a).left() < onScreen(b).left(); });
    return line;
}

QStringList textsOf(const std::vector<fw::StaticText *> &line)
{
    QStringList out;
    for (const fw::StaticText *t : line)
        out << t->Text();
    return out;
}

// Fixture for every test in this file.
class StatisticsPage : public ProgramTest {
protected:
    void TearDown() override
    {
        // Tests that set the slice to 0 make each yield return to the event loop; restoring 4 ms
        // keeps that setting out of later tests.
        fw::Thread::setSliceMs(4);
        ProgramTest::TearDown();
    }
};
} // namespace

TEST_F(StatisticsPage, ItsControlsTakeTheirPlacesInTheCreationOrder)
{
    // The fixture is tab-separated, with a header row. Columns 0, 1, 5 and 7 hold the expected
    // sequence, part, text size and picture name, and columns 2 and 3 hold the control's name and
    // index.
    QFile f(QStringLiteral(QUARZOLA_FIXTURES "/creation_order.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<std::pair<QString, int>, QStringList> expected;
    // mid(1) skips the header. Rows are keyed by name and index, so a repeated key keeps the last
    // row read.
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        const QStringList c = line.split(u'\t');
        expected[{c[2], c[3].toInt()}] = c;
    }
    // Maps each picture function back to its name so it can be compared with the fixture's text
    // column.
    const std::map<fw::Picture (*)(), QString> pictures = {{GrigliaStatistiche, "GrigliaStatistiche"},
                                                           {GironiABCD, "GironiABCD"},
                                                           {GironiEFGH, "GironiEFGH"}};
    const std::vector<ControlDef> &rows = StatisticsControls();
    // 288 is 9 arrays of 32: the flags, the name cells and the seven figure cells that row()
    // reads.
    EXPECT_EQ(rows.size(), 336u) << "48 controls and the 288 table elements";
    for (const ControlDef &d : rows) {
        const auto it = expected.find({QString::fromLatin1(d.name), d.index});
        ASSERT_NE(it, expected.end()) << d.name << " " << d.index;
        EXPECT_EQ(d.seq, it->second[0].toInt()) << d.name << " " << d.index;
        EXPECT_EQ(d.part, it->second[1].toInt()) << d.name << " " << d.index;
        EXPECT_EQ(d.textSize, it->second[5].toDouble()) << d.name << " " << d.index;
        // value(7) yields an empty string when a fixture row has no eighth column, which matches a
        // control with no picture.
        EXPECT_EQ(d.picture ? pictures.at(d.picture) : QString(), it->second.value(7)) << d.name;
    }
}

TEST_F(StatisticsPage, EachLineReadsAcrossBothTablesUnderTheirTitles)
{
    startProgram();
    // A single 2-1 result in the first match, so only rows 0 and 1 get non-zero figures.
    typeInto(W()->Risultato(0), QStringLiteral("2"));
    typeInto(W()->Risultato(1), QStringLiteral("1"));
    // Tab 2 is the statistics page; showing it starts a run.
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    const QStringList titleTexts = {"Team", "Pt", "M", "W", "D", "L", "GF", "GA"};
    // 39 is the top of the title texts in content coordinates, the same top as StaticText20's
    // rectangle in the corners test.
    const std::vector<fw::StaticText *> titles = lineAt(39);
    EXPECT_EQ(textsOf(titles), titleTexts + titleTexts);
    ASSERT_EQ(titles.size(), 16u);
    // The database's team list: groups A to D on the left, E to H on the right.
    const QStringList teams = {
        "South Africa", "Mexico",    "Uruguay",  "France",        "Argentina",     "Nigeria",  "Korea Republic", "Greece",
        "England",      "USA",       "Algeria",  "Slovenia",      "Germany",       "Australia", "Serbia",        "Ghana",
        "Netherlands",  "Denmark",   "Japan",    "Cameroon",      "Italy",         "Paraguay", "New Zealand",    "Slovakia",
        "Côte d'Ivoire", "Portugal", "Brazil",   "Korea DPR",     "Honduras",      "Chile",    "Spain",          "Switzerland"};
    const QStringList none = split("0 0 0 0 0 0 0");
    // Starts from the titles' bottom, so the first team line must lie below them.
    int previousBottom = onScreen(titles.front()).bottom(), firstTop = -1, lastTop = -1;
    for (int r = 0; r < 16; ++r) {
        SCOPED_TRACE(teams.at(r).toStdString());
        // Find the team's name on the page, then read its line.
        const fw::StaticText *name = nullptr;
        // Scans every visible text for the team name; if a name appeared twice, the rightmost one
        // would be kept.
        for (fw::StaticText *t : lineAt(-1))
            if (t->Text() == teams.at(r))
                name = t;
        ASSERT_NE(name, nullptr);
        const QRect nameRect = onScreen(name);
        EXPECT_GT(nameRect.top(), previousBottom) << "each line below the one before";
        previousBottom = nameRect.bottom();
        if (r == 0)
            firstTop = nameRect.top();
        lastTop = nameRect.top();
        // South Africa won 2-1: 3 points, 1 played, 1 won, 0 drawn, 0 lost, 2 for, 1 against.
        // Mexico's line is the mirror image with 0 points.
        const QStringList figures = r == 0 ? split("3 1 1 0 0 2 1") : r == 1 ? split("0 1 0 0 1 1 2") : none;
        const std::vector<fw::StaticText *> line = lineAt(nameRect.top());
        // The right half pairs row r with row 16 + r. For example, r = 0 shows South Africa beside
        // Netherlands.
        EXPECT_EQ(textsOf(line), QStringList{teams.at(r)} + figures + QStringList{teams.at(16 + r)} + none);
        ASSERT_EQ(line.size(), titles.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            const QRect cell = onScreen(line[i]), title = onScreen(titles[i]);
            // A cell counts as under its title when its horizontal centre lies within the title's
            // left and right edges.
            EXPECT_TRUE(cell.center().x() >= title.left() && cell.center().x() <= title.right())
                << line[i]->Text().toStdString() << " under " << titles[i]->Text().toStdString();
            // Indices 0 and 8 are the two name cells of the line.
            EXPECT_EQ(line[i]->label()->font().bold(), i % 8 == 0) << "names bold, figures plain";
            // Shown whole, not cut off by the backdrop it stands on.
            EXPECT_TRUE(line[i]->widget()->parentWidget()->rect().contains(line[i]->widget()->geometry()));
        }
        // Each flag stands on its team's line, just left of the name.
        for (int t : {r, 16 + r}) {
            // A flag's index is its team row: 0 to 15 for the left table, 16 to 31 for the right.
            const QRect flag = onScreen(W()->control(QStringLiteral("BandieraStat"), t));
            const QRect teamName = onScreen(line[t == r ? 0 : 8]);
            EXPECT_EQ(flag.top(), teamName.top()) << t;
            // The flag must end within 10 pixels to the left of its name.
            EXPECT_TRUE(flag.right() < teamName.left() && flag.right() > teamName.left() - 10) << t;
        }
    }
    // Sixteen lines from 58 to 358 give a 20-pixel pitch, since 58 + 15 × 20 = 358.
    EXPECT_EQ(firstTop, 58);
    EXPECT_EQ(lastTop, 358);
}

TEST_F(StatisticsPage, TheTablesCornersAndTheControlsThatStandAlone)
{
    startProgram();
    // Before tab 2 is shown, every name and figure cell is empty.
    for (int t = 0; t < 32; ++t)
        EXPECT_EQ(row(t), QStringList(8, QString())) << "empty before the page is shown";
    const struct {
        const char *name;
        int index;
        QRect rect;
    } singles[] = {
        {"MenuTipoStat", fw::kNoIndex, {390, 396, 179, 20}},   {"FrecceRotanti", fw::kNoIndex, {572, 397, 16, 16}},
        {"TastoEsportaTXT", fw::kNoIndex, {390, 426, 84, 22}}, {"TastoEsportaHTML", fw::kNoIndex, {486, 426, 84, 22}},
        {"Canvas7", fw::kNoIndex, {134, 55, 160, 321}},        {"Canvas8", fw::kNoIndex, {298, 55, 132, 321}},
        {"Rectangle17", fw::kNoIndex, {298, 38, 292, 18}},     {"StaticText20", fw::kNoIndex, {305, 39, 120, 16}},
        {"StaticText17", fw::kNoIndex, {569, 39, 19, 16}},     {"Line63", fw::kNoIndex, {298, 54, 292, 1}},
        {"Line59", fw::kNoIndex, {430, 39, 1, 16}},            {"Legenda", 6, {200, 426, 90, 14}},
        // The corners of both tables, and the losses column, which breaks the columns' rhythm.
        {"BandieraStat", 0, {5, 58, 25, 16}},                  {"TestoRetiSubiteStat", 15, {272, 358, 19, 16}},
        {"TestoPuntiStat", 16, {431, 58, 19, 16}},             {"TestoSquadraStat", 31, {330, 358, 100, 16}},
        {"TestoSconfitteStat", 0, {226, 58, 19, 16}},          {"TestoSconfitteStat", 16, {522, 58, 19, 16}},
    };
    for (const auto &s : singles) {
        fw::Control *c = W()->control(QString::fromLatin1(s.name), s.index);
        ASSERT_NE(c, nullptr) << s.name;
        // windowRect() and onScreen() must agree, so a control nested in a canvas still reports
        // window coordinates.
        EXPECT_EQ(c->windowRect(), s.rect) << s.name << " " << s.index;
        EXPECT_EQ(onScreen(c), s.rect) << s.name << " " << s.index;
    }
    const struct {
        const char *array;
        int index;
        const char *parent;
    } parents[] = {{"BandieraStat", 0, "Canvas5"}, {"TestoRetiSubiteStat", 15, "Canvas7"},
                   {"TestoPuntiStat", 16, "Canvas6"}, {"TestoSquadraStat", 31, "Canvas8"}};
    // The corner cells sit in different canvases depending on their column and on which half of
    // the table they are in.
    for (const auto &p : parents)
        EXPECT_EQ(W()->control(QString::fromLatin1(p.array), p.index)->parentControl()->Name, QString::fromLatin1(p.parent));
    EXPECT_EQ(W()->control(QStringLiteral("StaticText12"))->parentControl()->Name, QStringLiteral("Rectangle17"));
    // Legenda 6 has no parent control, unlike the table cells.
    EXPECT_EQ(W()->control(QStringLiteral("Legenda"), 6)->parentControl(), nullptr) << "on the page, not the box";
}

TEST_F(StatisticsPage, EnglishTextsAndTheStateBeforeTheFirstVisit)
{
    startProgram();
    for (const char *prefix : {"left", "right"}) {
        SCOPED_TRACE(prefix);
        const bool right = QString::fromLatin1(prefix) == QLatin1String("right");
        // names are the left table's title texts and twins are the right table's, both in column
        // order.
        const char *const names[8] = {"StaticText56", "StaticText11", "StaticText2",  "StaticText18",
                                      "StaticText19", "StaticText26", "StaticText27", "StaticText28"};
        const char *const twins[8] = {"StaticText20", "StaticText21", "StaticText12", "StaticText13",
                                      "StaticText14", "StaticText15", "StaticText16", "StaticText17"};
        QStringList titles;
        for (int i = 0; i < 8; ++i)
            titles << W()->ctl<fw::StaticText>(QString::fromLatin1(right ? twins[i] : names[i]))->Text();
        EXPECT_EQ(titles, (QStringList{"Team", "Pt", "M", "W", "D", "L", "GF", "GA"}));
    }
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText22"))->Text(), QStringLiteral("Show:"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText23"))->Text(), QStringLiteral("Export data:"));
    EXPECT_EQ(button("TastoEsportaTXT")->Caption(), QStringLiteral("Text ..."));
    EXPECT_EQ(button("TastoEsportaHTML")->Caption(), QStringLiteral("HTML ..."));
    ASSERT_EQ(menu()->ListCount(), 3);
    EXPECT_EQ(menu()->List(0), QStringLiteral("1° Stage Matches"));
    EXPECT_EQ(menu()->List(2), QStringLiteral("All Matches"));
    // Before the first visit the menu has no row and is disabled, both exports are off and the
    // wheel is hidden.
    EXPECT_EQ(menu()->ListIndex(), -1) << "no row until the page is first shown";
    EXPECT_FALSE(menu()->Enabled());
    EXPECT_FALSE(button("TastoEsportaTXT")->Enabled());
    EXPECT_FALSE(button("TastoEsportaHTML")->Enabled());
    EXPECT_FALSE(wheel()->Visible());
    // An event pass here must not start a run, so the figure cells stay empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(figures(0), QStringList(7, QString())) << "no run before the first visit";
}

TEST_F(StatisticsPage, ItalianKeepsTheLayoutTexts)
{
    // The program is started in Italian.
    startProgram(QStringLiteral("IT"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText20"))->Text(), QStringLiteral("Squadra"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText2"))->Text(), QStringLiteral("I"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText28"))->Text(), QStringLiteral("RS"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("StaticText22"))->Text(), QStringLiteral("Visualizza:"));
    EXPECT_EQ(button("TastoEsportaTXT")->Caption(), QStringLiteral("Testo ..."));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("Legenda"), 6)->Text(), QStringLiteral("RS = reti subite"));
    // The Italian legend stands at left 213.
    EXPECT_EQ(W()->control(QStringLiteral("Legenda"), 6)->Left(), 213);
    EXPECT_EQ(menu()->List(0), QStringLiteral("Incontri 1° Turno "));
    // In Italian the menu already shows row 0 before any visit.
    EXPECT_EQ(menu()->ListIndex(), 0);
}

TEST_F(StatisticsPage, GroupStageKnockoutAndAllMatches)
{
    startProgram();
    typeInto(W()->Risultato(0), QStringLiteral("2"));
    typeInto(W()->Risultato(1), QStringLiteral("1"));
    clickTab(2);
    // Menu rows are 0 group stage, 1 knockout and 2 all matches. An incomplete round of 16 opens
    // on row 0.
    EXPECT_EQ(menu()->ListIndex(), 0) << "the round of 16 is not complete";
    EXPECT_TRUE(menu()->Enabled());
    EXPECT_TRUE(wheel()->Visible());
    // The exports stay off while the wheel turns and come back once the run ends.
    EXPECT_FALSE(button("TastoEsportaTXT")->Enabled());
    EXPECT_FALSE(button("TastoEsportaHTML")->Enabled());
    ASSERT_TRUE(waitForFigures());
    EXPECT_TRUE(button("TastoEsportaTXT")->Enabled());
    EXPECT_TRUE(button("TastoEsportaHTML")->Enabled());
    EXPECT_EQ(row(0), QStringList{"South Africa"} + split("3 1 1 0 0 2 1"));
    EXPECT_EQ(row(1), QStringList{"Mexico"} + split("0 1 0 0 1 1 2"));
    for (int t = 2; t < 32; ++t)
        EXPECT_EQ(figures(t), QStringList(7, QStringLiteral("0"))) << t;
    EXPECT_EQ(row(31).at(0), QStringLiteral("Switzerland"));

    chooseMatchSet(1);
    ASSERT_TRUE(waitForFigures());
    // No knockout match has been played, so all 224 figures are empty and the export holds only
    // its header line.
    EXPECT_EQ(allValues(), QStringList(224, QString()));
    EXPECT_EQ(exportedText(*this), QStringLiteral("Team\tMatches\tWins\tDraws\tLosses\tGoals For\tGoals Against\n"));

    chooseMatchSet(2);
    ASSERT_TRUE(waitForFigures());
    // In the all-matches set the points cell is empty and the other six figures count the one
    // played match.
    EXPECT_EQ(figures(0), QStringList{""} + split("1 1 0 0 2 1"));
    EXPECT_EQ(figures(1), QStringList{""} + split("1 0 0 1 1 2"));
    EXPECT_EQ(figures(5), QStringList{""} + split("0 0 0 0 0 0"));
}

TEST_F(StatisticsPage, ACompleteRoundOf16ShowsTheKnockoutFiguresFirst)
{
    startOn(*this, roundOf16Played());
    clickTab(2);
    // A complete round of 16 opens the page on row 1.
    EXPECT_EQ(menu()->ListIndex(), 1);
    ASSERT_TRUE(waitForFigures());
    const QStringList lines = exportedText(*this).split(u'\n', Qt::SkipEmptyParts);
    // 17 lines are the header plus the 16 teams named in roundOf16Played.
    EXPECT_EQ(lines.size(), 17) << "the header and the 16 teams of the round of 16";
    const struct {
        const char *team;
        const char *figures;
    } cases[] = {
        {"Uruguay", "1 1 0 0 1 0"},       {"Korea Republic", "1 0 0 1 0 1"}, {"Argentina", "1 1 0 0 1 0"},
        {"Mexico", "1 0 0 1 0 1"},         {"Spain", "1 0 1 0 1 1"},          {"Portugal", "1 0 1 0 1 1"},
    };
    for (const auto &c : cases) {
        const int t = teamNumber(QString::fromUtf8(c.team));
        ASSERT_GE(t, 0) << c.team;
        EXPECT_EQ(figures(t), QStringList{""} + split(c.figures)) << c.team;
    }
    // France is not among the knockout teams, so its row stays empty in this set.
    EXPECT_EQ(figures(teamNumber(QStringLiteral("France"))), QStringList(7, QString())) << "not in the knockout stage";
}

TEST_F(StatisticsPage, ALaterVisitReseedsTheRoundOf16BeforeItRecounts)
{
    startOn(*this, roundOf16Played());
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    const int uruguay = teamNumber(QStringLiteral("Uruguay")), mexico = teamNumber(QStringLiteral("Mexico"));
    EXPECT_EQ(figures(uruguay), QStringList{""} + split("1 1 0 0 1 0"));

    // Group A: Mexico first instead of Uruguay, and a score typed.
    clickTab(0);
    fw::PopupMenu *first = W()->MenuClassifica(0);
    first->widget()->setFocus();
    // Steps the first placing menu by keyboard until it shows Mexico. It moves down while the
    // index is below 2 and up otherwise.
    while (first->Text() != QLatin1String("Mexico"))
        QTest::keyClick(first->widget(), first->ListIndex() < 2 ? Qt::Key_Down : Qt::Key_Up);
    typeInto(W()->Risultato(0), QStringLiteral("3"));
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    // The later visit rebuilds the round-of-16 teams from the new placings before counting, so
    // Uruguay drops out.
    EXPECT_EQ(figures(uruguay), QStringList(7, QString())) << "no longer in the round of 16";
    // Mexico now holds both group A places: 2 played, 1 won, 1 lost, 1 goal for and 1 against.
    EXPECT_EQ(figures(mexico), QStringList{""} + split("2 1 0 1 1 1")) << "first of A and second of A";
}

TEST_F(StatisticsPage, TheTableEndsOnTheMatchSetChosenLast)
{
    startProgram();
    typeInto(W()->Risultato(0), QStringLiteral("2"));
    typeInto(W()->Risultato(1), QStringLiteral("1"));
    // A zero slice makes each yield of the run return to the event loop, so runs can overlap.
    fw::Thread::setSliceMs(0); // every yield point goes back to the event loop
    clickTab(2);
    // A few event passes start the first run without letting it finish.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(wheel()->Visible()) << "the first run is still counting";
    chooseMatchSet(2);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    chooseMatchSet(1);
    // Ending on row 0 means only the group-stage run may leave figures, with points filled in.
    chooseMatchSet(0);
    // The wheel turns until the newest run has written its last row.
    while (wheel()->Visible()) {
        // Both exports stay disabled while any run is still writing.
        EXPECT_FALSE(button("TastoEsportaTXT")->Enabled());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(figures(0), split("3 1 1 0 0 2 1"));
    EXPECT_EQ(figures(1), split("0 1 0 0 1 1 2"));
    EXPECT_EQ(figures(31), QStringList(7, QStringLiteral("0")));
    // Extra passes give an older run a chance to write; row 0 must not change.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(figures(0), split("3 1 1 0 0 2 1")) << "no older run writes afterwards";
}

TEST_F(StatisticsPage, CopyDuringARunCopiesTheFinishedTable)
{
    startProgram();
    typeInto(W()->Risultato(0), QStringLiteral("2"));
    typeInto(W()->Risultato(1), QStringLiteral("1"));
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    fw::Thread::setSliceMs(0);
    // Switches to the all-matches set and lets that run get only part of the way through.
    chooseMatchSet(2);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(wheel()->Visible());
    // Row 31 still shows the group-stage 0 in its points cell, so the run has not reached it yet.
    ASSERT_EQ(figures(31).at(0), QStringLiteral("0")) << "the last rows still show the group stage";
    // Copying mid-run must finish that run first, so the complete table is copied.
    ASSERT_TRUE(Menu().Choose(QStringLiteral("EditCopiaDati")));
    ASSERT_EQ(rec.clipboard.size(), 1);
    const QStringList lines = rec.clipboard.at(0).split(u'\r');
    // The header plus 32 teams make 33 lines, each ended by CR, so the split gives 34 parts with
    // an empty last one.
    ASSERT_EQ(lines.size(), 34) << "33 lines, each ended by CR";
    EXPECT_EQ(lines.at(0), QStringLiteral("Team\tMatches\tWins\tDraws\tLosses\tGoals For\tGoals Against"));
    EXPECT_EQ(lines.at(1), QStringLiteral("South Africa\t1\t1\t0\t0\t2\t1"));
    EXPECT_EQ(lines.at(32), QStringLiteral("Switzerland\t0\t0\t0\t0\t0\t0"));
    EXPECT_EQ(lines.at(33), QString());
    EXPECT_FALSE(wheel()->Visible()) << "the run was finished for the copy";
    // The finished all-matches run leaves row 31's points cell empty.
    EXPECT_EQ(figures(31).at(0), QString());
}

TEST_F(StatisticsPage, ScoresCountAsTheDatabaseStoresThem)
{
    // Group B's goals lines as another program may have written them.
    startOn(*this, {{39, "-2"}, {40, "07"}, {44, "1.9"}, {45, "x"}});
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    const QStringList before[4] = {figures(4), figures(5), figures(6), figures(7)};
    // "-2" counts as 2 and "07" as 7, so Argentina loses 2-7 to Nigeria. "1.9" counts as 1 and "x"
    // as 0, giving Korea Republic 1-0 over Greece.
    EXPECT_EQ(before[0], split("0 1 0 0 1 2 7")) << "Argentina";
    EXPECT_EQ(before[1], split("3 1 1 0 0 7 2")) << "Nigeria";
    EXPECT_EQ(before[2], split("3 1 1 0 0 1 0")) << "Korea Republic";
    EXPECT_EQ(before[3], split("0 1 0 0 1 0 1")) << "Greece";

    // Group B shown and left again stores its scores; saved and read again, the
    // figures stay.
    clickTab(0);
    for (int button : {1, 0})
        QTest::mouseClick(W()->TastoGruppo(button)->widget(), Qt::LeftButton, {}, QPoint(24, 16));
    ASSERT_TRUE(App->ComandoSalva());
    EXPECT_EQ(App->Riga[39], QStringLiteral("2"));
    // Restarting reads the saved database, so the figures must match the first count.
    startProgram();
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    for (int t = 4; t < 8; ++t)
        EXPECT_EQ(figures(t), before[t - 4]) << t;
}

TEST_F(StatisticsPage, AnEmptyNameIsNoTeam)
{
    // A match between two unnamed sides, beside an empty name cell in the table.
    startOn(*this, {{6, ""}, {7, ""}, {8, "1"}, {9, "0"}, {332, ""}});
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    // Row 0's name is empty and its figures are all 0: the 1-0 match between unnamed sides counts
    // for no team.
    EXPECT_EQ(row(0), QStringList{""} + QStringList(7, QStringLiteral("0")));
    for (int t = 1; t < 32; ++t)
        EXPECT_EQ(figures(t).at(1), QStringLiteral("0")) << t;
    // NumeroSquadra gives 32, one past the last team, both for an empty name and for a name that
    // differs only in case.
    EXPECT_EQ(App->NumeroSquadra(QString()), 32);
    EXPECT_EQ(App->NumeroSquadra(QStringLiteral("Mexico")), 1);
    EXPECT_EQ(App->NumeroSquadra(QStringLiteral("mexico")), 32);
}

TEST_F(StatisticsPage, EachFlagFollowsTheNameInItsRow)
{
    QImage red(25, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A red 25×16 image is saved under South Africa's flag file in the resource folder.
    ASSERT_TRUE(red.save(QDir(resources()).filePath(QStringLiteral("SouthAfrica.pict")), "PNG"));
    startProgram();
    fw::Canvas *flag0 = W()->ctl<fw::Canvas>(QStringLiteral("BandieraStat"), 0);
    // Pixel (12, 8) lies near the flag's middle. Before the page is shown the name cell is empty,
    // so no picture is drawn.
    EXPECT_NE(flag0->widget()->grab().toImage().pixelColor(12, 8), QColor(Qt::red)) << "no name, no flag";
    clickTab(2);
    EXPECT_EQ(flag0->widget()->grab().toImage().pixelColor(12, 8), QColor(Qt::red));
    fw::Canvas *flag1 = W()->ctl<fw::Canvas>(QStringLiteral("BandieraStat"), 1);
    // Flag 1 is Mexico's row, for which no picture was saved.
    EXPECT_NE(flag1->widget()->grab().toImage().pixelColor(12, 8), QColor(Qt::red));
}

TEST_F(StatisticsPage, ARunEndsWithTheWindow)
{
    startProgram();
    fw::Thread::setSliceMs(0);
    clickTab(2);
    QCoreApplication::processEvents();
    // With a zero slice, a single event pass leaves the first run unfinished.
    ASSERT_TRUE(wheel()->Visible()) << "a run in progress";
    DestroyWindow1();
    // Further passes would resume any leftover run; none may recreate the window.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(); // nothing left to resume
    EXPECT_FALSE(Window1Exists()) << "no run brought a window back";
}
