#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of listeners bound to a widget event (a button click, a toggle change).
template <typename... Args> class Callbacks {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

    // Runs every listener in the order they were added; a listener added meanwhile waits for the next call.
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (listener) {
                listener(args...);
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace engine
