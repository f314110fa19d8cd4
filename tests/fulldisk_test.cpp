// A write that fails part-way (a full disk, a file-size limit) never replaces a file:
// the save, the exports and a first start keep what is on disk and say why.
#include "app/app.h"
#include "app/dblines.h"
#include "framework/hooks.h"
#include "framework/textfile.h"
#include "mainwindow/window1.h"
#include "tests/stats_helpers.h"
#include "tests/testutil.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Fills the filesystem of a folder up to its last byte.
void fill(const QString &path)
{
    QFile filler(path);
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
}

class FullDisk : public ProgramTest {
protected:
    // Types a score into group A's first match and presses Ctrl+S in that field.
    void typeAndSave(const QString &score)
    {
        Window1()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
        QWidget *edit = Window1()->Risultato(0)->widget();
        typeInto(edit, score);
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    }
};

} // namespace

TEST(WriteAll, AWriteToAFullDeviceIsReported)
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    QString error;
    EXPECT_FALSE(fw::WriteAll(fd, QByteArray(10000, 'x'), &error));
    ::close(fd);
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
}

TEST_F(FullDisk, ASaveOverTheFileSizeLimitKeepsTheOldFileAndTheEdit)
{
    startProgram();
    const QByteArray before = fileBytes();
    ASSERT_GT(before.size(), 4096);

    // Past 4 KiB every write fails, as on a disk that fills up during the save.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &old), 0);
    rlimit limit{}, saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    limit = saved;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    typeAndSave(QStringLiteral("2"));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    sigaction(SIGXFSZ, &old, nullptr);

    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(filesIn(folder()), QStringList{App->NomeDB}) << "the copy went";
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].contains(dbPath()));
    EXPECT_TRUE(rec.messages[0].contains(QStringLiteral("File too large"))) << rec.messages[0].toStdString();
    EXPECT_TRUE(App->DatiModificati);
    EXPECT_EQ(Window1()->Risultato(0)->Text(), QStringLiteral("2"));

    // Without the limit the same save goes through.
    QTest::keyClick(Window1()->Risultato(0)->widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileLines().value(dbline::Goals1(1, 0) - 1), QStringLiteral("2"));
}

TEST_F(FullDisk, OnAFullFilesystemSaveExportAndFirstStartLoseNothing)
{
    // A real full disk: a small tmpfs over the program's folder.
    if (mount("tmpfs", QFile::encodeName(folder()).constData(), "tmpfs", 0, "size=256k,mode=0700") != 0)
        GTEST_SKIP() << "no tmpfs could be mounted here (" << std::strerror(errno) << "); run as root for this test";
    struct Unmount {
        QString at;
        ~Unmount() { umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
    } unmount{folder()};

    startProgram();
    ASSERT_TRUE(rec.messages.isEmpty());
    const QString exported = folder() + QStringLiteral("stats.txt");
    writeFile(QStringLiteral("stats.txt"), "my earlier export\n");
    const QByteArray before = fileBytes();
    fill(folder() + QStringLiteral("filler"));
    const QStringList files = filesIn(folder());

    // Save.
    typeAndSave(QStringLiteral("2"));
    EXPECT_EQ(fileBytes(), before);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].contains(dbPath()));
    EXPECT_TRUE(rec.messages[0].contains(QStringLiteral("No space left on device")));
    EXPECT_TRUE(App->DatiModificati);

    // Both exports.
    fw::hooks().saveFileName = [&](QWidget *, const QString &) { return exported; };
    clickTab(2);
    ASSERT_TRUE(stats::waitForFigures());
    for (const char *button : {"TastoEsportaTXT", "TastoEsportaHTML"}) {
        rec.messages.clear();
        QTest::mouseClick(Window1()->control(QString::fromLatin1(button))->widget(), Qt::LeftButton);
        ASSERT_EQ(rec.messages.size(), 1) << button;
        EXPECT_TRUE(rec.messages[0].contains(exported));
        EXPECT_TRUE(rec.messages[0].contains(QStringLiteral("No space left on device")));
        EXPECT_EQ(QFile(exported).size(), 18) << button;
    }
    EXPECT_EQ(filesIn(folder()), files) << "no copy left behind";

    // With room again, the kept edit is saved.
    QFile::remove(folder() + QStringLiteral("filler"));
    clickTab(0);
    QTest::keyClick(Window1()->Risultato(0)->widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileLines().value(dbline::Goals1(1, 0) - 1), QStringLiteral("2"));

    // A first start on a full disk: the defaults on screen, the user told, no empty file.
    DestroyWindow1();
    ASSERT_TRUE(QFile::remove(dbPath()));
    fill(folder() + QStringLiteral("filler"));
    rec = Recorded();
    startProgram();
    EXPECT_FALSE(QFileInfo::exists(dbPath()));
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].contains(QStringLiteral("could not be read or created")));
    EXPECT_TRUE(rec.messages[0].contains(QStringLiteral("No space left on device")));
    EXPECT_EQ(Window1()->Testo(1)->Text(), QStringLiteral("South Africa"));
    EXPECT_EQ(filesIn(folder()), (QStringList{QStringLiteral("filler"), QStringLiteral("stats.txt")}));
}
