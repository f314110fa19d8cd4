/*
 * Drives each cooperative thread's coroutine from the event loop. A zero-interval single-shot
 * timer calls resume, which makes the thread current, restarts the slice clock and resumes the
 * saved handle until a yield point stores a new one through suspendAt. Once the body is done or
 * the thread is killed, end logs any escaped exception, destroys the frames and schedules
 * deletion. Kill and Finish act through flags that sliceUsedUp and suspendAt read.
 */
#include "framework/thread.h"

#include <QTimer>
#include <QtGlobal>

namespace fw {

namespace {
Thread *s_current = nullptr;
int s_sliceMs = 4;
} // namespace

void Thread::setSliceMs(int ms)
{
    s_sliceMs = ms;
}

Thread::Thread(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] { resume(); });
}

Thread::~Thread()
{
    // The frames go with the object; nothing in them runs any more.
    m_task.reset();
}

Thread *Thread::current()
{
    return s_current;
}

void Thread::Run()
{
    if (m_started)
        return;
    m_started = true;
    m_task = Event_Run();
    // The first resume point is the outer frame itself, held at initial_suspend before its first
    // line.
    m_resumeAt = m_task.handle();
    m_timer->start();
}

bool Thread::sliceUsedUp() const
{
    // Killed forces every yield point to suspend, where the run then ends; finishing makes none
    // suspend.
    return m_killed || (!m_finishing && m_slice.elapsed() >= s_sliceMs);
}

void Thread::suspendAt(std::coroutine_handle<> h)
{
    m_resumeAt = h;
    if (!m_killed && !m_finishing)
        m_timer->start();
}

void Thread::resume()
{
    if (m_ended || !m_resumeAt || s_current == this)
        return;
    const std::coroutine_handle<> h = std::exchange(m_resumeAt, {});
    Thread *outer = std::exchange(s_current, this);
    m_slice.start();
    h.resume();
    s_current = outer;
    if (m_task.done() || m_killed)
        end();
}

void Thread::Kill()
{
    if (m_ended)
        return;
    m_killed = true;
    // A run that is executing ends when it reaches its next yield point.
    if (s_current != this)
        end();
}

void Thread::Finish()
{
    if (m_ended || s_current == this)
        return;
    m_finishing = true;
    m_timer->stop();
    while (!m_ended && m_resumeAt)
        resume();
}

void Thread::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_timer->stop();
    if (const std::exception_ptr e = m_task.error()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception &ex) {
            qWarning("A cooperative thread ended with an error: %s", ex.what());
        } catch (...) {
            qWarning("A cooperative thread ended with an error");
        }
    }
    m_task.reset();
    m_resumeAt = {};
    deleteLater();
}

} // namespace fw
