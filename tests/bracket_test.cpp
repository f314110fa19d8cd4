/*
 * Tests the bracket page of the main window, which the tests show with showPage(1). Each test
 * writes knockout lines into a copy of the default database, starts the program and shows the
 * page. It then checks the team names, colours, flags and score fields that the page derives round
 * by round, from the round of 16 to the final ranking. Helpers find controls by array name and
 * index, type scores as a user does, and give each flag picture its own colour so a drawn flag can
 * be recognised. Further tests check the layout against a creation-order fixture, the captions per
 * language, mouse and Tab access to the scores, and that the connector pictures join the right
 * boxes.
 */
#include "app/app.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"
#include "tests/testutil.h"

#include <QApplication>
#include <algorithm>
#include <set>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {
Window1Class *W() { return Window1(); }

// These look up a control of the given array by its index; the type named must match the control's
// own type.
fw::StaticText *slot(const char *array, int i) { return W()->ctl<fw::StaticText>(QString::fromLatin1(array), i); }
fw::TextField *field(const char *array, int i) { return W()->ctl<fw::TextField>(QString::fromLatin1(array), i); }
fw::Canvas *flagOf(const char *array, int i) { return W()->ctl<fw::Canvas>(QString::fromLatin1(array), i); }

// Texts of the first count slots of an array, in index order.
QStringList names(const char *array, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << slot(array, i)->Text();
    return out;
}

// The text colour is read from the label's WindowText palette entry.
QColor colourOf(const fw::StaticText *t) { return t->label()->palette().color(QPalette::WindowText); }

void showPage(int page)
{
    clickTab(page);
    // An ASSERT inside a void helper returns only from the helper, so the test goes on after a
    // failure here.
    ASSERT_EQ(W()->TabPanel1()->Value(), page);
}

// Types into a score field as a user does: click into it (selecting what it holds)
// and type.
void typeScore(const char *array, int i, const QString &text)
{
    QLineEdit *edit = field(array, i)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // Everything is selected, so Delete empties the field, just as typing replaces its content.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

using Lines = std::vector<std::pair<int, QString>>;

// The 2010 World Cup: group placings and every knockout score.
Lines worldCup2010()
{
    Lines lines = {{254, "Uruguay"},   {255, "Mexico"},         {259, "Argentina"}, {260, "Korea Republic"},
                   {264, "USA"},       {265, "England"},        {269, "Germany"},   {270, "Ghana"},
                   {274, "Netherlands"}, {275, "Japan"},        {279, "Paraguay"},  {280, "Slovakia"},
                   {284, "Brazil"},    {285, "Portugal"},       {289, "Spain"},     {290, "Chile"}};
    // Scores come in pairs, one pair to a match: "2 1 1 2" means 2-1 in match 0 and 1-2 in match
    // 1. round.Slot(i) gives the database line of the i-th score.
    const auto scores = [&lines](dbline::KnockoutRound round, const char *list) {
        const QStringList s = QString::fromLatin1(list).split(u' ');
        for (int i = 0; i < s.size(); ++i)
            lines.push_back({round.Slot(i), s[i]});
    };
    scores(dbline::kRoundOf16, "2 1 1 2 2 1 3 0 3 1 4 1 5 3 1 0");
    scores(dbline::kQuarterFinals, "4 2 2 1 0 4 0 1");
    scores(dbline::kSemiFinals, "2 3 0 1");
    scores(dbline::kThirdPlace, "2 3");
    scores(dbline::kFinal, "0 1");
    return lines;
}

// Changes are appended after the base lines, and startOn applies them in order, so a change
// overrides the base value of the same line.
Lines with(Lines lines, const Lines &changes)
{
    for (const auto &c : changes)
        lines.push_back(c);
    return lines;
}

// The connector pictures, which provideFlags leaves out.
const char *const kConnectorFiles[] = {"LineeOttaviQuarti.pict", "LineeQuartiSemiFinali.pict",
                                        "LineeSemiFinaleFinale.pict"};

// Every picture file present, each one colour of its own, so that a flag on screen
// tells which picture was drawn. Not the connector lines: a picture once loaded stays
// for the whole run, and the test of the lines needs the real ones.
void provideFlags(const QString &folder)
{
    // A hue of i * 4 gives each picture its own colour, which the page's flags are compared
    // against.
    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    for (int i = 0; i < count; ++i) {
        if (QByteArray(files[i].file).startsWith("Linee"))
            continue;
        QImage image(25, 16, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 4, 200, 180));
        ASSERT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(files[i].file)), "PNG"));
    }
}

