/*
 * Drives the statistics tab's text and HTML export buttons and the copy-data menu command through
 * the running program, comparing what they write and hand over with stored files or expected
 * lines. The Export fixture replaces the save dialog through the framework hook: it records every
 * proposed name and returns a chosen path, or an empty string for Cancel. Each test starts the
 * program, sometimes on a fixture of results, switches to a tab and waits for the figures before
 * pressing buttons. The failure cases check that the earlier file stays as it was and that exactly
 * one message names the path and the reason.
 */
#include "framework/hooks.h"
#include "mainwindow/menu.h"
#include "tests/stats_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

using namespace stats;

namespace {
// A few results, a team renamed with markup characters, and a name beyond ASCII.
Lines smallFixture()
{
    // Four entries share this one text with &, < and >, and the first test checks that it reaches
    // Testo(2) exactly as written before any export.
    const QString renamed = QStringLiteral("A&B <x>"); // Mexico, wherever it stands
    return {{7, renamed},  {22, renamed}, {26, renamed}, {333, renamed}, {8, "2"}, {9, "1"},
            {44, "2"},     {45, "0"},     {194, "0"},    {195, "0"}};
}

// Reads an expected file from the folder named by QUARZOLA_FIXTURES. A file that will not open
// fails the test with its name but still returns empty bytes, so the comparison that follows fails
// as well.
QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(QUARZOLA_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Unlike golden, a file that cannot be opened is not a failure here: it yields empty bytes, which
// any comparison with expected contents then rejects.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds to ProgramTest an answer for the save dialog, a button press by control name, and a read of
// the single copied text.
class Export : public ProgramTest {
protected:
    // The save dialog proposes a name; the test answers with a file, or Cancel (empty).
    void answerSaveDialog(const QString &answer)
    {
        // Each call replaces the hook, so the last answer set applies to every later dialog. The
        // lambda keeps a pointer to this fixture.
        fw::hooks().saveFileName = [this, answer](QWidget *, const QString &proposed) {
            proposedNames << proposed;
            return answer;
        };
    }
    // QTest::mouseClick with no position clicks the centre of the widget.
    void press(const char *name) { QTest::mouseClick(button(name)->widget(), Qt::LeftButton); }
    QString copied()
    {
        // Clearing first makes the size check count only the hand-over from this menu choice.
        rec.clipboard.clear();
        EXPECT_TRUE(Menu().Choose(QStringLiteral("EditCopiaDati")));
        // More than one hand-over fails the test. With none, value(0) returns an empty string, so
        // callers see empty text.
        EXPECT_LE(rec.clipboard.size(), 1) << "one hand-over";
        return rec.clipboard.value(0);
    }
    // Every name the dialog proposed, in order, across all presses in one test.
    QStringList proposedNames;
};
} // namespace

TEST_F(Export, AllMatchesAsTextAndAsHtmlPage)
{
    startOn(*this, smallFixture());
    // The renamed text is shown in Testo(2) unchanged before any export.
    ASSERT_EQ(W()->Testo(2)->Text(), QStringLiteral("A&B <x>"));
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    // Choosing another match set recomputes the figures, so the export has to wait for them again.
    chooseMatchSet(2);
    ASSERT_TRUE(waitForFigures());

    // Each press needs its own answer set beforehand, because the hook returns whatever was set
    // last.
    answerSaveDialog(folder() + QStringLiteral("stats.txt"));
    press("TastoEsportaTXT");
    answerSaveDialog(folder() + QStringLiteral("stats.html"));
    press("TastoEsportaHTML");
    // The proposed names follow the match set, not the paths the test answers with.
    EXPECT_EQ(proposedNames, (QStringList{"Quarzola (Global).txt", "Quarzola (Global).html"}));
    EXPECT_EQ(bytesOf(folder() + QStringLiteral("stats.txt")), golden("stats_all_matches.txt"));
    EXPECT_EQ(bytesOf(folder() + QStringLiteral("stats.html")), golden("stats_all_matches.html"));
    // Successful exports raise no message.
    EXPECT_TRUE(rec.messages.isEmpty());

    // The copy of the page is the text file's lines, each ended by CR instead.
    EXPECT_EQ(copied().toUtf8(), golden("stats_all_matches.txt").replace('\n', '\r'));
}

TEST_F(Export, TheHtmlPageOfEachMatchSet)
{
    startOn(*this, smallFixture());
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    // Both exports in this test answer the same path, so the second page overwrites the first.
    const QString path = folder() + QStringLiteral("page.html");
    answerSaveDialog(path);
    press("TastoEsportaHTML");
    // Splitting at LF leaves one empty piece after the final LF, which the next line removes and
    // checks.
    QStringList writes = QString::fromUtf8(bytesOf(path)).split(u'\n');
    ASSERT_EQ(writes.takeLast(), QString()) << "LF after the last write";
    // With no knockout match counted, the page is the 16 fixed writes checked below. This set adds
    // its team rows to those.
    ASSERT_EQ(writes.size(), 112);
    // The title writes the stage's degree sign as an HTML entity, while the proposed file name
    // keeps the character itself.
    EXPECT_EQ(writes.at(1), QStringLiteral("<TITLE>FIFA WORLD CUP 2010 - STATISTICS (1&deg; Stage)</TITLE>"));
    // Only the length of write 3 (640 characters) is pinned here; its content is left to the
    // stored-file test.
    EXPECT_EQ(writes.at(3).size(), 640);
    EXPECT_TRUE(writes.at(8).contains(QStringLiteral(">Team</SPAN></TD><TD align='center' width='13%'><span "
                                                     "class='tableheader'>Group Points</SPAN>")));
    EXPECT_EQ(writes.at(10), QStringLiteral("<TR bgcolor='#f5f5f5'>"));
    EXPECT_TRUE(writes.at(11).startsWith(QStringLiteral("<TD  nowrap><span class='team'>South Africa</SPAN></TD>"
                                                        "<TD align='center' width='13%'><span class='number'>3</SPAN>")));
    // Rows that open at 10 and at 103 fit three writes per row, with row 31 counted from zero: 10
    // + 3 × 31 = 103. The odd row takes the other background colour.
    EXPECT_EQ(writes.at(103), QStringLiteral("<TR bgcolor='#dcdcdc'>")) << "row 31";

    chooseMatchSet(1);
    ASSERT_TRUE(waitForFigures());
    press("TastoEsportaHTML");
    // SkipEmptyParts drops the empty piece after the last LF, so no takeLast is needed here.
    writes = QString::fromUtf8(bytesOf(path)).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(writes.size(), 16) << "no knockout match counted: the fixed writes alone";
    // Without group results the header has no Group Points column, unlike the header of the first
    // set.
    EXPECT_EQ(writes.at(8), QStringLiteral("<TD><span class='tableheader'>Team</SPAN></TD><TD align='center' "
                                           "width='13%'><span class='tableheader'>Matches</SPAN></TD><TD "
                                           "align='center' width='13%'><span class='tableheader'>Wins</SPAN></TD>"
                                           "<TD align='center' width='13%'><span class='tableheader'>Draws</SPAN>"
                                           "</TD><TD align='center' width='13%'><span class='tableheader'>Losses"
                                           "</SPAN></TD><TD align='center' width='13%'><span class='tableheader'>"
                                           "Goals For</SPAN></TD><TD align='center' width='13%'><span "
                                           "class='tableheader'>Goals Against</SPAN></TD>"));
    // The same saved path still gets a proposal named after set 1's stage.
    EXPECT_EQ(proposedNames.last(), QStringLiteral("Quarzola (2° Stage).html"));
}

TEST_F(Export, CancelWritesNothingAndSaysNothing)
{
    startProgram();
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    // An empty answer stands for Cancel, and it stays set for both presses.
    answerSaveDialog(QString());
    press("TastoEsportaTXT");
    press("TastoEsportaHTML");
    EXPECT_EQ(proposedNames, (QStringList{"Quarzola (1° Stage).txt", "Quarzola (1° Stage).html"}));
    // Only the file named App->NomeDB remains in the folder, so neither export created anything.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{App->NomeDB});
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(Export, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    startProgram();
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    // A folder the program may not write into, holding an earlier export.
    const QString locked = folder() + QStringLiteral("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    QString target = locked + QStringLiteral("/stats.txt");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export\n");
    }
    // Read and search for the owner only, so no file can be made in the folder while the old
    // export stays readable.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The probe tests whether the lock actually holds for the user running the test.
    QFile probe(locked + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        // Permissions do not bind this user: a file of the system stands in.
        probe.close();
        probe.remove();
        target = QStringLiteral("/proc/version");
    }
    const QByteArray before = bytesOf(target);
    // The original must not be empty, so that "unchanged" cannot be satisfied by a file left
    // empty.
    ASSERT_FALSE(before.isEmpty());
    answerSaveDialog(target);
    press("TastoEsportaTXT");
    // Write permission is given back before the checks, so the temporary folder can still be
    // removed if an assertion below stops the test.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(bytesOf(target), before);
    ASSERT_EQ(rec.messages.size(), 1);
    // The message names the target path, whichever of the two targets was used.
    EXPECT_TRUE(rec.messages.at(0).contains(target)) << rec.messages.at(0).toStdString();
    EXPECT_TRUE(rec.messages.at(0).startsWith(QStringLiteral("The statistics could not be saved:")));
}

TEST_F(Export, AReadOnlyFileOrALinkToNothingIsLeftAsItIs)
{
    startProgram();
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    // The superuser may write any file: the exports run as an ordinary user.
    OrdinaryUser user(folder());
    // Either the user switch took effect or the test was not running as root. Otherwise root could
    // write the read-only file, and the first case would not fail.
    ASSERT_TRUE(user.active() || geteuid() != 0);
    const QString readOnly = folder() + QStringLiteral("stats.txt");
    {
        QFile old(readOnly);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export\n");
    }
    // Mode 0444: everyone may read and no one may write.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QString nowhere = folder() + QStringLiteral("unmounted/stats.html");
    const QString link = folder() + QStringLiteral("stats.html");
    // The link points into a folder that does not exist, so opening through it finds no such file.
    ASSERT_TRUE(QFile::link(nowhere, link));
    const struct {
        QString file;
        const char *button;
        const char *why;
    } cases[] = {
        {readOnly, "TastoEsportaTXT", "Permission denied"},
        {link, "TastoEsportaHTML", "No such file or directory"},
    };
    // Each case clears the messages first, so the single-message check counts only the message
    // from its own press.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        rec.messages.clear();
        answerSaveDialog(c.file);
        press(c.button);
        ASSERT_EQ(rec.messages.size(), 1);
        EXPECT_TRUE(rec.messages.at(0).startsWith(QStringLiteral("The statistics could not be saved:")));
        EXPECT_TRUE(rec.messages.at(0).contains(c.file));
        EXPECT_TRUE(rec.messages.at(0).contains(QString::fromLatin1(c.why))) << rec.messages.at(0).toStdString();
    }
    EXPECT_EQ(bytesOf(readOnly), QByteArray("old export\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(readOnly).constData(), &st), 0);
    // The mode is compared with the 0444 set above: the failed export must not change permissions.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), nowhere);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    // Three entries: the database file, the read-only export and the dangling link. QDir::System
    // is needed to list a dangling link at all, and a leftover temporary file would raise the
    // count.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3) << "no copy left";
}

TEST_F(Export, ItalianNamesAndHeaders)
{
    startProgram(QStringLiteral("IT"));
    clickTab(2);
    ASSERT_TRUE(waitForFigures());
    chooseMatchSet(0);
    ASSERT_TRUE(waitForFigures());
    const QString path = folder() + QStringLiteral("statistiche.txt");
    answerSaveDialog(path);
    press("TastoEsportaTXT");
    EXPECT_EQ(proposedNames, QStringList{"Quarzola (1° Turno).txt"});
    const QStringList lines = QString::fromUtf8(bytesOf(path)).split(u'\n');
    // 34 pieces after splitting: the header first, and an empty piece last, after the final LF.
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines.at(0), QStringLiteral("Squadra\tPunti gruppo\tNumero Incontri\tVittorie\tPareggi\tSconfitte\t"
                                          "Reti Segnate\tReti Subite"));
    // With no results entered, every figure for the first team is zero.
    EXPECT_EQ(lines.at(1), QStringLiteral("Sudafrica\t0\t0\t0\t0\t0\t0\t0"));
}

TEST_F(Export, CopyOfTheGroupsPage)
{
    startProgram();
    // The click at (24, 16) inside the group button with index 2 makes group 3 active, as the
    // assertion checks.
    QTest::mouseClick(W()->TastoGruppo(2)->widget(), Qt::LeftButton, {}, QPoint(24, 16));
    ASSERT_EQ(App->GruppoAttivo, 3);
    // Entering 2 and 1 into the first two result fields gives the first match's score, copied as "
    // 2 - 1".
    typeInto(W()->Risultato(0), QStringLiteral("2"));
    typeInto(W()->Risultato(1), QStringLiteral("1"));
    const QStringList lines = copied().split(u'\r');
    // Splitting at CR leaves an empty piece after the final CR, hence 8 pieces for 7 lines.
    ASSERT_EQ(lines.size(), 8) << "7 lines, each ended by CR";
    EXPECT_EQ(lines.at(0), QStringLiteral("Date\tMatches (Group C)\tResults"));
    EXPECT_EQ(lines.at(1), W()->Testo(0)->Text() + QStringLiteral("\tEngland - USA\t 2 - 1"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("Saturday, 12 June 2010 - 20:30 - Rustenburg\t")));
    // Rows 2 to 6 take their dates from every third Testo (3, 6, 9, 12, 15). An empty result is
    // written as two spaces, a dash and a space.
    for (int m = 1; m < 6; ++m) {
        const QStringList cells = lines.at(m + 1).split(u'\t');
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(cells.at(0), W()->Testo(3 * m)->Text());
        EXPECT_EQ(cells.at(2), QStringLiteral("  - "));
    }
    EXPECT_EQ(lines.at(7), QString());
    // The clipboard text ends its lines with CR alone, so no LF may appear in it.
    EXPECT_FALSE(rec.clipboard.at(0).contains(u'\n'));
}

TEST_F(Export, CopyOfTheBracket)
{
    // Only two team names and one score are set, so the first round-of-16 row is filled and the
    // others are not.
    Lines lines = {{254, "Uruguay"}, {260, "Korea Republic"}, {294, "2"}, {295, "1"}};
    startOn(*this, lines);
    clickTab(1);
    const QStringList copy = copied().split(u'\r');
    // The title rows and the final-rank lines count among the 26 lines.
    ASSERT_EQ(copy.size(), 27) << "26 lines, each ended by CR";
    EXPECT_EQ(copy.at(0), QStringLiteral("Date\tMatches\tResults"));
    EXPECT_EQ(copy.at(1), QStringLiteral("Round of 16"));
    EXPECT_EQ(copy.at(2), W()->ctl<fw::StaticText>(QStringLiteral("TestoDatatabellone"), 0)->Text()
                              + QStringLiteral("\tUruguay - Korea Republic\t 2 - 1"));
    EXPECT_EQ(copy.at(3).section(u'\t', 1), QStringLiteral("(not fixed) - (not fixed)\t  - "));
    // The piece indices imply 8 rows for the round of 16 (2 to 9), 4 for the quarterfinals (11 to
    // 14), 2 for the semifinals, and 1 each for third place and the final.
    EXPECT_EQ(copy.at(10), QStringLiteral("Quarterfinals"));
    // The winner of the filled match is carried into its quarterfinal, while its opponent is still
    // empty.
    EXPECT_EQ(copy.at(11).section(u'\t', 1), QStringLiteral("Uruguay - \t  - "));
    EXPECT_EQ(copy.at(15), QStringLiteral("Semifinals"));
    EXPECT_EQ(copy.at(18), QStringLiteral("Third Place"));
    EXPECT_EQ(copy.at(20), QStringLiteral("Final"));
    EXPECT_EQ(copy.at(22), QStringLiteral("Final Rank"));
    // mid(23) takes the three rank lines and the empty piece after the last CR.
    EXPECT_EQ(copy.mid(23), (QStringList{"1° ", "2° ", "3° ", ""}));
}

TEST_F(Export, CopyOfTheBracketInItalian)
{
    startProgram(QStringLiteral("IT"));
    clickTab(1);
    const QStringList copy = copied().split(u'\r');
    ASSERT_EQ(copy.size(), 27);
    EXPECT_EQ(copy.at(0), QStringLiteral("Data\tIncontri\tRisultati"));
    // The same 27 pieces appear in Italian, and titles are compared exactly, trailing space
    // included.
    EXPECT_EQ(copy.at(18), QStringLiteral("Terzo "));
    EXPECT_EQ(copy.at(22), QStringLiteral("Classifica Fibale"));
}

TEST_F(Export, CopyOfTheSchedule)
{
    startProgram();
    clickTab(3);
    // Reads the clipboard directly rather than through copied(), so a missing hand-over stops the
    // test.
    rec.clipboard.clear();
    EXPECT_TRUE(Menu().Choose(QStringLiteral("EditCopiaDati")));
    ASSERT_EQ(rec.clipboard.size(), 1);
    const QStringList lines = rec.clipboard.at(0).split(u'\r');
    // 64 matches plus the heading give 65 lines, and the empty piece after the last CR makes 66.
    ASSERT_EQ(lines.size(), 66) << "the heading and 64 matches, each ended by CR";
    EXPECT_EQ(lines.at(0), QStringLiteral("Date - Time\tMatches\tResults\tLocation"));
    EXPECT_EQ(lines.at(1), QStringLiteral("11/06/10 - 16:00\tSouth Africa - Mexico\t  - \tJohannesburg"));
    EXPECT_EQ(lines.at(65), QString());
    EXPECT_FALSE(rec.clipboard.at(0).contains(u'\n'));
}
