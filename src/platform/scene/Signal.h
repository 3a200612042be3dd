// An event with any number of listeners, each of which ends with its owner.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/Handle.h"

namespace twofold {

template <typename... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> listener) {
        std::erase_if(connections_, [](const Connection& connection) { return !connection.owner; });
        connections_.push_back({&owner, std::move(listener)});
    }

    bool connected() const {
        return std::ranges::any_of(connections_, [](const Connection& connection) { return !!connection.owner; });
    }

    void DisconnectAll() { connections_.clear(); }

    void Emit(Args... args) const {
        // A listener may connect and disconnect.
        const std::vector<Connection> current = connections_;
        for (const Connection& connection : current) {
            if (connection.owner) connection.listener(args...);
        }
    }

private:
    struct Connection {
        Handle<const Tracked> owner;
        std::function<void(Args...)> listener;
    };

    std::vector<Connection> connections_;
};

}  // namespace twofold
