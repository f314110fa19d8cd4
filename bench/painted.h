// What a whole process of the benchmark reports to its parent: the monotonic clock
// once its main window is painted, and what of its time and heap is to be taken off.
// Both the program's process and the plain program's use it.
#pragma once
#include <QObject>
#include <QtGlobal>
#include <functional>

class QWidget;

// The monotonic clock, which parent and child read alike, in nanoseconds.
qint64 NowNs();

// The heap's bytes in use now, in KiB.
double HeapKiB();

// Prints the clock, then the nanoseconds and the KiB of heap to be taken off, and ends
// the process at once.
[[noreturn]] void ReportPainted(qint64 excludedNs, double excludedKiB);

// Runs `then` once a widget of the window `which` names has been painted, on the
// event loop's next turn: when the painting is done and flushed.
class WhenPainted : public QObject {
public:
    WhenPainted(std::function<QWidget *()> which, std::function<void()> then);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::function<QWidget *()> m_which;
    std::function<void()> m_then;
    bool m_done = false;
};
