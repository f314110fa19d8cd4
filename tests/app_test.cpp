/*
 * Tests the program's 370-line database file and its settings line through the App object. makeApp
 * builds the app for a language. LeggiDatabase reads the file into Riga, which is indexed from 1,
 * and writes the language's defaults first when no file exists. ScriviDatabase and ComandoSalva
 * write Riga back, and the fixture's rec collects every message shown to the user. The tests check
 * the written defaults in each language, line ends, the New Zealand spelling swap, failed saves,
 * unreadable files, cleanup of leftover save copies, parsing and rebuilding of the settings line,
 * the Base64 password, the splash slogan, start-up timing and the translated platform dialogs.
 */
#include "app/app.h"
#include "app/dblines.h"
#include "app/dialog1.h"
#include "app/startup.h"
#include "framework/appfolder.h"
#include "framework/hooks.h"
#include "framework/random.h"
#include "framework/textfile.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "tests/testutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// One expected file line, numbered from 1 as an editor shows it, so the loops compare against
// index line - 1.
struct LineCase {
    int line;
    const char *text;
};

// Reads the literal as UTF-8, so expected texts with accents such as "Côte d'Ivoire" compare equal
// to the QString the program holds.
QString exe(const char *s) { return QString::fromUtf8(s); }

} // namespace

using Database = ProgramTest;

TEST_F(Database, FirstStartWritesTheEnglishDefaultAndReadsItBack)
{
    // With no file yet, LeggiDatabase must create it under the language's name and show no
    // message.
    makeApp(QStringLiteral("EN"));
    EXPECT_EQ(App->NomeDB, QStringLiteral("Quarzola DB (EN).tdb"));
    ASSERT_FALSE(QFileInfo::exists(dbPath()));
    App->LeggiDatabase();
    ASSERT_TRUE(QFileInfo::exists(folder() + QStringLiteral("Quarzola DB (EN).tdb")));
    EXPECT_TRUE(rec.messages.isEmpty());

    const QByteArray bytes = fileBytes();
    // 370 LF bytes for 370 lines means every line, the last one included, ends with a single LF,
    // with no CR and no byte order mark in front.
    EXPECT_EQ(bytes.count('\n'), 370);
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // The bytes C3 B4 are "ô" in UTF-8, so this shows the file is not written in Latin-1.
    EXPECT_TRUE(bytes.contains("\nC\xC3\xB4te d'Ivoire\n")) << "UTF-8 on disk";

    const QStringList file = fileLines();
    ASSERT_EQ(file.size(), 370);
    const LineCase cases[] = {
        {1, "http://www.quarzola.example/quarzola/<->1.1<->quarzolaonlinedb"},
        {2, "Active group:"},
        {3, "1<->0<->"},
        {4, "GroupA:"},
        {5, "Friday 11 June 2010 - Time 16,00 - Johannesburg"},
        {6, "South Africa"},
        {7, "Mexico"},
        {8, ""},
        {9, ""},
        {25, "Tuesday 22 June 2010 - Time 16,00 - Rustemburg"},
        {67, "Saturday 12 June 2010 - Time 20,30 - Rustenburg"},
        {68, "England"},
        {166, "New Zeland"},
        {191, "Tuesday 15 June 2010 - Time 16,00 - Port Elizabeth"},
        {192, "Côte d'Ivoire"},
        {221, "GroupH:"},
        {247, "Friday 25 June 2010 - Time 20,30 - Mangaung"},
        {252, "FINAL GROUPS RANKING"},
        {253, "GroupA:"},
        {254, "(not fixed)"},
        {292, "(not fixed)"},
        {293, "Eighth Finals Results:"},
        {294, ""},
        {310, "Quarter Finals Results:"},
        {319, "Semifinals Results:"},
        {324, "Third Place Results:"},
        {327, "Finals Results:"},
        {329, ""},
        {330, "STATS GROUPS RANKING"},
        {331, "GroupA:"},
        {332, "South Africa"},
        {359, "New Zeland"},
        {362, "Côte d'Ivoire"},
        {370, "Switzerland"},
    };
    for (const LineCase &c : cases)
        EXPECT_EQ(file.at(c.line - 1), exe(c.text)) << "line " << c.line;

    // Every date line splits into day, month, year, hour and minute where the
    // kick-off conversion looks for them.
    for (int g = 1; g <= 8; ++g)
        for (int m = 0; m < 6; ++m) {
            // MatchDate(g, m) gives the 1-based line of the date of match m of group g, with eight
            // groups of six matches each.
            QString dateLine = file.at(dbline::MatchDate(g, m) - 1);
            // Turning the comma into a space splits "Time 16,00" into "Time", "16", "00", so
            // fields 2 and 3 are month and year and fields 6 and 7 are the two-digit hour and
            // minute.
            const QStringList f = dateLine.replace(u',', u' ').split(u' ');
            EXPECT_EQ(f.at(3), QStringLiteral("2010"));
            EXPECT_EQ(f.at(2), QStringLiteral("June"));
            EXPECT_EQ(f.at(6).size(), 2);
            EXPECT_EQ(f.at(7).size(), 2);
        }

    // In memory the team is spelled right.
    for (int i : {166, 177, 187, 359})
        EXPECT_EQ(App->Riga[i], QStringLiteral("New Zealand")) << i;
    // Riga[0] has no file line behind it and stays a null string.
    EXPECT_EQ(App->Riga[0], QString());
}

