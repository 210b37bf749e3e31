/*
 * Tests how an event calls its subscribers: in the order they subscribed, with changes made during
 * a raise taking effect from the next one, and with an exception logged and passed over. A
 * subscription lasts as long as its handle, so the tests keep handles in locals even when they
 * never read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/core/Event.h"
#include "platform/core/Log.h"

using platform::Event;
using platform::Subscription;

TEST(EventTest, RaisesInSubscriptionOrderWithArguments) {
    Event<int, std::string> event;
    std::vector<std::string> calls;
    Subscription first = event.Subscribe([&](int n, std::string s) { calls.push_back("1:" + std::to_string(n) + s); });
    Subscription second = event.Subscribe([&](int n, std::string s) { calls.push_back("2:" + std::to_string(n) + s); });
    event.Raise(5, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"1:5x", "2:5x"}));
}

TEST(EventTest, UnsubscribingDuringARaiseOnlyAffectsLaterRaises) {
    Event<> event;
    int secondCalls = 0;
    Subscription second;
    // The handle captured here is still empty and is filled on the next line, before the first
    // raise. As this subscriber runs first, the other is already unsubscribed when its turn comes,
    // yet is called once more.
    Subscription first = event.Subscribe([&] { second.Unsubscribe(); });
    second = event.Subscribe([&] { ++secondCalls; });
    event.Raise();
    EXPECT_EQ(secondCalls, 1);
    event.Raise();
    EXPECT_EQ(secondCalls, 1);
}

TEST(EventTest, SubscribingDuringARaiseOnlyAffectsLaterRaises) {
    Event<> event;
    int lateCalls = 0;
    std::vector<Subscription> late;
    // Dropping the new handle would end its subscription at once, so it is stored. Each raise adds
    // one more subscriber, but the second raise calls only the one added in the first.
    Subscription first = event.Subscribe([&] { late.push_back(event.Subscribe([&] { ++lateCalls; })); });
    event.Raise();
    EXPECT_EQ(lateCalls, 0);
    event.Raise();
    EXPECT_EQ(lateCalls, 1);
}

TEST(EventTest, ExceptionInOneSubscriberDoesNotStopTheOthers) {
    platform::Log::ClearRecent();
    Event<> event;
    int after = 0;
    Subscription broken = event.Subscribe([] { throw std::runtime_error("subscriber broke"); });
    Subscription good = event.Subscribe([&] { ++after; });
    event.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(platform::Log::Contains("subscriber broke"));
}

TEST(EventTest, SubscriptionEndsWithItsHandleAndOutlivesTheEventSafely) {
    int calls = 0;
    // Declared outside the block so that it is still there after the event is destroyed.
    Subscription outlives;
    {
        auto event = std::make_unique<Event<>>();
        {
            Subscription scoped = event->Subscribe([&] { ++calls; });
            EXPECT_TRUE(event->HasSubscribers());
        }
        EXPECT_FALSE(event->HasSubscribers());
        outlives = event->Subscribe([&] { ++calls; });
        event->Raise();
    }
    outlives.Unsubscribe();  // the event is gone: must do nothing
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, CopyingAnEventDoesNotCopyItsSubscribers) {
    Event<> original;
    Subscription subscription = original.Subscribe([] {});
    Event<> copy = original;
    EXPECT_TRUE(original.HasSubscribers());
    EXPECT_FALSE(copy.HasSubscribers());
}
