#pragma once
// A multicast event. Subscribing returns an RAII Subscription that unsubscribes when it goes away.
// A raise works on a snapshot of the subscriber list, so subscribing or unsubscribing during a raise
// only affects later raises; an exception in one subscriber is logged and the others still run.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe(std::exchange(other.unsubscribe, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            unsubscribe = std::exchange(other.unsubscribe, {});
        }
        return *this;
    }
    // A copied component must not listen through its original's subscription: a copy is empty.
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other) {
        if (this != &other) Unsubscribe();
        return *this;
    }
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (unsubscribe) std::exchange(unsubscribe, {})();
    }

private:
    std::function<void()> unsubscribe;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an object must not copy who listens to it.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{nextId++, std::move(handler)});
        auto next = std::make_shared<SlotList>(*slots);
        next->push_back(slot);
        slots = std::move(next);
        std::weak_ptr<Core> weakCore = core;
        const uint64_t id = slot->id;
        return Subscription([weakCore, id] {
            if (auto alive = weakCore.lock()) alive->owner->Remove(id);
        });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const SlotList> snapshot = slots;
        for (const auto& slot : *snapshot) {
            try {
                slot->handler(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("Exception in event subscriber: ") + error.what());
            } catch (...) {
                Log::Error("Unknown exception in event subscriber");
            }
        }
    }

    bool HasSubscribers() const { return !slots->empty(); }
    size_t SubscriberCount() const { return slots->size(); }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;
    struct Core {
        Event* owner;
    };

    void Remove(uint64_t id) {
        auto next = std::make_shared<SlotList>(*slots);
        std::erase_if(*next, [id](const auto& slot) { return slot->id == id; });
        slots = std::move(next);
    }

    std::shared_ptr<const SlotList> slots = std::make_shared<SlotList>();
    std::shared_ptr<Core> core = std::make_shared<Core>(Core{this});
    uint64_t nextId = 1;
};

}  // namespace platform
