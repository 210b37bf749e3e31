#pragma once
// Which controls report which analytics event: one table, so the set of events is read in one place
// (docs/analytics.md lists it for people). Each entry is a control's path below the scene root.
#include <span>
#include <string_view>

namespace platform {
class Scene;
}
class SendAnalyticsEvent;

namespace scene {

struct AnalyticsEvent {
    std::string_view controlPath;
    std::string_view eventName;
};

std::span<const AnalyticsEvent> AnalyticsEvents();

// Adds a click listener reporting its event to every listed control; a path that names no button
// is logged, never fatal.
void WireAnalytics(platform::Scene& scene, SendAnalyticsEvent& sender);

}  // namespace scene
