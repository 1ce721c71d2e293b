#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Tracked.h"

namespace engine {

// A list of handlers called in subscription order. Raising works on a snapshot, so a handler
// may subscribe or leave during the call; one removed during a raise is skipped. A handler owned
// by a tracked object (a component) is dropped once its owner is destroyed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Tracked* owner, Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{owner, owner->AliveFlag(), std::move(handler)}));
    }
    // For owners that are not tracked (static code, tests); they must leave themselves.
    void Subscribe(const void* owner, Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{owner, nullptr, std::move(handler)}));
    }

    // Converts as Subscribe did, so a component whose Tracked base is not at its own address
    // (another base comes first) still finds its handlers.
    void Unsubscribe(const Tracked* owner) { Unsubscribe(static_cast<const void*>(owner)); }
    void Unsubscribe(const void* owner) {
        for (auto& e : entries_)
            if (e->owner == owner) e->removed = true;
        Compact();
    }

    void Raise(Args... args) {
        Compact();
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->Live()) e->handler(args...);
    }

    bool empty() const { return count() == 0; }
    std::size_t count() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->Live(); }));
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        const void* owner;
        std::shared_ptr<bool> ownerAlive;
        Handler handler;
        bool removed = false;
        bool Live() const { return !removed && (!ownerAlive || *ownerAlive); }
    };

    void Compact() {
        std::erase_if(entries_, [](const auto& e) { return !e->Live(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
