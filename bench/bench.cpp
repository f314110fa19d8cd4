// Measures the program's main paths against plain baselines that do the same work
// without the program's own layer: each measure runs many times, the program's path
// and its baseline interleaved in one run, and the table gives each figure's median
// over the runs with its spread.
//
//   bench                                     the whole table
//   bench --cold program|plain FOLDER SCENE   one first round in a fresh process: prints
//                                             its microseconds
//   bench --start FOLDER                      the program's whole process up to its main
//                                             window painted: prints the monotonic clock
//                                             then, and 0 0 (nothing to take off; the
//                                             parent reads the process's peak memory)
//
// The whole process's baseline is the plain program, quarzola_bench_plain beside it
// (bench/plain.cpp): built without the program's code, it loads none of it.
#include "app/app.h"
#include "app/dblines.h"
#include "app/dialog1.h"
#include "app/startup.h"
#include "bench/baseline.h"
#include "bench/capture.h"
#include "bench/harness.h"
#include "bench/measures.h"
#include "bench/painted.h"
#include "bench/scene.h"
#include "framework/appfolder.h"
#include "framework/hooks.h"
#include "mainwindow/window1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int envInt(const char *name, int fallback)
{
    const int v = qEnvironmentVariableIntValue(name);
    return v > 0 ? v : fallback;
}

// What the program does before its start-up timer fires, with its folder and the
// desktop replaced by the benchmark's.
void prepareProgram(const QString &folder)
{
    fw::SetApplicationFolder(folder);
    fw::SilentHooks();
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    App->Event_Open();
}

// The splash, made untimed: the measure starts where the program's start-up timer fires.
Dialog1Class *freshSplash()
{
    DestroyWindow1();
    QCoreApplication::processEvents();
    return Dialog1(true);
}

// The program's deferred start: the database read, the main window built, shown and
// painted once.
void startProgram(Dialog1Class *splash)
{
    splash->Inizializzazione();
    Window1()->grab();
}

PlainWindow *startPlain(const Scene &scene)
{
    auto *w = new PlainWindow(scene);
    w->show();
    w->grab();
    return w;
}

// One first round in a fresh process, after the same preparation for both arms. Both
// arms run from this program: that preparation shows the program's splash, and the
// round alone is timed.
int coldChild(const QString &arm, const QString &folder, const QString &scenePath)
{
    prepareProgram(folder);
    Dialog1Class *splash = freshSplash();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    double us = 0;
    if (arm == QLatin1String("program")) {
        us = timeOnce([&] { startProgram(splash); });
    } else {
        Scene scene;
        if (!LoadScene(scene, scenePath))
            return 1;
        us = timeOnce([&] { startPlain(scene); });
    }
    std::printf("%.1f\n", us);
    std::fflush(stdout);
    _exit(0);
}

// The program's whole process, from its start to its main window painted: as its
// main() starts it, without the splash's wait.
int startChild(QApplication &application, const QString &folder)
{
    QGuiApplication::setDesktopFileName(QStringLiteral("quarzola"));
    fw::SetApplicationFolder(folder);
    fw::SilentHooks();
    new WhenPainted([] { return static_cast<QWidget *>(Window1(false)); }, [] { ReportPainted(0, 0); });
    new WhenPainted([] { return static_cast<QWidget *>(Dialog1(false)); }, [] {
        Dialog1Class *splash = Dialog1(false);
        splash->ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(0);
        splash->Inizializzazione();
    });
    _Startup();
    return application.exec();
}

// The plain program, beside this one.
QString plainProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quarzola_bench_plain"));
}

struct ChildRun {
    bool ok = false;
    QList<QByteArray> out; // the words it printed
    double peakKiB = 0;
    qint64 startedNs = 0;
};

ChildRun runChild(const QString &program, const QStringList &args)
{
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString &a : args)
        words.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    ChildRun r;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return r;
    r.startedNs = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    QByteArray out;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0)
        return r;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.out = out.simplified().split(' ');
    r.peakKiB = usage.ru_maxrss;
    return r;
}

