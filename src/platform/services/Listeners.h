#pragma once
// Multicast notification lists of plain callbacks. A raise works on a copy, so subscribing or
// clearing during a raise affects later raises only; a subscriber that throws is logged and
// the others still run.
#include "platform/core/Log.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace platform {

template <class... Args>
using Listeners = std::vector<std::function<void(Args...)>>;

template <class... Args, class... Values>
void RaiseListeners(const std::vector<std::function<void(Args...)>>& listeners, const Values&... values) {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (!listener) continue;
        try {
            listener(values...);
        } catch (const std::exception& error) {
            Log::Error(std::string("A notification handler failed: ") + error.what());
        }
    }
}

}  // namespace platform