TEST_F(Database, TheItalianBuildWritesTheItalianFile)
{
    makeApp(QStringLiteral("IT"));
    // The Italian file name carries "ITA" while the language code passed in is "IT".
    EXPECT_EQ(App->NomeDB, QStringLiteral("Quarzola DB (ITA).tdb"));
    App->LeggiDatabase();
    const QStringList file = fileLines();
    ASSERT_EQ(file.size(), 370);
    const LineCase cases[] = {
        {2, "Gruppo attivo:"},
        {3, "1<->0<->"},
        {4, "GruppoA:"},
        {5, "Venerdì 11 Giugno 2010 - Ore 16,00 - Johannesburg"},
        {6, "Sudafrica"},
        {7, "Messico"},
        {46, "Giovedì 17 Giugno 2010 - Ore 16,00 - Mangaung"},
        {165, "Martedì 15 Giugno 2010 - Ore 13,30 - Rustenburg"},
        {166, "Nuova Zelanda"},
        {252, "CLASSIFICHE FINALI GRUPPI"},
        {254, "(da stabilire)"},
        {257, "(da stabilire)"},
        {293, "Risultati Ottavi:"},
        {327, "Risultato Finale:"},
        {330, "CLASSIFICA STATISTICHE"},
        {362, "Costa d'Avorio"},
        {370, "Svizzera"},
    };
    for (const LineCase &c : cases)
        EXPECT_EQ(file.at(c.line - 1), exe(c.text)) << "line " << c.line;
}

