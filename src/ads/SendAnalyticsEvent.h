#pragma once
// Reports the named events that the scene's controls pass it to the analytics client, each with
// one debug log line. Which controls report what is the scene's wiring (see docs/analytics.md).
// With analytics turned off by the player nothing is reported and nothing is logged.
#include <string>

#include "platform/core/Component.h"

class SendAnalyticsEvent : public platform::ComponentOf<SendAnalyticsEvent> {
public:
    static constexpr const char* PreferenceKey = "Analytics";
    static constexpr const char* LogNote = " was reported to analytics";

    void Send(const std::string& eventName);

    // The player's choice, kept in the preference store (1 on, 0 off); on until chosen.
    static bool IsOn();
    static void SetOn(bool on);

    void OnCreate() override;
};