// The colour in the middle of a canvas as it paints itself.
QColor shown(fw::Canvas *canvas) { return canvas->widget()->grab().toImage().pixelColor(12, 8); }
// The centre pixel of a 25 x 16 flag; an empty picture gives an invalid colour.
QColor colourOf(const fw::Picture &p) { return p ? p->toImage().pixelColor(12, 8) : QColor(); }

// A level match sends this marker forward, in size 9 and dark red.
void expectLevelMarker(const fw::StaticText *t)
{
    EXPECT_EQ(t->Text(), QStringLiteral("draws ?!!!"));
    EXPECT_EQ(t->textSize(), 9);
    EXPECT_EQ(colourOf(t), QColor(200, 0, 0));
}

// One row per created control, tab-separated; the first row is a header and is skipped by its
// caller.
QStringList fixtureRows()
{
    QFile f(QStringLiteral(QUARZOLA_FIXTURES "/creation_order.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

class BracketPage : public ProgramTest {
protected:
    // Starts the program on the default database with some lines changed.
    void startOn(const Lines &lines)
    {
        // Starts from the defaults, overrides the given lines, saves, and only then starts the
        // program, which reads the saved file.
        makeApp();
        App->LeggiDatabase();
        for (const auto &[line, text] : lines)
            App->Riga[line] = text;
        ASSERT_TRUE(App->ScriviDatabase());
        startProgram();
    }

    void expect2010Bracket()
    {
        // Round of 16 slots pair one group's winner with another group's runner-up: slot 0 holds
        // group A's winner, slot 1 group B's runner-up.
        EXPECT_EQ(names("OttaviSquadra", 16),
                  (QStringList{"Uruguay", "Korea Republic", "USA", "Ghana", "Netherlands", "Slovakia", "Brazil", "Chile",
                               "Argentina", "Mexico", "Germany", "England", "Paraguay", "Japan", "Spain", "Portugal"}));
        EXPECT_EQ(names("QuartiSquadra", 8), (QStringList{"Uruguay", "Ghana", "Netherlands", "Brazil", "Argentina",
                                                           "Germany", "Paraguay", "Spain"}));
        EXPECT_EQ(names("SemifinaleSquadra", 4), (QStringList{"Uruguay", "Netherlands", "Germany", "Spain"}));
        EXPECT_EQ(names("FinaleSquadra", 2), (QStringList{"Netherlands", "Spain"}));
        EXPECT_EQ(names("TerzoSquadra", 2), (QStringList{"Uruguay", "Germany"}));
        EXPECT_EQ(names("ClassificaSquadra", 3), (QStringList{"Spain", "Netherlands", "Germany"}));
        // The final's winner sits in slot 1, since the final ended 0-1.
        EXPECT_EQ(colourOf(slot("FinaleSquadra", 1)), QColor(220, 0, 0)) << "the champion in red";
        EXPECT_EQ(colourOf(slot("FinaleSquadra", 0)), QColor(0, 0, 0));
    }
};
} // namespace

TEST_F(BracketPage, The2010ResultsRunFromTheRoundOf16ToTheRanking)
{
    provideFlags(resources());
    startOn(worldCup2010());
    // Loaded, not yet derived: the later rounds wait for the page.
    EXPECT_EQ(field("RisultatoFinale", 1)->Text(), QStringLiteral("1"));
    EXPECT_EQ(names("QuartiSquadra", 8), QStringList(8, QString()));

    showPage(1);
    expect2010Bracket();
    EXPECT_EQ(colourOf(slot("ClassificaSquadra", 0)), QColor(0xc9, 0x0a, 0x0d)) << "the ranking keeps its colours";
    EXPECT_EQ(colourOf(slot("TerzoSquadra", 1)), QColor(0, 0, 0));
    // Deriving the rounds on display sets no edit flag, so Save stays disabled.
    EXPECT_FALSE(App->DatiModificati) << "showing the bracket is no edit";
    Menu().Update();
    EXPECT_FALSE(Menu().Item(QStringLiteral("SaveDatabase"))->Enabled());

    // Every slot and ranking place shows its team's flag.
    const struct { const char *flags, *teams; int count; } rounds[] = {
        {"BandieraOttavi", "OttaviSquadra", 16}, {"BandieraQuarti", "QuartiSquadra", 8},
        {"BandieraSemiFinali", "SemifinaleSquadra", 4}, {"BandieraFinale", "FinaleSquadra", 2},
        {"BandieraTerzo", "TerzoSquadra", 2}, {"BandieraClassifica", "ClassificaSquadra", 3},
    };
    // Each flag must show the picture AssegnaBandiera picks for the name in the slot beside it.
    for (const auto &r : rounds)
        for (int i = 0; i < r.count; ++i)
            EXPECT_EQ(shown(flagOf(r.flags, i)), colourOf(App->AssegnaBandiera(slot(r.teams, i)->Text())))
                << r.flags << " " << i;
    EXPECT_EQ(shown(flagOf("BandieraClassifica", 0)), colourOf(Spain()));
}

TEST_F(BracketPage, ALevelQuarterFinalIsMarkedAndLeavesNoChampion)
{
    provideFlags(resources());
    // "01" counts as 1, so quarter-final 0 ends 1-1, a level score.
    startOn(with(worldCup2010(), {{311, "1"}, {312, "01"}}));
    showPage(1);
    expectLevelMarker(slot("SemifinaleSquadra", 0));
    // The marker slot shows the alert flag, not a team's.
    EXPECT_EQ(shown(flagOf("BandieraSemiFinali", 0)), colourOf(BandieraAlert()));
    // The semi-final against the marker sends nobody on; the final and the
    // third-place match then have a side missing and rank nobody.
    EXPECT_EQ(names("FinaleSquadra", 2), (QStringList{"", "Spain"}));
    EXPECT_EQ(names("TerzoSquadra", 2), (QStringList{"", "Germany"}));
    EXPECT_EQ(names("ClassificaSquadra", 3), (QStringList{"", "", ""}));
}

TEST_F(BracketPage, OneTypedScoreCarriesPortugalToTheTitle)
{
    startOn(worldCup2010());
    showPage(1);
    // Spain beat Portugal 1-0 in the last round of 16 match; a 2 on Portugal's side makes it 1-2,
    // so Portugal takes Spain's place in every later round and in the ranking.
    typeScore("RisultatoOttavi", 15, QStringLiteral("2"));
    EXPECT_EQ(slot("QuartiSquadra", 7)->Text(), QStringLiteral("Portugal"));
    EXPECT_EQ(slot("SemifinaleSquadra", 3)->Text(), QStringLiteral("Portugal"));
    EXPECT_EQ(slot("FinaleSquadra", 1)->Text(), QStringLiteral("Portugal"));
    EXPECT_EQ(names("ClassificaSquadra", 3), (QStringList{"Portugal", "Netherlands", "Germany"}));
    EXPECT_TRUE(App->DatiModificati);
    EXPECT_TRUE(App->DatiTabelloneModificati);

    // Clearing the score takes the whole line back down: the semi-final it fed has
    // one side missing, so neither the final nor the third-place match ranks anyone.
    typeScore("RisultatoOttavi", 15, QString());
    EXPECT_EQ(names("QuartiSquadra", 8).at(7), QString());
    EXPECT_EQ(names("TerzoSquadra", 2), (QStringList{"Uruguay", ""}));
    EXPECT_EQ(names("ClassificaSquadra", 3), (QStringList{"", "", ""}));
}

TEST_F(BracketPage, UndecidedPlacingsAndANegativeScore)
{
    // Group B's runner-up not chosen; groups E and F not at all.
    startOn({{254, "Uruguay"}, {264, "USA"}, {270, "Ghana"}});
    showPage(1);
    EXPECT_EQ(names("OttaviSquadra", 6),
              (QStringList{"Uruguay", "(not fixed)", "USA", "Ghana", "(not fixed)", "(not fixed)"}));
    typeScore("RisultatoOttavi", 0, QStringLiteral("3"));
    typeScore("RisultatoOttavi", 1, QStringLiteral("0"));
    // A win against "(not fixed)" sends nobody on, and the slot stays black.
    EXPECT_EQ(slot("QuartiSquadra", 0)->Text(), QString()) << "no team against (not fixed)";
    EXPECT_EQ(colourOf(slot("QuartiSquadra", 0)), QColor(0, 0, 0));
    typeScore("RisultatoOttavi", 4, QStringLiteral("1"));
    typeScore("RisultatoOttavi", 5, QStringLiteral("1"));
    // A level score puts the marker forward even between two unfixed sides.
    expectLevelMarker(slot("QuartiSquadra", 2));

    // "-3" counts three goals, as it is stored.
    typeScore("RisultatoOttavi", 2, QStringLiteral("-3"));
    typeScore("RisultatoOttavi", 3, QStringLiteral("1"));
    EXPECT_EQ(slot("QuartiSquadra", 1)->Text(), QStringLiteral("USA"));
    // The field holding "-3" shows a smaller text than the one holding "1".
    EXPECT_EQ(field("RisultatoOttavi", 2)->textSize(), 10);
    EXPECT_EQ(field("RisultatoOttavi", 3)->textSize(), 12);

    ASSERT_TRUE(App->ComandoSalva());
    EXPECT_EQ(fileLines().at(295), QStringLiteral("3"));
    startProgram();
    showPage(1);
    EXPECT_EQ(field("RisultatoOttavi", 2)->Text(), QStringLiteral("3"));
    EXPECT_EQ(names("QuartiSquadra", 3), (QStringList{"", "USA", "draws ?!!!"}));
}

TEST_F(BracketPage, StatisticsFirstThenTheBracketShowTheSameNames)
{
    startOn(worldCup2010());
    showPage(2);
    showPage(1);
    expect2010Bracket();
}

TEST_F(BracketPage, SavingStoresTheScoresAsTheDatabaseKeepsThem)
{
    // The settings line as a save writes it, so that only the scores can differ.
    startOn(with(worldCup2010(), {{3, "1<->0<-><-><->"}}));
    // The settings line is already in its rebuilt form, so after the save only the three typed
    // scores differ.
    const QStringList before = fileLines();
    showPage(1);
    // Stored as typed numbers: "07" becomes "7", "-1" becomes "1", and "a", which is no number,
    // becomes "0".
    typeScore("RisultatoQuarti", 0, QStringLiteral("07"));
    typeScore("RisultatoQuarti", 1, QStringLiteral("-1"));
    typeScore("RisultatoQuarti", 2, QStringLiteral("a"));
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    // Ctrl+S needs the window active to reach its save shortcut.
    QTest::keyClick(W(), Qt::Key_S, Qt::ControlModifier);
    const QStringList after = fileLines();
    ASSERT_EQ(after.size(), 370);
    EXPECT_EQ(after.mid(310, 3), (QStringList{"7", "1", "0"}));
    for (int line = 1; line <= dbline::kCount; ++line)
        if (line < 311 || line > 313) {
            EXPECT_EQ(after[line - 1], before[line - 1]) << "line " << line;
        }
    const struct { int line; const char *label; } labels[] = {
        {293, "Eighth Finals Results:"}, {310, "Quarter Finals Results:"}, {319, "Semifinals Results:"},
        {324, "Third Place Results:"},   {327, "Finals Results:"},
    };
    for (const auto &l : labels)
        EXPECT_EQ(after[l.line - 1], QString::fromLatin1(l.label));
    EXPECT_FALSE(App->DatiModificati);
}

TEST_F(BracketPage, LoadingSetsTheScoresWholeAndDecidesNothing)
{
    // Scores are loaded into the fields as they are, with no limit on length and no decision.
    // Uruguay beats Chile 123-10 only once the page is shown.
    startOn({{254, "Uruguay"}, {260, "Chile"}, {294, "123"}, {295, "10"}, {325, "3"}, {326, "1"}});
    EXPECT_EQ(field("RisultatoOttavi", 0)->Text(), QStringLiteral("123")) << "the typing limit is for typing";
    // A two-digit score shows in size 10.
    EXPECT_EQ(field("RisultatoOttavi", 1)->textSize(), 10);
    EXPECT_EQ(field("RisultatoTerzo", 0)->Text(), QStringLiteral("3"));
    EXPECT_EQ(slot("OttaviSquadra", 0)->Text(), QString());
    EXPECT_EQ(slot("ClassificaSquadra", 2)->Text(), QString());
    EXPECT_FALSE(App->DatiModificati);
    showPage(1);
    EXPECT_EQ(slot("QuartiSquadra", 0)->Text(), QStringLiteral("Uruguay"));
}

// The final and the third-place match decide from their own two slots and scores.
TEST_F(BracketPage, TheLastTwoMatchesFillTheRanking)
{
    // A won final ranks the winner first and the loser second, with the winner red and the loser
    // black. A won third-place match ranks its winner third, shown in black. A level score ranks
    // the marker, with both sides grey. A missing score, a marker or an unfixed side ranks nobody.
    const QString D = QStringLiteral("draws ?!!!");
    const QColor red(220, 0, 0), black(0, 0, 0), grey(160, 160, 160), none;
    const struct {
        const char *scores, *teams;
        QString a, b, scoreA, scoreB;
        QStringList ranking; // places of this match
        QColor colourA, colourB; // invalid: unchanged
    } cases[] = {
        {"RisultatoFinale", "FinaleSquadra", "Italy", "France", "2", "1", {"Italy", "France"}, red, black},
        {"RisultatoFinale", "FinaleSquadra", "Italy", "France", "0", "3", {"France", "Italy"}, black, red},
        {"RisultatoFinale", "FinaleSquadra", "Italy", "France", "1", "01", {D, D}, grey, grey},
        {"RisultatoFinale", "FinaleSquadra", "Italy", "France", "2", "", {"", ""}, none, none},
        {"RisultatoFinale", "FinaleSquadra", D, "France", "2", "1", {"", ""}, none, black},
        {"RisultatoFinale", "FinaleSquadra", D, D, "2", "1", {"", ""}, red, red},
        {"RisultatoFinale", "FinaleSquadra", "", "France", "2", "1", {"", ""}, black, black},
        {"RisultatoFinale", "FinaleSquadra", "Italy", "(not fixed)", "0", "1", {"", ""}, black, black},
        {"RisultatoFinale", "FinaleSquadra", "(not fixed)", "France", "", "", {"", ""}, black, black},
        {"RisultatoTerzo", "TerzoSquadra", "Italy", "France", "3", "2", {"Italy"}, black, black},
        {"RisultatoTerzo", "TerzoSquadra", "Italy", "France", "2", "2", {D}, grey, grey},
        {"RisultatoTerzo", "TerzoSquadra", "Italy", D, "3", "2", {""}, black, none},
        {"RisultatoTerzo", "TerzoSquadra", "", "France", "3", "2", {""}, black, black},
        {"RisultatoTerzo", "TerzoSquadra", "Italy", "(not fixed)", "", "2", {""}, black, black},
    };
    startProgram();
    showPage(1);
    // A colour the page never sets, so an unchanged colour can be told apart from black.
    const QColor unset(1, 2, 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2-%3 %4-%5").arg(c.teams, c.a, c.b, c.scoreA, c.scoreB).toStdString());
        // Every place starts as "old", so the test can show that each match writes only its own
        // places.
        for (int p = 0; p < 3; ++p)
            slot("ClassificaSquadra", p)->setText(QStringLiteral("old"));
        slot(c.teams, 0)->setText(c.a);
        slot(c.teams, 1)->setText(c.b);
        slot(c.teams, 0)->setTextColor(unset);
        slot(c.teams, 1)->setTextColor(unset);
        // The first score is put straight into the line edit and only the second is typed, so the
        // decision runs with both scores in place.
        field(c.scores, 0)->lineEdit()->setText(c.scoreA);
        typeScore(c.scores, 1, c.scoreB);
        // A final ranks two places and a third-place match one, so the length of the expected
        // ranking tells which match this is.
        const bool isFinal = c.ranking.size() == 2;
        EXPECT_EQ(names("ClassificaSquadra", 3).mid(isFinal ? 0 : 2, c.ranking.size()), c.ranking);
        EXPECT_EQ(slot("ClassificaSquadra", isFinal ? 2 : 0)->Text(), QStringLiteral("old")) << "the other match's place";
        EXPECT_EQ(colourOf(slot(c.teams, 0)), c.colourA.isValid() ? c.colourA : unset);
        EXPECT_EQ(colourOf(slot(c.teams, 1)), c.colourB.isValid() ? c.colourB : unset);
    }
}

// A final or third-place match that loses a side keeps no colour of its decision.
TEST_F(BracketPage, AMatchLosingASideTurnsBothNamesBlack)
{
    // Each case decides the match, then empties a semi-final score. Score index / 2 is the
    // semi-final, and so the slot of this match that it fed: score 3 feeds slot 1.
    const QColor red(220, 0, 0), black(0, 0, 0), grey(160, 160, 160);
    const struct {
        const char *scores, *teams;
        QString scoreA, scoreB;
        QColor colourA, colourB;
        int clearedSemiFinalScore; // empties slot score / 2 of the match
    } cases[] = {
        {"RisultatoFinale", "FinaleSquadra", "0", "1", black, red, 0},
        {"RisultatoFinale", "FinaleSquadra", "2", "2", grey, grey, 3},
        {"RisultatoTerzo", "TerzoSquadra", "1", "1", grey, grey, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2-%3").arg(c.teams, c.scoreA, c.scoreB).toStdString());
        startOn(worldCup2010());
        showPage(1);
        typeScore(c.scores, 0, c.scoreA);
        typeScore(c.scores, 1, c.scoreB);
        ASSERT_EQ(colourOf(slot(c.teams, 0)), c.colourA);
        ASSERT_EQ(colourOf(slot(c.teams, 1)), c.colourB);

        typeScore("RisultatoSemiFinali", c.clearedSemiFinalScore, QString());
        EXPECT_EQ(slot(c.teams, c.clearedSemiFinalScore / 2)->Text(), QString());
        EXPECT_EQ(colourOf(slot(c.teams, 0)), black);
        EXPECT_EQ(colourOf(slot(c.teams, 1)), black);
        EXPECT_EQ(names("ClassificaSquadra", 3), QStringList(3, QString()));
    }
}

TEST_F(BracketPage, ALevelSemiFinalMarksBothNextSlots)
{
    startProgram();
    showPage(1);
    // Names are set straight into semi-final 1, whose scores are indices 2 and 3.
    slot("SemifinaleSquadra", 2)->setText(QStringLiteral("Spain"));
    slot("SemifinaleSquadra", 3)->setText(QStringLiteral("Germany"));
    typeScore("RisultatoSemiFinali", 2, QStringLiteral("1"));
    typeScore("RisultatoSemiFinali", 3, QStringLiteral("1"));
    expectLevelMarker(slot("FinaleSquadra", 1));
    EXPECT_EQ(slot("TerzoSquadra", 1)->Text(), QStringLiteral("draws ?!!!"));
    // The third-place slot gets the marker's text, but its size stays 11.
    EXPECT_EQ(slot("TerzoSquadra", 1)->textSize(), 11) << "only the finalist takes the draw style";

    typeScore("RisultatoSemiFinali", 3, QStringLiteral("0"));
    EXPECT_EQ(slot("FinaleSquadra", 1)->Text(), QStringLiteral("Spain"));
    EXPECT_EQ(slot("FinaleSquadra", 1)->textSize(), 11);
    EXPECT_EQ(colourOf(slot("FinaleSquadra", 1)), QColor(0, 0, 0));
    EXPECT_EQ(slot("TerzoSquadra", 1)->Text(), QStringLiteral("Germany"));
    // The winner of semi-final 1 goes to final slot 1, and slot 0 stays empty.
    EXPECT_EQ(names("FinaleSquadra", 1), QStringList{QString()}) << "semi-final 1 feeds slot 1 only";
}

TEST_F(BracketPage, TheLayoutOfThePage)
{
    startProgram();
    // Every bracket-page control in its place of the creation order.
    std::vector<std::pair<int, fw::Control *>> made;
    // Columns: 0 is the creation number, 2 the array name and 3 the index.
    for (const QString &row : fixtureRows().mid(1)) {
        const QStringList c = row.split(u'\t');
        const int seq = c[0].toInt();
        // These ranges hold 201 + 3 + 13 = 217 controls, the count checked below.
        if ((seq >= 252 && seq <= 452) || (seq >= 618 && seq <= 620) || (seq >= 629 && seq <= 641)) {
            fw::Control *control = W()->control(c[2], c[3].toInt());
            ASSERT_NE(control, nullptr) << c[2].toStdString() << " " << c[3].toStdString();
            EXPECT_EQ(control->TabPanelIndex(), 2) << c[2].toStdString();
            made.push_back({seq, control});
        }
    }
    EXPECT_EQ(made.size(), 217u);
    const auto &order = W()->controlsInCreationOrder();
    // Each selected control comes before the next one in the window's creation order.
    for (std::size_t i = 1; i < made.size(); ++i)
        EXPECT_LT(std::find(order.begin(), order.end(), made[i - 1].second),
                  std::find(order.begin(), order.end(), made[i].second));

    const struct { const char *name; int index; QRect rect; } cases[] = {
        {"Sfondo", 0, {25, 51, 156, 39}},           {"Sfondo", 14, {407, 162, 180, 45}},
        {"BandieraOttavi", 15, {31, 436, 25, 16}},  {"OttaviSquadra", 12, {62, 366, 100, 16}},
        {"RisultatoOttavi", 15, {165, 434, 16, 20}}, {"QuartiSquadra", 6, {237, 386, 100, 16}},
        {"BandieraSemiFinali", 3, {381, 318, 25, 16}}, {"FinaleSquadra", 1, {445, 188, 115, 16}},
        {"RisultatoFinale", 1, {569, 185, 16, 20}}, {"RisultatoTerzo", 1, {558, 254, 16, 20}},
        {"TestoDatatabellone", 14, {420, 224, 152, 10}}, {"TestoDatatabellone", 15, {410, 148, 175, 12}},
        {"BandieraClassifica", 2, {445, 428, 25, 16}}, {"StaticText7", fw::kNoIndex, {429, 429, 14, 16}},
        {"Canvas1", fw::kNoIndex, {181, 39, 19, 416}}, {"Canvas4", fw::kNoIndex, {384, 364, 42, 83}},
        {"CampoDiffFuso", 1, {493, 33, 55, 21}},    {"Line102", fw::kNoIndex, {418, 254, 154, 1}},
        {"Line26", fw::kNoIndex, {200, 67, 1, 43}},  {"Line50", fw::kNoIndex, {407, 158, 1, 50}},
    };
    for (const auto &c : cases) {
        fw::Control *control = W()->control(QString::fromLatin1(c.name), c.index);
        ASSERT_NE(control, nullptr) << c.name;
        // Rectangles in window coordinates; the widget must map to the same origin inside the
        // content.
        EXPECT_EQ(control->windowRect(), c.rect) << c.name << " " << c.index;
        QWidget *widget = control->widget();
        EXPECT_EQ(widget->mapTo(W()->content(), QPoint(0, 0)), c.rect.topLeft()) << c.name << " " << c.index;
        // Shown whole, also where it stands just outside the control it belongs to.
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << c.name << " " << c.index;
    }
    EXPECT_EQ(names("OttaviSquadra", 16), QStringList(16, QString())) << "empty until seeded";
    EXPECT_EQ(slot("TestoDatatabellone", 0)->Text(), QStringLiteral("26/6/2010 - Ore 16,00 - Port Elizabeth"));
    EXPECT_EQ(W()->ctl<fw::Rectangle>(QStringLiteral("Sfondo"), 9)->FillColor, QColor(255, 255, 255));
    EXPECT_EQ(slot("StaticText8", fw::kNoIndex)->Text(), QStringLiteral("FINAL"));
    EXPECT_EQ(slot("StaticText1", fw::kNoIndex)->Text(), QStringLiteral("THIRD PLACE"));
    EXPECT_EQ(slot("StaticText3", fw::kNoIndex)->Text(), QStringLiteral("FINAL RANK"));
    EXPECT_EQ(colourOf(slot("ClassificaSquadra", 0)), QColor(0xc9, 0x0a, 0x0d));
    EXPECT_EQ(colourOf(slot("ClassificaSquadra", 1)), QColor(0, 0, 0));
}

TEST_F(BracketPage, ItalianCaptions)
{
    startProgram(QStringLiteral("IT"));
    EXPECT_EQ(slot("StaticText8", fw::kNoIndex)->Text(), QStringLiteral("FINALE"));
    EXPECT_EQ(slot("StaticText1", fw::kNoIndex)->Text(), QStringLiteral("TERZO POSTO"));
    EXPECT_EQ(slot("StaticText3", fw::kNoIndex)->Text(), QStringLiteral("CLASSIFICA FINALE"));
    EXPECT_EQ(slot("TestoDatatabellone", 13)->Text(), QStringLiteral("7/7/2010 - Ore 20,30 - Durban"));
}

TEST_F(BracketPage, AClickOnAScoreReachesItsField)
{
    startOn(worldCup2010());
    showPage(1);
    // What lies under the pointer, as the window hands a click down to its controls.
    for (const auto &[array, count] : {std::pair{"RisultatoOttavi", 16}, {"RisultatoQuarti", 8},
                                       {"RisultatoSemiFinali", 4}, {"RisultatoFinale", 2}, {"RisultatoTerzo", 2}})
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(W()->content()->childAt(field(array, i)->windowRect().center()), field(array, i)->lineEdit())
                << array << " " << i;

    // (173, 444) lies inside the last round of 16 score, whose rectangle is 165 to 180 across and
    // 434 to 453 down.
    QWidget *target = W()->content()->childAt(173, 444);
    ASSERT_EQ(target, field("RisultatoOttavi", 15)->lineEdit());
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(W()->content(), QPoint(173, 444)));
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    // A 2 there beats Spain 1-2, so Portugal heads the ranking.
    EXPECT_EQ(field("RisultatoOttavi", 15)->Text(), QStringLiteral("2")) << "the click selected the score";
    EXPECT_EQ(slot("ClassificaSquadra", 0)->Text(), QStringLiteral("Portugal"));
}

TEST_F(BracketPage, TabVisitsTheScoresInOrderAndSelectsThem)
{
    startOn(worldCup2010());
    showPage(1);
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    // Tabbing starts from the last round of 16 score and must visit each later round's scores in
    // index order.
    QLineEdit *first = field("RisultatoOttavi", 15)->lineEdit();
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    const struct { const char *array; int count; } rounds[] = {
        {"RisultatoQuarti", 8}, {"RisultatoSemiFinali", 4}, {"RisultatoFinale", 2}, {"RisultatoTerzo", 2}};
    for (const auto &r : rounds) {
        for (int i = 0; i < r.count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QLineEdit *edit = field(r.array, i)->lineEdit();
            ASSERT_TRUE(edit->hasFocus()) << r.array << " " << i;
            EXPECT_EQ(edit->selectedText(), edit->text()) << "the whole score selected";
        }
    }
    // A typed digit replaces the selected score.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    // The third-place match read 2-3; a 5 replacing the 3 still leaves Germany the winner, in
    // third place.
    EXPECT_EQ(field("RisultatoTerzo", 1)->Text(), QStringLiteral("5"));
    EXPECT_EQ(names("ClassificaSquadra", 3).at(2), QStringLiteral("Germany"));
}

// The dark strokes of a picture on screen inside `area`, top to bottom, each as the set
// of boxes it reaches: boxes with a pixel just outside the area next to the stroke.
std::vector<std::set<int>> strokesReaching(const QImage &page, const QRect &area, const std::vector<QRect> &boxes)
{
    // A pixel is dark only inside the area, so strokes never spread outside it.
    const auto dark = [&](QPoint p) { return area.contains(p) && qGray(page.pixel(p)) < 128; };
    std::vector<std::set<int>> strokes;
    std::set<std::pair<int, int>> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // seen is shared by all strokes, so each dark pixel belongs to exactly one stroke, and
            // strokes come in order of their first pixel in a top-to-bottom scan.
            if (!dark({x, y}) || !seen.insert({x, y}).second)
                continue;
            std::set<int> reached;
            std::vector<QPoint> todo{{x, y}};
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                // Flood fill over four neighbours; a neighbour just outside the area counts as a
                // point the stroke reaches, recorded for every box containing it.
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (!area.contains(q)) {
                        for (std::size_t b = 0; b < boxes.size(); ++b)
                            if (boxes[b].contains(q))
                                reached.insert(int(b));
                    } else if (dark(q) && seen.insert({q.x(), q.y()}).second) {
                        todo.push_back(q);
                    }
                }
            }
            strokes.push_back(reached);
        }
    return strokes;
}

