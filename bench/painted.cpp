/*
 * Gives the benchmark's processes a shared monotonic clock and a heap reading, and ends a process
 * by printing them. Through an event filter on the whole application, it runs a callback once, a
 * turn after the first paint of any widget in the chosen window.
 */
#include "bench/painted.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

qint64 NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double HeapKiB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024;
}

void ReportPainted(qint64 excludedNs, double excludedKiB)
{
    std::printf("%lld %lld %.0f\n", static_cast<long long>(NowNs()), static_cast<long long>(excludedNs), excludedKiB);
    std::fflush(stdout);
    _exit(0);
}

WhenPainted::WhenPainted(std::function<QWidget *()> which, std::function<void()> then)
    : m_which(std::move(which)), m_then(std::move(then))
{
    qApp->installEventFilter(this);
}

bool WhenPainted::eventFilter(QObject *o, QEvent *e)
{
    if (!m_done && e->type() == QEvent::Paint && o->isWidgetType()) {
        QWidget *target = m_which();
        if (target && static_cast<QWidget *>(o)->window() == target) {
            m_done = true;
            QTimer::singleShot(0, this, m_then);
        }
    }
    // False lets every event, the paint included, reach its widget as usual.
    return false;
}
