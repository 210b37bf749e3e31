/*
 * Keeps the stored choice and the analytics client in step: OnCreate applies the stored value,
 * SetOn changes both at once, and Send asks the client, not the store.
 */
#include "ads/SendAnalyticsEvent.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"

void SendAnalyticsEvent::OnCreate() { platform::Services::Current().analytics.SetEnabled(IsOn()); }

bool SendAnalyticsEvent::IsOn() {
    const platform::Prefs& prefs = platform::Services::Current().prefs;
    // HasKey comes first so that a missing key counts as on, unlike a stored 0.
    return !prefs.HasKey(PreferenceKey) || prefs.GetInt(PreferenceKey) != 0;
}

void SendAnalyticsEvent::SetOn(bool on) {
    platform::Services& services = platform::Services::Current();
    services.prefs.SetInt(PreferenceKey, on ? 1 : 0);
    services.analytics.SetEnabled(on);
}

void SendAnalyticsEvent::Send(const std::string& eventName) {
    platform::Analytics& analytics = platform::Services::Current().analytics;
    if (!analytics.IsEnabled()) return;
    analytics.ReportEvent(eventName);
    platform::Log::Info(eventName + LogNote);
}
