// Saving is killed (kill -9) at random moments, a few hundred times: the database is
// always one whole version, the old or a new one, and the next start reads it and
// removes the copies the saves left, and nothing else.
#include "app/app.h"
#include "tests/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <cstdio>

using SaveKill = ProgramTest;

TEST_F(SaveKill, AKilledSaveLeavesOneWholeVersionAndTheNextStartRemovesOnlyItsCopies)
{
    makeApp();
    App->LeggiDatabase(); // the default database
    const QByteArray original = fileBytes();
    writeFile(App->NomeDB + QStringLiteral(".backup"), original);
    ASSERT_EQ(original.count('\n'), 370);
    // The two versions the saving program alternates between: line 8 "1" or "2".
    QStringList lines = QString::fromUtf8(original).split(u'\n');
    QByteArray versions[2];
    for (int v = 0; v < 2; ++v) {
        lines[7] = QString::number(v + 1);
        versions[v] = lines.join(u'\n').toUtf8();
    }

    QRandomGenerator random(20100711);
    const int rounds = 300;
    int killedWhileSaving = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(QUARZOLA_SAVELOOP), {folder()});
        ASSERT_TRUE(saver.waitForStarted());
        // Kill at any moment: before the first save too, now and then.
        if (round % 10 != 0 && saver.waitForReadyRead(5000))
            ++killedWhileSaving;
        QThread::usleep(random.bounded(3000));
        ::kill(pid_t(saver.processId()), SIGKILL);
        ASSERT_TRUE(saver.waitForFinished(5000));

        const QByteArray now = fileBytes();
        ASSERT_TRUE(now == original || now == versions[0] || now == versions[1])
            << "round " << round << ": " << now.size() << " bytes, not one whole version";
    }
    EXPECT_GT(killedWhileSaving, rounds / 2);

    // The next start reads that version and removes the copies the killed saves left
    // (they hold the proxy password), and nothing else: a name beside the database may
    // be the user's own.
    const QRegularExpression copyForm(QStringLiteral("^Quarzola DB \\(EN\\)\\.tdb\\.quarzola-save-[0-9a-z]{12}$"));
    const QStringList before = QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList kept;
    for (const QString &name : before)
        if (!copyForm.match(name).hasMatch())
            kept << name;
    std::printf("%d copies left by %d kills\n", int(before.size() - kept.size()), rounds);
    makeApp();
    App->LeggiDatabase();
    EXPECT_TRUE(App->DatabaseUnreadable.isEmpty());
    EXPECT_TRUE(QStringList({QString(), QStringLiteral("1"), QStringLiteral("2")}).contains(App->Riga[8]));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System), kept);
    EXPECT_EQ(kept, (QStringList{App->NomeDB, App->NomeDB + QStringLiteral(".backup")}));
}
