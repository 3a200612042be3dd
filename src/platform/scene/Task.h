// Coroutines that the stage resumes once per frame, on the main thread.
//
//     Task<> Blink() {
//         co_await Seconds{0.5};
//         Task<bool> load = Load(path);
//         if (co_await load) ...
//     }
//
// A task does nothing until Behaviour::StartTask or another task runs it. Take parameters by value, and never make a
// capturing lambda a coroutine: the body outlives the call.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace twofold {

// What a suspended task waits for.
struct TaskWait {
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame };

    Kind kind;
    double amount;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

struct Frames : TaskWait {
    explicit Frames(int count) : TaskWait{Kind::Frames, static_cast<double>(count)} {}
};

struct NextFrame : Frames {
    NextFrame() : Frames(1) {}
};

// Scaled time.
struct Seconds : TaskWait {
    explicit Seconds(double seconds) : TaskWait{Kind::Seconds, seconds} {}
};

// Unscaled time.
struct RealSeconds : TaskWait {
    explicit RealSeconds(double seconds) : TaskWait{Kind::RealSeconds, seconds} {}
};

// After this frame has been drawn.
struct EndOfFrame : TaskWait {
    EndOfFrame() : TaskWait{Kind::EndOfFrame, 0} {}
};

namespace detail {

struct TaskPromiseBase {
    struct ResumeCaller {
        std::coroutine_handle<> caller;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <typename T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase, detail::TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : body_(std::exchange(other.body_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (body_) body_.destroy();
    }

    // Only a named task can be awaited: g++ 12 frees temporaries inside a co_await expression twice.
    auto operator co_await() & { return Awaiter{body_}; }
    void operator co_await() && = delete;

private:
    friend class RunningTask;

    struct Awaiter {
        std::coroutine_handle<promise_type> body;

        bool await_ready() const noexcept { return body.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
            body.promise().caller = caller;
            return body;
        }
        T await_resume() const {
            if (body.promise().failure) std::rethrow_exception(body.promise().failure);
            return body.promise().Take();
        }
    };

    explicit Task(std::coroutine_handle<promise_type> body) : body_(body) {}

    std::coroutine_handle<promise_type> body_;
};

}  // namespace twofold
