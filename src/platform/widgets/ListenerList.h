#pragma once
// The listeners of a control's notification (a button's click, a slider's new value): added and
// cleared by game code, invoked in the order added. Each listener is isolated: one that throws is
// logged and the rest still run. Copying a control does not copy its listeners.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    // Listeners are wiring done at run time, not part of a control's state.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    void AddListener(Listener listener) {
        if (listener) listeners.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        // A listener may clear or add listeners (a recycled cell rewires its button): run the list
        // as it was when the notification started.
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot) {
            try {
                listener(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("Exception in a control listener: ") + error.what());
            } catch (...) {
                Log::Error("Unknown exception in a control listener");
            }
        }
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace platform