TEST_F(BracketPage, TheConnectorLinesJoinTheBoxes)
{
    // The real connector pictures must be in place before the start, since a picture once loaded
    // stays for the whole run.
    for (const char *file : kConnectorFiles)
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUARZOLA_RESOURCES "/") + QLatin1String(file),
                                QDir(resources()).filePath(QLatin1String(file))));
    startProgram();
    showPage(1);
    const QImage page = W()->content()->grab().toImage();
    std::vector<QRect> boxes; // each match box with the date bar above it
    // Raising each box's top by 12 pixels takes in the date bar above it, where a stroke may end.
    for (int n = 0; n < 16; ++n)
        boxes.push_back(W()->control(QStringLiteral("Sfondo"), n)->windowRect().adjusted(0, -12, 0, 0));
    // Boxes 2k and 2k + 1 of a column meet in box k of the next.
    const struct { const char *canvas; int firstBox, nextBox, pairs; } connectors[] = {
        {"Canvas1", 0, 8, 4}, {"Canvas2", 8, 12, 2}, {"Canvas3", 12, 14, 1}};
    for (const auto &c : connectors) {
        std::vector<std::set<int>> joins;
        for (int k = 0; k < c.pairs; ++k)
            joins.push_back({c.firstBox + 2 * k, c.firstBox + 2 * k + 1, c.nextBox + k});
        const QRect area = W()->control(QString::fromLatin1(c.canvas), fw::kNoIndex)->windowRect();
        EXPECT_EQ(strokesReaching(page, area, boxes), joins) << c.canvas;
    }
}