// The first round, and the whole start with its peak memory, in fresh processes,
// the arms interleaved.
void addFreshProcesses(std::vector<Sample> &samples, int count, const QString &folder, const QString &scenePath)
{
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> first[2], start[2], memory[2];
    for (int i = 0; i < count; ++i)
        for (int arm = 0; arm < 2; ++arm) {
            const QString name = arm ? QStringLiteral("plain") : QStringLiteral("program");
            const ChildRun cold = runChild(self, {QStringLiteral("--cold"), name, folder, scenePath});
            if (cold.ok && !cold.out.isEmpty())
                first[arm].push_back(cold.out[0].toDouble());
            const ChildRun whole = arm ? runChild(plainProgram(), {folder, scenePath})
                                       : runChild(self, {QStringLiteral("--start"), folder});
            if (whole.ok && whole.out.size() >= 3) {
                start[arm].push_back((whole.out[0].toLongLong() - whole.startedNs - whole.out[1].toLongLong()) / 1000.0);
                memory[arm].push_back(whole.peakKiB - whole.out[2].toDouble());
            }
        }
    samples.push_back(sampleOf(QStringLiteral("main window: first round, fresh process"), first[0], first[1]));
    samples.push_back(sampleOf(QStringLiteral("start to main window painted, whole process"), start[0], start[1]));
    Sample peak = sampleOf(QStringLiteral("peak memory of the whole process"), memory[0], memory[1]);
    peak.unit = QStringLiteral("KiB");
    samples.push_back(peak);
}

// How many pixels of the plain window's first paint differ from the program's.
QString likeness(const Scene &scene)
{
    // Both in front, as the user sees them.
    const auto inFront = [](QWidget *w) {
        w->activateWindow();
        for (int i = 0; i < 100 && !w->isActiveWindow(); ++i)
            QCoreApplication::processEvents();
        return w->grab().toImage();
    };
    startProgram(freshSplash());
    const QImage program = inFront(Window1());
    PlainWindow *plain = startPlain(scene);
    const QImage mine = inFront(plain);
    delete plain;
    DestroyWindow1();
    if (program.size() != mine.size())
        return QStringLiteral("the plain window's size differs from the program's");
    qint64 differ = 0;
    for (int y = 0; y < program.height(); ++y)
        for (int x = 0; x < program.width(); ++x)
            differ += program.pixel(x, y) != mine.pixel(x, y);
    return QStringLiteral("the plain window's first paint: %1 of its %2 pixels differ from the program's")
        .arg(differ)
        .arg(qint64(program.width()) * program.height());
}

QString figureText(const std::vector<double> &values, double scale, int decimals)
{
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const auto num = [&](double v) { return QString::number(v * scale, 'f', decimals); };
    return values.size() > 1 ? QStringLiteral("%1 [%2-%3]").arg(num(median(values)), num(*lo), num(*hi)) : num(median(values));
}

