// Calls enter, update and exit handlers for the states of an enumeration.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/scene/Behaviour.h"

namespace twofold {

// A component of its own, so that it keeps updating while the behaviour it serves is disabled.
template <typename State>
class StateMachine final : public Behaviour {
public:
    struct Handlers {
        std::function<void()> enter;
        std::function<void()> update;
        std::function<void()> exit;
    };

    explicit StateMachine(int updateOrder = 0) : updateOrder_(updateOrder) {}

    void Define(State state, Handlers handlers) { handlers_[state] = std::move(handlers); }

    // Empty until the first change.
    std::optional<State> state() const { return state_; }

    // Takes effect at once. Changing to the current state does nothing.
    void ChangeState(State next) {
        if (state_ == next) return;
        const std::optional<State> previous = std::exchange(state_, next);
        if (previous) Call(*previous, &Handlers::exit);
        // The exit handler may have moved on to yet another state.
        if (state_ == next) Call(next, &Handlers::enter);
    }

private:
    int updateOrder() const override { return updateOrder_; }

    void OnUpdate() override {
        if (state_) Call(*state_, &Handlers::update);
    }

    void Call(State state, std::function<void()> Handlers::*which) {
        const auto found = handlers_.find(state);
        if (found != handlers_.end() && found->second.*which) (found->second.*which)();
    }

    std::map<State, Handlers> handlers_;
    std::optional<State> state_;
    int updateOrder_;
};

}  // namespace twofold
