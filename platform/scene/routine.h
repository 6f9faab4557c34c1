#pragma once

#include "platform/base/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Platform {

class RunningRoutine;
class Wait;

namespace Detail {
Wait UntilTrue(std::function<bool()> condition);
}

/// A sequence that waits between its steps. It does nothing until a component starts it or another routine awaits it.
/// Take parameters by value, and write routines as methods: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }

        RunningRoutine* run = nullptr;
        Coroutine caller;
        std::exception_ptr fault;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a part of the one that waits.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Something a routine can `co_await`. Made by the functions below; any class becomes awaitable with
/// `Wait operator co_await() const { return Until(...); }`.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, Step, FrameEnd };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}

private:
    friend class RunningRoutine;
    friend Wait Detail::UntilTrue(std::function<bool()> condition);

    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

/// Game time, which stands still in a pause.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Until the next physics step has been simulated.
Wait NextStep();
/// Until this frame has been drawn.
Wait EndOfFrame();
/// GCC 12 destroys a lambda or an aggregate made inside a `co_await` expression twice. A condition that owns something
/// (a string, a shared pointer, a container) is therefore refused unless it is named first:
/// `auto found = [name] { return Exists(name); }; co_await Until(found);`. Numbers, pointers and `Ref`s are free to
/// capture.
template <class Condition>
concept SafeToAwait =
    std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>;

/// Tested at once, then every frame.
template <class Condition>
requires SafeToAwait<Condition> Wait Until(Condition&& condition)
{
    return Detail::UntilTrue(std::function<bool()>(std::forward<Condition>(condition)));
}

/// A started routine or a timed call. It may outlive either, and dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> run) : run(run) {}

    bool IsRunning() const;
    /// From within the routine, this takes effect at its next wait.
    void Stop() const;

    Wait operator co_await() const;

    /// The same started routine; two empty handles are equal.
    bool operator==(const RoutineHandle& other) const { return run.Get() == other.run.Get(); }

private:
    Ref<RunningRoutine> run;
};

} // namespace Platform
