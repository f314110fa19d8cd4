// The plain program, the baseline of a whole process: it builds only the plain window,
// and is built of Qt Widgets and the plain window's code alone, so that it loads and
// holds nothing of the program's.
//
//   quarzola_bench_plain FOLDER SCENE   from its start to its window painted: prints the
//                                       monotonic clock then, the nanoseconds and the KiB
//                                       of heap that reading the scene took (the parent
//                                       reads the process's peak memory). FOLDER, the
//                                       program's, is not read: the scene holds all
//                                       the window needs.
#include "bench/baseline.h"
#include "bench/painted.h"
#include "bench/scene.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // As in the program's process: the platform's notes are not measured.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s FOLDER SCENE\n", argv[0]);
        return 2;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("quarzola"));
    // Reading the scene is taken off: a plain program would have its window in its code.
    const qint64 before = NowNs();
    const double heapBefore = HeapKiB();
    auto *scene = new Scene;
    if (!LoadScene(*scene, args[2])) {
        std::fprintf(stderr, "%s: cannot read the scene %s\n", argv[0], qPrintable(args[2]));
        return 1;
    }
    const qint64 reading = NowNs() - before;
    const double sceneKiB = HeapKiB() - heapBefore;
    auto *w = new PlainWindow(*scene);
    new WhenPainted([w] { return w; }, [reading, sceneKiB] { ReportPainted(reading, sceneKiB); });
    w->show();
    return application.exec();
}