TEST_F(Database, ReadsShortLongAndForeignLineEnds)
{
    // Each part rewrites the file and reads it again, so every check sees only its own file.
    makeApp();
    // Ten lines: the rest reads empty, no message.
    writeFile(App->NomeDB, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    App->LeggiDatabase();
    EXPECT_EQ(App->Riga[10], QStringLiteral("10"));
    // Lines past the end of a short file read as empty strings, and this is not reported.
    EXPECT_EQ(App->Riga[11], QString());
    EXPECT_EQ(App->Riga[370], QString());
    EXPECT_TRUE(rec.messages.isEmpty());

    // 400 lines: only 370 are kept, and a save writes 370.
    QByteArray many;
    for (int i = 1; i <= 400; ++i)
        many += QByteArray::number(i) + '\n';
    writeFile(App->NomeDB, many);
    App->LeggiDatabase();
    // The lines after the 370th are dropped on read, so the save that follows writes exactly 370.
    EXPECT_EQ(App->Riga[370], QStringLiteral("370"));
    ASSERT_TRUE(App->ScriviDatabase());
    EXPECT_EQ(fileLines().size(), 370);

    // CR+LF and bare CR.
    writeFile(App->NomeDB, "a\r\nb\r\nNew Zeland\r\n");
    // CR+LF ends a line like a bare LF, and the spelling swap still applies to the line before it.
    App->LeggiDatabase();
    EXPECT_EQ(App->Riga[2], QStringLiteral("b"));
    EXPECT_EQ(App->Riga[3], QStringLiteral("New Zealand"));
    writeFile(App->NomeDB, "a\rb\rc");
    App->LeggiDatabase();
    EXPECT_EQ(App->Riga[3], QStringLiteral("c"));
    EXPECT_EQ(App->Riga[4], QString());
}

TEST_F(Database, NewZealandIsSwappedOnWholeEntriesOnly)
{
    makeApp();
    QStringList lines;
    for (int i = 1; i <= dbline::kCount; ++i)
        lines << QString();
    lines[9] = QStringLiteral("New Zeland");
    lines[10] = QStringLiteral("New Zeland (NZ)");
    lines[11] = QStringLiteral("New Zealand");
    writeDatabase(lines);
    App->LeggiDatabase();
    // Only a line that is exactly the old spelling is swapped; a longer line containing it is left
    // alone, and the right spelling stays as it is.
    EXPECT_EQ(App->Riga[10], QStringLiteral("New Zealand"));
    EXPECT_EQ(App->Riga[11], QStringLiteral("New Zeland (NZ)"));
    EXPECT_EQ(App->Riga[12], QStringLiteral("New Zealand"));

    App->Riga[13] = QStringLiteral("New Zealand and more");
    // On save the swap runs back: a whole "New Zealand" is written in the file's spelling, and a
    // line that only contains it is written unchanged.
    ASSERT_TRUE(App->ScriviDatabase());
    const QStringList file = fileLines();
    EXPECT_EQ(file.at(9), QStringLiteral("New Zeland"));
    EXPECT_EQ(file.at(10), QStringLiteral("New Zeland (NZ)"));
    EXPECT_EQ(file.at(11), QStringLiteral("New Zeland"));
    EXPECT_EQ(file.at(12), QStringLiteral("New Zealand and more"));
    // Memory keeps the right spelling after a save.
    EXPECT_EQ(App->Riga[10], QStringLiteral("New Zealand"));
    EXPECT_EQ(App->Riga[12], QStringLiteral("New Zealand"));
}

TEST_F(Database, SavingEmptyEntriesWritesEmptyLinesOwnerOnly)
{
    // With nothing read, every entry is empty, so the file is 370 bare LFs.
    makeApp();
    ASSERT_TRUE(App->ScriviDatabase());
    EXPECT_EQ(fileBytes(), QByteArray(370, '\n'));
    const QFileDevice::Permissions p = QFileInfo(dbPath()).permissions();
    EXPECT_TRUE(p & QFileDevice::ReadOwner);
    // Only the owner may read or write it, because the settings line holds the proxy password.
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

namespace {
// Returns the permission bits, including the set-id and sticky bits, of what path names after
// following links, or 0 when stat fails.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}
} // namespace

TEST_F(Database, AFailedSaveKeepsTheOldFileAndTheChangesAndSaysSo)
{
    // setMode returns a closure, so the chmod happens when the case runs, after the app has read
    // its file.
    const auto setMode = [](const QString &path, mode_t mode) {
        return [path, mode] { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); };
    };
    const struct {
        const char *what;
        std::function<void()> spoil, mend;
        QString says; // besides the path, the message names this
    } cases[] = {
        {"read-only folder", setMode(folder(), 0555), setMode(folder(), 0700), QStringLiteral("Permission denied")},
        // Its user took away the write permission: the rename would need only the folder's.
        {"read-only database", setMode(dbPath(), 0400), setMode(dbPath(), 0600), QStringLiteral("Permission denied")},
        // Whatever put it there, a line the next start would refuse is never written.
        {"a line of 100,000 bytes", [] { App->Riga[101] = QString(100000, u'x'); }, [] { App->Riga[101].clear(); },
         QStringLiteral("Line 101 is longer than 65536 bytes")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing rec makes the message count apply to this case alone.
        rec = Recorded();
        // Permissions bind the superuser's tests too: they run as an ordinary user.
        OrdinaryUser user(folder());
        // Either the process now runs as an ordinary user, or it was never the superuser, so the
        // permission cases mean something either way.
        ASSERT_TRUE(user.active() || geteuid() != 0);
        makeApp();
        App->LeggiDatabase();
        App->DatiModificati = true;
        App->Riga[8] = QStringLiteral("5");
        c.spoil();
        // Taken after spoil, so the comparison covers only what the save did.
        const QByteArray before = fileBytes();
        const mode_t modeBefore = modeOf(dbPath());
        const bool saved = App->ComandoSalva();
        // The mode is checked before mend, since mend sets the mode again.
        EXPECT_EQ(modeOf(dbPath()), modeBefore);
        c.mend();

        EXPECT_FALSE(saved);
        EXPECT_TRUE(App->DatiModificati);
        EXPECT_EQ(fileBytes(), before);
        ASSERT_EQ(rec.messages.size(), 1);
        EXPECT_TRUE(rec.messages.first().contains(QStringLiteral("could not be saved")));
        EXPECT_TRUE(rec.messages.first().contains(dbPath()));
        EXPECT_TRUE(rec.messages.first().contains(c.says)) << rec.messages.first().toStdString();
        // Once the cause is gone, the kept edits save.
        EXPECT_TRUE(App->ComandoSalva());
        EXPECT_EQ(fileLines().value(7), QStringLiteral("5"));
    }
}

TEST_F(Database, ASaveBySomeoneElseLeavesTheFileItsOwners)
{
    // chown to another user works only for the superuser, so elsewhere the test is skipped.
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    makeApp();
    App->LeggiDatabase();
    constexpr uid_t user = 65534;
    constexpr gid_t group = 65534;
    // The file goes to another user and group id, so the save below runs as a different user than
    // the file's owner.
    ASSERT_EQ(::chown(QFile::encodeName(dbPath()).constData(), user, group), 0);
    // The program started once with sudo saves the user's database.
    App->Riga[8] = QStringLiteral("3");
    ASSERT_TRUE(App->ComandoSalva());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dbPath()).constData(), &st), 0);
    // The save as superuser keeps the owner, the group and mode 0600 of the file it replaces.
    EXPECT_EQ(st.st_uid, user);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "it holds the proxy password";

    // The user's next start reads it.
    OrdinaryUser ordinary(folder());
    // The next start runs as an ordinary user, who must read the file back without any message.
    ASSERT_TRUE(ordinary.active());
    makeApp();
    App->LeggiDatabase();
    EXPECT_TRUE(rec.messages.isEmpty());
    EXPECT_EQ(App->Riga[8], QStringLiteral("3"));
}

