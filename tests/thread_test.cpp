/*
 * Checks the cooperative thread framework through Counter, a thread whose run awaits a nested task
 * that bumps a step count and yields once per step. Each test drives the Qt event loop and checks
 * when a run starts, how the slice length decides whether a yield point hands the processor back,
 * what Finish and Kill do to an unfinished run, and that a run dies with its parent. FrameGone
 * records when the coroutine frame is destroyed by writing to a flag the test owns. The slice is a
 * static setting shared by all tests, so the fixture's TearDown sets it back to 4 ms after each
 * one.
 */
#include "framework/thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Notes when the frame that holds it is destroyed.
struct FrameGone {
    bool *gone;
    ~FrameGone() { *gone = true; }
};

// Adds one to the caller's counter and then yields, n times over, and returns n. With n = 0 it
// returns at once without ever reaching a yield point.
fw::Task<int> countTo(int n, int *steps)
{
    for (int i = 0; i < n; ++i) {
        ++*steps;
        co_await fw::YieldPoint();
    }
    co_return n;
}

// A thread whose run counts, then reports what the nested task returned.
class Counter : public fw::Thread {
public:
    Counter(QObject *parent, int n) : fw::Thread(parent), m_n(n) {}
    int steps = 0;
    int result = -1;
    bool *frameGone = nullptr;

protected:
    fw::Task<> Event_Run() override
    {
        // The guard lives in the coroutine frame, so its destructor runs only when that frame is
        // destroyed, whether the run ended or was killed. A Counter without a flag points the
        // guard at m_unused, so the destructor never writes through a null pointer.
        FrameGone guard{frameGone ? frameGone : &m_unused};
        // result keeps its -1 unless countTo reaches its co_return, which is how the Kill test
        // tells that a run was cut short.
        result = co_await countTo(m_n, &steps);
    }

private:
    int m_n;
    bool m_unused = false;
};

// Polls the condition in 10 ms rounds of event processing and flushes deferred deletions after
// each round, so that a QPointer to an object scheduled for deletion turns null. Gives up after ms
// milliseconds (5 s by default) and returns the condition's final value.
bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

class Threads : public ::testing::Test {
protected:
    void TearDown() override { fw::Thread::setSliceMs(4); }
    QObject owner;
};
} // namespace

TEST_F(Threads, ARunStartsAtTheEventLoopAndEndsByItself)
{
    QPointer<Counter> run = new Counter(&owner, 100);
    run->Run();
    EXPECT_EQ(run->steps, 0) << "Run returns at once";
    // Run returns before the first step. The thread then deletes itself once its run ends, which
    // the QPointer observes.
    ASSERT_TRUE(waitUntil([&] { return run.isNull(); }));
}

TEST_F(Threads, WithoutTimeLeftEveryYieldPointLetsTheEventLoopRun)
{
    // With a zero slice every yield point hands control back, so the 0 ms timer gets a turn
    // between steps: 50 steps should allow at least 40 ticks. The loop stops after 1000 rounds if
    // the run never ends.
    fw::Thread::setSliceMs(0);
    auto *run = new Counter(&owner, 50);
    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
    other.start(0);
    run->Run();
    QPointer<Counter> alive = run;
    int lastSteps = 0, rounds = 0;
    while (alive && rounds < 1000) {
        QCoreApplication::processEvents();
        // The step count is read only while the run exists, so lastSteps keeps the last value seen
        // before deletion, which should be 50.
        if (alive)
            lastSteps = alive->steps;
        ++rounds;
    }
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(lastSteps, 50);
    EXPECT_GE(ticks, 40) << "the other timer ran between the steps";
}

TEST_F(Threads, WithinItsSliceARunKeepsTheProcessor)
{
    // A slice far longer than the run: one turn of the event loop runs it to its end.
    // Without time left the same run gives the processor back at its first yield point.
    for (const auto &[sliceMs, endsInOneTurn] : {std::pair{60000, true}, {0, false}}) {
        fw::Thread::setSliceMs(sliceMs);
        auto *run = new Counter(&owner, 10000);
        bool gone = false;
        run->frameGone = &gone;
        QPointer<Counter> alive = run;
        run->Run();
        QCoreApplication::processEvents();
        // gone is true only if the whole 10000-step run, frame included, finished within that
        // single processEvents call.
        EXPECT_EQ(gone, endsInOneTurn) << sliceMs;
        if (alive)
            alive->Kill();
        ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
    }
}

TEST_F(Threads, FinishRunsTheRestNowAndKillRunsNothingMore)
{
    fw::Thread::setSliceMs(0);
    auto *finished = new Counter(&owner, 30);
    finished->Run();
    QCoreApplication::processEvents();
    // Finish runs the remaining steps synchronously, so steps and result are both 30 as soon as it
    // returns.
    finished->Finish();
    EXPECT_EQ(finished->steps, 30);
    EXPECT_EQ(finished->result, 30);
    EXPECT_FALSE(finished->isRunning());

    auto *killed = new Counter(&owner, 30);
    bool gone = false;
    killed->frameGone = &gone;
    killed->Run();
    QCoreApplication::processEvents();
    // Two turns with a zero slice advance the run by only a few steps, leaving it suspended well
    // short of 30.
    QCoreApplication::processEvents();
    const int stepsAtKill = killed->steps;
    EXPECT_LT(stepsAtKill, 30);
    // Kill destroys the suspended frame at once, at its current yield point, and the nested task
    // never returns a value. The Counter object itself goes away later, which waitUntil observes.
    killed->Kill();
    EXPECT_TRUE(gone) << "the frame is destroyed at the yield point";
    EXPECT_EQ(killed->result, -1);
    QPointer<Counter> alive = killed;
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
}

TEST_F(Threads, ARunGoesWithItsParent)
{
    fw::Thread::setSliceMs(0);
    auto parent = std::make_unique<QObject>();
    auto *run = new Counter(parent.get(), 1000);
    bool gone = false;
    run->frameGone = &gone;
    run->Run();
    QCoreApplication::processEvents();
    // Deleting the parent deletes the run as its child, and that must destroy the suspended frame
    // synchronously.
    parent.reset();
    EXPECT_TRUE(gone);
    QCoreApplication::processEvents(); // no resumption of a freed frame
}

TEST_F(Threads, AYieldPointOutsideAThreadDoesNothing)
{
    EXPECT_EQ(fw::Thread::current(), nullptr);
    // With no run current, a YieldPoint reports itself ready, so awaiting it would not suspend at
    // all.
    EXPECT_TRUE(fw::YieldPoint().await_ready());
}
