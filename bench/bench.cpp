// Measures the program's main paths against plain baselines that do the same work
// without the program's own layer: each measure runs many times, the program's path
// and its baseline interleaved in one run, and the table gives medians and ratios.
//
//   bench                 the whole table
//   bench --child MODE    one measure in a fresh process (peak memory)
#include "app/app.h"
#include "app/dialog1.h"
#include "app/startup.h"
#include "bench/baseline.h"
#include "bench/harness.h"
#include "bench/measures.h"
#include "framework/appfolder.h"
#include "framework/hooks.h"
#include "mainwindow/window1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The splash, made untimed: the measure starts where the program's start-up timer fires.
Dialog1Class *freshSplash()
{
    DestroyWindow1();
    return Dialog1(true);
}

// The program's deferred start: the database read, the main window built, shown and
// painted once.
void startProgram(Dialog1Class *splash)
{
    splash->Inizializzazione();
    Window1()->grab();
}

long peakKiB(const QString &mode)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const QByteArray exe = QCoreApplication::applicationFilePath().toLocal8Bit();
        const QByteArray m = mode.toLocal8Bit();
        execl(exe.constData(), exe.constData(), "--child", m.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

int child(const QString &mode)
{
    if (mode == QLatin1String("program")) {
        startProgram(freshSplash());
    } else if (mode == QLatin1String("plain")) {
        PlainWindow w;
        w.build(App->DatabasePath());
        w.show();
        w.grab();
    }
    return 0;
}

void print(const std::vector<Row> &rows)
{
    std::printf("%-46s %14s %14s %8s\n", "measure", "program", "baseline", "ratio");
    for (const Row &r : rows) {
        if (r.hasBaseline)
            std::printf("%-46s %11.1f %-2s %11.1f %-2s %7.2fx\n", qPrintable(r.name), r.program, qPrintable(r.unit),
                        r.baseline, qPrintable(r.unit), r.baseline > 0 ? r.program / r.baseline : 0.0);
        else
            std::printf("%-46s %11.1f %-2s %14s %8s\n", qPrintable(r.name), r.program, qPrintable(r.unit), "", "");
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // The table is the output; the platform's notes would only break it up.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    fw::SetApplicationFolder(dir.path());
    fw::SilentHooks();

    // A database to start from: the program writes its default one on first start.
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    App->Event_Open();
    App->LeggiDatabase();

    const QStringList args = application.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--child"))
        return child(args[2]);

    const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 21;
    std::printf("platform: %s, %d rounds a measure, medians\n", qPrintable(QGuiApplication::platformName()), rounds);

    std::vector<Row> rows;
    PlainWindow *plain = nullptr;
    Dialog1Class *splash = nullptr;
    rows.push_back(compare(QStringLiteral("main window: build, show, first paint"), rounds,
                           [&] {
                               splash = freshSplash();
                               delete plain;
                               plain = nullptr;
                           },
                           [&] { startProgram(splash); },
                           [&] {
                               plain = new PlainWindow;
                               plain->build(App->DatabasePath());
                               plain->show();
                               plain->grab();
                           }));

    Row memory;
    memory.name = QStringLiteral("peak memory of the whole process");
    memory.unit = QStringLiteral("KiB");
    {
        std::vector<double> a, b;
        for (int i = 0; i < 5; ++i) {
            a.push_back(peakKiB(QStringLiteral("program")));
            b.push_back(peakKiB(QStringLiteral("plain")));
        }
        memory.program = median(a);
        memory.baseline = median(b);
    }
    rows.push_back(memory);

    // Keep one started program for the measures below.
    startProgram(freshSplash());
    if (!plain) {
        plain = new PlainWindow;
        plain->build(App->DatabasePath());
        plain->show();
    }
    AddProgramMeasures(rows, rounds, plain);
    print(rows);

    delete plain;
    DestroyWindow1();
    return 0;
}