void print(const std::vector<Figure> &figures)
{
    std::printf("%-47s %-26s %-26s %s\n", "measure", "program", "baseline", "ratio");
    for (const Figure &f : figures) {
        const bool memory = f.unit == QLatin1String("KiB");
        const double scale = memory ? 1.0 / 1024 : (median(f.program) >= 1000 ? 1.0 / 1000 : 1.0);
        const QString unit = memory ? QStringLiteral("MiB") : scale < 1 ? QStringLiteral("ms") : QStringLiteral("us");
        const int decimals = memory || scale < 1 ? 2 : 1;
        const QString program = figureText(f.program, scale, decimals) + u' ' + unit;
        QString baseline, ratio;
        if (f.hasBaseline) {
            baseline = figureText(f.baseline, scale, decimals) + u' ' + unit;
            std::vector<double> ratios;
            for (std::size_t i = 0; i < f.program.size(); ++i)
                ratios.push_back(f.baseline[i] > 0 ? f.program[i] / f.baseline[i] : 0);
            ratio = figureText(ratios, 1, 2) + u'x';
        }
        std::printf("%-47s %-26s %-26s %s\n", qPrintable(f.name), qPrintable(program), qPrintable(baseline), qPrintable(ratio));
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
    const QStringList args = application.arguments();
    if (args.size() >= 5 && args[1] == QLatin1String("--cold"))
        return coldChild(args[2], args[3], args[4]);
    if (args.size() >= 3 && args[1] == QLatin1String("--start"))
        return startChild(application, args[2]);
    // The whole process's baseline is the plain program's alone: without it there is no
    // honest figure to give.
    if (!QFileInfo(plainProgram()).isExecutable()) {
        std::fprintf(stderr, "%s: the plain program %s is missing; build the target quarzola_bench_plain\n",
                     qPrintable(args[0]), qPrintable(plainProgram()));
        return 1;
    }

    const int rounds = envInt("BENCH_ROUNDS", 31);
    const int runs = envInt("BENCH_RUNS", 3);
    const int fresh = envInt("BENCH_FRESH", 9);

    // A database in the middle of the tournament: every group match played, the 2010
    // group placings.
    QTemporaryDir folder, sceneFolder;
    prepareProgram(folder.path());
    App->LeggiDatabase();
    const char *placings[8][2] = {{"Uruguay", "Mexico"},      {"Argentina", "Korea Republic"}, {"USA", "England"},
                                  {"Germany", "Ghana"},       {"Netherlands", "Japan"},        {"Paraguay", "Slovakia"},
                                  {"Brazil", "Portugal"},     {"Spain", "Chile"}};
    for (int g = 1; g <= 8; ++g)
        for (int p = 1; p <= 2; ++p)
            App->Riga[std::size_t(dbline::Placing(g, p))] = QString::fromUtf8(placings[g - 1][p - 1]);
    for (int g = 1; g <= 8; ++g)
        for (int m = 0; m < 6; ++m) {
            App->Riga[std::size_t(dbline::Goals1(g, m))] = QString::number((g + m) % 4);
            App->Riga[std::size_t(dbline::Goals2(g, m))] = QString::number((g * m + 1) % 3);
        }
    App->ComandoSalva();
    QByteArray database;
    if (QFile f(App->DatabasePath()); f.open(QIODevice::ReadOnly))
        database = f.readAll();
    const auto restoreDatabase = [&database] {
        QFile f(App->DatabasePath());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(database);
    };

    // The scene of the program's window, group A in front, and what each group shows.
    startProgram(freshSplash());
    Window1Class *w = Window1();
    const auto showGroup = [w](int g) { w->TastoGruppo_MouseDown(g - 1, 1, 1); };
    showGroup(1);
    Scene scene = CaptureScene(w, App->DatabasePath());
    CaptureGroups(scene, w, showGroup);
    DestroyWindow1();
    restoreDatabase();
    const QString scenePath = sceneFolder.filePath(QStringLiteral("scene"));
    if (!SaveScene(scene, scenePath))
        return 1;
    std::printf("platform: %s; %d runs of %d rounds a measure, %d fresh processes an arm a run;\n"
                "each figure: the median of the runs' medians [lowest-highest], a ratio that of a run's medians\n%s\n",
                qPrintable(QGuiApplication::platformName()), runs, rounds, fresh, qPrintable(likeness(scene)));
    std::fflush(stdout);

    std::vector<Figure> figures;
    for (int run = 0; run < runs; ++run) {
        restoreDatabase();
        std::vector<Sample> samples;
        PlainWindow *plain = nullptr;
        Dialog1Class *splash = nullptr;
        samples.push_back(compare(QStringLiteral("main window, warm: build, show, first paint"), rounds,
                                  [&] {
                                      delete plain;
                                      plain = nullptr;
                                      splash = freshSplash();
                                  },
                                  [&] { startProgram(splash); }, [&] { plain = startPlain(scene); }));
        addFreshProcesses(samples, fresh, folder.path(), scenePath);

        // One started program and its plain window beside it for the measures below.
        startProgram(freshSplash());
        if (!plain)
            plain = startPlain(scene);
        plain->move(plain->pos() + QPoint(plain->width() + 20, 0));
        AddProgramMeasures(samples, rounds, plain);
        delete plain;
        DestroyWindow1();
        addRun(figures, samples);
    }
    print(figures);
    return 0;
}
