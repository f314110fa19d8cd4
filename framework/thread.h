// Cooperative threads: a long computation that runs on the user-interface thread in
// time slices, going back to the event loop at its yield points.
//
// A thread's body is a coroutine (fw::Task). Code it calls that has yield points of
// its own is a coroutine too, awaited with co_await. A yield point goes back to the
// event loop only once the running slice (a few milliseconds) is used up, so a run
// costs about what its work costs. Outside a thread a yield point does nothing.
// No other thread of the system touches a widget.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

class QTimer;

namespace fw {

template <class T = void> class Task;

namespace detail {
struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    // Hands control back to the coroutine that awaited this one, if any.
    struct FinalAwaiter {
        PromiseBase *p;
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept
        {
            return p->continuation ? p->continuation : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter{this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T> struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <class U> void return_value(U &&v) { value.emplace(std::forward<U>(v)); }
    T take()
    {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <> struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
    void take()
    {
        if (error)
            std::rethrow_exception(error);
    }
};
} // namespace detail

// A coroutine that starts when it is awaited (or when a thread runs it) and owns
// its frame: destroying the outermost task destroys every task it is awaiting.
template <class T> class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) : m_h(h) {}
    Task(Task &&o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Task &operator=(Task &&o) noexcept
    {
        if (this != &o) {
            reset();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_h.promise().continuation = awaiting;
        return m_h;
    }
    T await_resume() { return m_h.promise().take(); }

    std::coroutine_handle<> handle() const { return m_h; }
    bool done() const { return !m_h || m_h.done(); }
    std::exception_ptr error() const { return m_h ? m_h.promise().error : nullptr; }
    void reset()
    {
        if (m_h)
            m_h.destroy();
        m_h = {};
    }

private:
    std::coroutine_handle<promise_type> m_h;
};

namespace detail {
template <class T> Task<T> Promise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object()
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace detail

// A cooperative thread. Run starts it from the event loop and returns at once; the
// object deletes itself when its run has ended or been killed. Give it a parent that
// outlives nothing it touches: when the parent goes, the run goes with it.
class Thread : public QObject {
    Q_OBJECT
public:
    explicit Thread(QObject *parent);
    ~Thread() override;

    // Starts the run at the event loop's next turn.
    void Run();
    // Ends the run at its current yield point: nothing after it runs. From inside
    // the run itself, it ends at the next yield point.
    void Kill();
    // Runs what is left of the run to its end now, without going back to the event loop.
    void Finish();
    bool isRunning() const { return m_started && !m_ended; }

    // The thread whose run is executing at this moment, if any.
    static Thread *current();
    // Whether the running thread should go back to the event loop at a yield point.
    bool sliceUsedUp() const;
    void suspendAt(std::coroutine_handle<> h);

    // How long a run keeps the processor before a yield point lets others run (a
    // few milliseconds; 0 goes back to the event loop at every yield point).
    static void setSliceMs(int ms);

protected:
    // The thread's body.
    virtual Task<> Event_Run() = 0;

private:
    void resume();
    void end();

    Task<> m_task;
    std::coroutine_handle<> m_resumeAt;
    QTimer *m_timer;
    QElapsedTimer m_slice;
    bool m_started = false;
    bool m_ended = false;
    bool m_finishing = false;
    bool m_killed = false;
};

// A yield point: `co_await fw::YieldPoint();` inside a thread's run.
struct YieldPoint {
    bool await_ready() const noexcept
    {
        Thread *t = Thread::current();
        return !t || !t->sliceUsedUp();
    }
    void await_suspend(std::coroutine_handle<> h) const { Thread::current()->suspendAt(h); }
    void await_resume() const noexcept {}
};

} // namespace fw
