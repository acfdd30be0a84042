#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumi {

// A list of callbacks a widget raises (a button's click, a slider's new value). Listeners run
// in the order they were added, over a snapshot: one added while the event runs is not called
// by that run, one removed while it runs is not called after.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Callback callback) {
        listeners_.push_back({nextId_, std::make_shared<Callback>(std::move(callback))});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            if (IsListening(listener.id))
                (*listener.callback)(args...);
        }
    }

private:
    struct Listener {
        int id;
        std::shared_ptr<Callback> callback;  // shared so a snapshot survives removal mid-run
    };
    bool IsListening(int id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return l.id == id; });
    }

    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace lumi