TEST_F(Database, AnUnreadableDatabaseIsReportedAndTheDefaultsServe)
{
    makeApp();
    // A folder where the file should be: it can be neither read nor created.
    ASSERT_TRUE(QDir(folder()).mkdir(App->NomeDB));
    // A folder at the file's path cannot be read, so exactly one message is expected and Riga is
    // filled from the built-in defaults.
    App->LeggiDatabase();
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages.first().contains(QStringLiteral("could not be read")));
    EXPECT_EQ(App->Riga[6], QStringLiteral("South Africa"));
    EXPECT_EQ(App->Riga[166], QStringLiteral("New Zealand"));
    EXPECT_EQ(App->Riga[3], QStringLiteral("1<->0<->"));
}

TEST_F(Database, AFileThatCannotBeReadIsReportedAndNeverReplaced)
{
    // The target lies in a folder that does not exist, so nothing can appear there unless a save
    // creates it.
    const QString missing = folder() + QStringLiteral("unmounted/Quarzola DB (EN).tdb");
    // Returns a maker that writes the given bytes as a new file at the path it is handed.
    const auto makeFile = [](const QByteArray &bytes) {
        return [bytes](const QString &path) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
    };
    const struct {
        const char *what;
        std::function<void(const QString &)> make;
        QString says; // besides the path, the message names this
    } cases[] = {
        {"folder", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); }, QStringLiteral("Not a regular file")},
        {"named pipe", [](const QString &path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         QStringLiteral("Not a regular file")},
        {"write-only file", [](const QString &path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("my tournament\n1<->0<->proxy.example<->me<->cGFzcw\n");
             f.close();
             // Only the owner may write; a superuser would still read it, so this case runs as an
             // ordinary user below.
             ASSERT_TRUE(f.setPermissions(QFileDevice::WriteOwner));
         }, QStringLiteral("Permission denied")},
        {"file with a line of 100,000 bytes",
         makeFile("header\nActive group:\n1<->0<->\n" + QByteArray(100000, 'x') + "\nSouth Africa\n"),
         QStringLiteral("Line 4 is longer than 65536 bytes")},
        // A hand edit in Latin-1: read as U+FFFD, it would be saved so.
        {"file with a byte that is not UTF-8", makeFile("header\nActive group:\n1<->0<->\nGroupA:\nFriday\nUrugu\xe1y\nMexico\n"),
         QStringLiteral("Line 6 is not UTF-8 text")},
        // A link to a drive that is not mounted: the link is the user's database.
        {"link to a missing file", [missing](const QString &path) { ASSERT_TRUE(QFile::link(missing, path)); },
         QStringLiteral("It is a link to ") + missing + QStringLiteral(": No such file or directory")},
    };
    // Something the program must not read is put at the database path. The start must report it
    // once, naming the path and the cause, and serve the defaults. A save must then refuse that
    // path, keep the edit pending, and leave what is there, its link, type, size and time, as
    // before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rec = Recorded();
        makeApp();
        const QString path = dbPath();
        // Owner read and write are restored first, so a write-only file left by an earlier case
        // can be removed.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(path);
        // The folder case leaves a directory behind, which remove does not delete.
        QDir(path).removeRecursively();
        c.make(path);
        const QFileInfo before(path);
        // Only a readable regular file has bytes to compare later; for the other cases the check
        // at the end is skipped.
        const QByteArray bytesBefore = before.isFile() && before.isReadable() ? fileBytes() : QByteArray();

        std::optional<OrdinaryUser> user;
        // Only the write-only case needs to drop the superuser, whose reads ignore the mode bits.
        if (geteuid() == 0 && std::string(c.what) == "write-only file") {
            user.emplace(folder());
            ASSERT_TRUE(user->active());
        }
        startProgram();
        ASSERT_EQ(rec.messages.size(), 1);
        EXPECT_TRUE(rec.messages[0].contains(QStringLiteral("could not be read")));
        EXPECT_TRUE(rec.messages[0].contains(path));
        EXPECT_TRUE(rec.messages[0].contains(c.says)) << rec.messages[0].toStdString();
        EXPECT_EQ(Window1()->Testo(1)->Text(), QStringLiteral("South Africa")) << "the defaults serve";

        // Save refuses that path, naming it; the user's file stays as it was.
        QTest::keyClicks(Window1()->Risultato(0)->widget(), QStringLiteral("2"));
        EXPECT_TRUE(Menu().Choose(QStringLiteral("SaveDatabase")));
        ASSERT_EQ(rec.messages.size(), 2);
        EXPECT_TRUE(rec.messages[1].contains(path));
        EXPECT_TRUE(rec.messages[1].contains(QStringLiteral("left as it is")));
        EXPECT_TRUE(App->DatiModificati) << "nothing was saved";
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        EXPECT_FALSE(QFileInfo::exists(missing)) << "nothing written where the link leads";
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.lastModified(), before.lastModified());
        // The window closes and the ordinary user ends before the file is read back, so the
        // superuser can read the write-only file.
        DestroyWindow1();
        user.reset();
        if (!bytesBefore.isEmpty()) {
            EXPECT_EQ(fileBytes(), bytesBefore);
        }
        // Restoring owner permissions lets the next case and teardown remove what this case made.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(Database, OnlyTheProgramsOwnLeftoverCopiesAreRemovedAtStart)
{
    makeApp();
    // This content has the shape of a database with a settings line, so a removed copy would have
    // carried proxy details.
    const QByteArray copy = "http://www.quarzola.example/quarzola/<->1.1<->quarzolaonlinedb\nActive group:\n"
                            "1<->0<->proxy<->me<->c2VjcmV0\n";
    // What a save killed before its rename leaves: its proxy password with it.
    const QString leftover = QStringLiteral("Quarzola DB (EN).tdb.quarzola-save-k3j9d0x2m1qa");
    writeFile(leftover, copy);
    QFile::setPermissions(folder() + leftover, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // None of these may go: other suffixes, other database names, a copy of another database, and
    // names one character short, in capitals or one too long for the copies' form.
    const QStringList names = {
        QStringLiteral("Quarzola DB (EN).tdb.backup"), QStringLiteral("Quarzola DB (EN).tdb.mycopy"),
        QStringLiteral("Quarzola DB (EN).tdb.2010v1"), QStringLiteral("Quarzola DB (EN).tdb.Old123"),
        QStringLiteral("Quarzola DB (EN).tdb.Ab12Cd"), QStringLiteral("Quarzola DB (EN).tdb.empty1"),
        QStringLiteral("Quarzola DB (EN).tdb.bak"), QStringLiteral("Quarzola DB (EN).tdb~"),
        QStringLiteral("Quarzola DB (EN).tdb.tmp"), QStringLiteral("Quarzola DB (EN).tdb.123"),
        QStringLiteral("Quarzola DB (EN).tdb.new"), QStringLiteral("Quarzola DB (ITA).tdb"),
        QStringLiteral("My World Cup.tdb"), QStringLiteral("Other DB.tdb.quarzola-save-k3j9d0x2m1qa"),
        // Nearly the copies' form: one letter short, capitals, one too many.
        QStringLiteral("Quarzola DB (EN).tdb.quarzola-save-k3j9d0x2m1q"),
        QStringLiteral("Quarzola DB (EN).tdb.quarzola-save-K3J9D0X2M1QA"),
        QStringLiteral("Quarzola DB (EN).tdb.quarzola-save-k3j9d0x2m1qab")};
    for (const QString &name : names)
        writeFile(name, name.endsWith(QStringLiteral("empty1")) ? QByteArray() : copy);
    // The copies' form exactly, but not what a save makes: readable by others, a link
    // to the user's file, a second name of the user's file.
    const QString readable = QStringLiteral("Quarzola DB (EN).tdb.quarzola-save-0123456789ab");
    writeFile(readable, copy);
    QFile::setPermissions(folder() + readable, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const QString link = QStringLiteral("Quarzola DB (EN).tdb.quarzola-save-linklinklink");
    // A link to the first name. The size check below shows nothing was written through it.
    ASSERT_TRUE(QFile::link(folder() + names.first(), folder() + link));
    const QString second = QStringLiteral("Quarzola DB (EN).tdb.quarzola-save-secondname00");
    // The hard-linked file gets the copies' own mode, so its mode alone does not set it apart from
    // a leftover.
    QFile::setPermissions(folder() + names.at(1), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(::link(QFile::encodeName(folder() + names.at(1)).constData(), QFile::encodeName(folder() + second).constData()), 0);
    const QStringList kept = names + QStringList{readable, link, second};

    // Two starts with a save each, so the second start also meets whatever the first save might
    // have left.
    for (int start = 0; start < 2; ++start) {
        startProgram();
        EXPECT_FALSE(QFileInfo::exists(folder() + leftover)) << "the program's own copy goes";
        // Types 1 and then 2 into the first score, so the final file must hold the second save's
        // "2".
        typeInto(Window1()->Risultato(0)->widget(), QString::number(start + 1));
        ASSERT_TRUE(Menu().Choose(QStringLiteral("SaveDatabase")));
        DestroyWindow1();
    }
    for (const QString &name : kept)
        EXPECT_TRUE(QFileInfo(folder() + name).isSymLink() || QFileInfo::exists(folder() + name)) << name.toStdString();
    EXPECT_EQ(QFile(folder() + names.first()).size(), copy.size());
    // Files, Hidden and System also count links, broken ones included; the extra one is the
    // database itself.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), kept.size() + 1)
        << "nothing else left beside the database";
    // Goals1 gives a 1-based line, hence the index minus one.
    EXPECT_EQ(fileLines().value(dbline::Goals1(1, 0) - 1), QStringLiteral("2")) << "both saves went through";
}

using Settings = ProgramTest;

TEST_F(Settings, TheSettingsLineIsRestoredAtStart)
{
    // The settings line is fields split by "<->": active group, time zone in hours, proxy server,
    // user and Base64 password. A group outside 1 to 8, empty or missing becomes 1, and hours
    // become seconds times 3600, so -1.5 gives -5400. Text that is not a number, or hours whose
    // seconds overflow as 1e306 does, gives 0, while 1e300 still fits. Fields that are missing
    // read empty.
    const struct {
        const char *line;
        int group;
        double seconds;
        const char *server, *user, *password;
    } cases[] = {
        {"1<->0<->", 1, 0, "", "", ""},
        {"4", 4, 0, "", "", ""},
        {"3<->-1.5<->proxy.example:8080<->mario<->cGFzcw", 3, -5400, "proxy.example:8080", "mario", "pass"},
        {"8<->2<-><-><->", 8, 7200, "", "", ""},
        {"2<->abc<->", 2, 0, "", "", ""},
        {"9<->1<->", 1, 3600, "", "", ""},
        {"0<->", 1, 0, "", "", ""},
        {"", 1, 0, "", "", ""},
        {"-3<->", 1, 0, "", "", ""},
        {"5<->1<->p<->us<-er<->", 5, 3600, "p", "us<-er", ""},
        {"6<->0<->p<->a<->b<->c", 6, 0, "p", "a", "", },
        {"7<->1e306<->p", 7, 0, "p", "", ""},
        {"7<->-1e306<->", 7, 0, "", "", ""},
        {"7<->1e300<->", 7, 3600e300, "", "", ""},
    };
    for (const auto &c : cases) {
        makeApp();
        QStringList lines;
        for (int i = 1; i <= dbline::kCount; ++i)
            lines << QString();
        lines[2] = QString::fromUtf8(c.line);
        writeDatabase(lines);
        App->LeggiDatabase();
        // Parses Riga[3], which LeggiDatabase has just filled.
        App->LeggiRigaImpostazioni();
        EXPECT_EQ(App->GruppoAttivo, c.group) << c.line;
        EXPECT_DOUBLE_EQ(App->TimeZoneSecondsDiff, c.seconds) << c.line;
        EXPECT_EQ(App->ProxyServer, exe(c.server)) << c.line;
        EXPECT_EQ(App->ProxyUserName, exe(c.user)) << c.line;
        EXPECT_EQ(App->ProxyPassword, exe(c.password)) << c.line;
    }
}

TEST_F(Settings, TheSettingsLineIsRebuiltFromTheCurrentSettings)
{
    makeApp();
    // The rebuild writes seconds / 3600 as hours, so 19800 gives "5.5", and the password as Base64
    // without padding, so "abc" gives "YWJj". A server containing "<->" is written as it is, which
    // makes the line hold six fields.
    const struct {
        int group;
        double seconds;
        const char *server, *user, *password, *line;
    } cases[] = {
        {1, 0, "", "", "", "1<->0<-><-><->"},
        {3, 7200, "", "", "", "3<->2<-><-><->"},
        {2, -5400, "", "", "", "2<->-1.5<-><-><->"},
        {5, 19800, "proxy:3128", "anna", "abc", "5<->5.5<->proxy:3128<->anna<->YWJj"},
        {7, 0, "p<->q", "u", "ab", "7<->0<->p<->q<->u<->YWI"},
    };
    for (const auto &c : cases) {
        App->GruppoAttivo = c.group;
        App->TimeZoneSecondsDiff = c.seconds;
        App->ProxyServer = exe(c.server);
        App->ProxyUserName = exe(c.user);
        App->ProxyPassword = exe(c.password);
        // Writes the rebuilt line into Riga[3], where the read took it from.
        App->AggiornaRigaImpostazioni();
        EXPECT_EQ(App->Riga[3], exe(c.line));
    }
}

TEST_F(Settings, APasswordWithAccentsSurvivesASaveAndARestart)
{
    makeApp();
    App->LeggiDatabase();
    App->GruppoAttivo = 2;
    App->ProxyServer = QStringLiteral("proxy.local:8080");
    App->ProxyUserName = QStringLiteral("zoë");
    App->ProxyPassword = QStringLiteral("pässwörd£");
    ASSERT_TRUE(App->ComandoSalva());
    // The password is kept only in encoded form, so its clear text never appears in the file
    // bytes.
    EXPECT_FALSE(fileBytes().contains("pässwörd")) << "never stored in the clear";

    makeApp();
    App->LeggiDatabase();
    App->LeggiRigaImpostazioni();
    EXPECT_EQ(App->GruppoAttivo, 2);
    EXPECT_EQ(App->ProxyUserName, QStringLiteral("zoë"));
    // Each of these accented letters is below U+0100 and fits in one byte, which the encoding
    // keeps, so the password comes back intact.
    EXPECT_EQ(App->ProxyPassword, QStringLiteral("pässwörd£"));
}

TEST(Base64, EncodesOneByteACharacterWithoutPadding)
{
    // Each character becomes one byte before encoding. U+20AC and U+00AC both give "rA", so only
    // the low byte of a character survives.
    const struct { QString text; const char *encoded; } cases[] = {
        {QString(), ""},
        {QStringLiteral("a"), "YQ"},
        {QStringLiteral("ab"), "YWI"},
        {QStringLiteral("abc"), "YWJj"},
        {QStringLiteral("user:password"), "dXNlcjpwYXNzd29yZA"},
        {QString(QChar(0xE9)), "6Q"},
        {QString(QChar(0x20AC)), "rA"},
        {QString(QChar(0xAC)), "rA"},
    };
    for (const auto &c : cases) {
        const QString out = FunctionModule::Base64(c.text);
        EXPECT_EQ(out, QString::fromLatin1(c.encoded)) << c.text.toStdString();
        EXPECT_FALSE(out.contains(u'='));
        // The output is 8n bits in 6-bit digits, rounded up without padding: three characters give
        // (24 + 5) / 6 = 4 digits, and one gives (8 + 5) / 6 = 2.
        EXPECT_EQ(out.size(), (8 * c.text.size() + 5) / 6);
    }
}

TEST(Splash, TheSloganFollowsTheDraw)
{
    // A draw up to 0.4 picks slogan 1, above 0.4 and below 0.7 slogan 2, and 0.7 or more slogan 3.
    const struct { double r; int slogan; } cases[] = {
        {0.0, 1}, {0.4, 1}, {0.4000001, 2}, {0.69999, 2}, {0.7, 3}, {0.99, 3},
    };
    const char *en[] = {"freeware, but with optional contribution ;-)", "support developers of software that you like ;-)",
                        "your donation keep the software free ;-)"};
    const char *it[] = {"freeware, ma con contributo opzionale ;-)",
                        "supporta gli sviluppatori del software che ti piace ;-)",
                        "il tuo contributo mantiene il software gratuito ;-)"};
    for (const auto &c : cases) {
        EXPECT_EQ(SplashSlogan(c.r, QStringLiteral("EN")), QString::fromUtf8(en[c.slogan - 1])) << c.r;
        EXPECT_EQ(SplashSlogan(c.r, QStringLiteral("IT")), QString::fromUtf8(it[c.slogan - 1])) << c.r;
    }
}

using StartUp = ProgramTest;

TEST_F(StartUp, TheSplashShowsAndTheMainWindowComesOnceAfter1500ms)
{
    // A fixed draw of 0.5 falls in the middle band, so the splash shows slogan 2.
    fw::SetRandomSource([] { return 0.5; });
    _InitFileTypes();
    EXPECT_EQ(FileTypes::pApplicationText.Extensions, QStringLiteral(".tdb"));
    // With no main window left, _Startup must create it through the splash's timer.
    DestroyWindow1();
    _Startup();
    App->AppLanguage = QStringLiteral("EN");
    Dialog1Class *splash = Dialog1(false);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->ctl<fw::StaticText>(QStringLiteral("StaticText2"))->Text(), QStringLiteral("v 1.1"));
    EXPECT_EQ(splash->ctl<fw::StaticText>(QStringLiteral("StaticText3"))->Text(),
              QStringLiteral("support developers of software that you like ;-)"));
    EXPECT_EQ(splash->content()->size(), QSize(286, 199));
    EXPECT_EQ(Menu().Item(QStringLiteral("MenuArchivio"))->Text(), QStringLiteral("File"));
    EXPECT_EQ(Menu().Item(QStringLiteral("MenuEdit"))->Text(), QStringLiteral("Edit"));

    auto *timer = splash->ctl<fw::Timer>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Period(), 1500);
    int fired = 0;
    // Counts the timer's firings, so the test can show below that it fired exactly once.
    QObject::connect(timer->qtimer(), &QTimer::timeout, [&fired] { ++fired; });

    // The user has no way to close the splash: it stays until the main window opens.
    QPointer<Dialog1Class> alive = splash;
    EXPECT_FALSE(splash->Close());
    QTest::qWait(20);
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(splash->isVisible());
    QElapsedTimer clock;
    clock.start();
    while (!Window1Exists() && clock.elapsed() < 5000)
        QTest::qWait(20);
    ASSERT_TRUE(Window1Exists());
    // Having waited this long shows the main window waited for the splash timer instead of opening
    // at once.
    EXPECT_GE(clock.elapsed(), 1280);
    Window1Class *w = Window1(false);
    EXPECT_EQ(w->Left(), 3);
    EXPECT_EQ(w->Top(), 47);
    EXPECT_TRUE(w->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(Dialog1(false), nullptr) << "the main window closed the splash";
    EXPECT_TRUE(QFileInfo::exists(dbPath()));
    EXPECT_EQ(App->GruppoAttivo, 1);
    EXPECT_FALSE(App->DatiModificati);
    // After start-up the page refresh flags are raised, while the edit flags and the suspend flag
    // are lowered.
    EXPECT_TRUE(App->DatiTabelloneModificati && App->TabelloneDaAggiornare && App->AlberoTabelloneDaAggiornare
                && App->PrimoClickSulTabellone && App->PrimoClickSulleStatistiche && App->StatisticheDaAggiornare);
    EXPECT_FALSE(App->DatiGruppoModificati || App->SospendiSensibilitaTabellone);
    QTest::qWait(1700);
    // 1700 ms is more than a second period of the timer, so a second initialisation would have
    // shown up as another window or a second firing.
    EXPECT_EQ(Window1(false), w) << "the initialisation ran once";
    EXPECT_EQ(fired, 1);
}

TEST_F(StartUp, ThePlatformDialogsSpeakTheBuildsLanguage)
{
    // The real platform dialogs replace the recording ones, so their buttons and titles can be
    // read.
    fw::ResetHooks(); // the real dialogs
    const struct {
        const char *language;
        QStringList question, saveDialog;
    } cases[] = {
        {"IT", {"&Sì", "&No"}, {"Salva come", "&Salva"}},
        {"EN", {"&Yes", "&No"}, {"Save As", "&Save"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Loads the platform's translations for the language, which the dialogs must then show.
        LoadPlatformTranslations(QString::fromLatin1(c.language));
        QStringList shown;
        // Reads the dialog once it shows, then closes it.
        auto readAndClose = [&shown](auto read) {
            // The zero-delay timer runs inside the dialog's modal loop, reads the dialog and
            // rejects it, so the blocking call below returns.
            QTimer::singleShot(0, [&shown, read] {
                QWidget *dialog = QApplication::activeModalWidget();
                ASSERT_NE(dialog, nullptr);
                read(dialog, shown);
                static_cast<QDialog *>(dialog)->reject();
            });
        };
        readAndClose([](QWidget *d, QStringList &out) {
            for (QAbstractButton *b : static_cast<QMessageBox *>(d)->buttons())
                out << b->text();
        });
        // Blocks until the scheduled timer has read and closed the question.
        fw::hooks().askYesNo(nullptr, QString(), QStringLiteral("?"));
        EXPECT_EQ(shown, c.question);

        shown.clear();
        readAndClose([](QWidget *d, QStringList &out) {
            out << d->windowTitle() << d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->text();
        });
        // Blocks the same way until the save dialog has been read and closed.
        fw::hooks().saveFileName(nullptr, folder() + QStringLiteral("Quarzola (Global).txt"));
        EXPECT_EQ(shown, c.saveDialog);
    }
}
