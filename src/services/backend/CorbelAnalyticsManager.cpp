/*
 * Brings up the backend's analytics and empties the queues that CorbelManager fills until then.
 * InitializeAnalytics describes the user first, then sets the flag, sends the opening event and
 * lastly the waiting events and properties. The remaining methods write to the engine's own
 * statistics.
 */
#include "services/backend/CorbelAnalyticsManager.h"

#include "device/EngineAnalytics.h"
#include "engine/text/localization/Localization.h"
#include "save/SaveManager.h"
#include "services/backend/CorbelManager.h"

namespace {

constexpr TimeSpan kSessionTimeout{0, 30, 0};

void WatchForTutorialEnd() {
    // A missing variable or a finished tutorial gets no handler, so FTUE is reported only for a
    // tutorial that ends while the game runs.
    VariableBase* finished = SaveManager::GetPersistentVariableBase(CorbelManager::FinishedTuto());
    if (finished && !finished->GetValue<bool>()) finished->ChangeVariableEvent.Add(CorbelManager::FTUE);
}

}  // namespace

void CorbelAnalyticsManager::InitializeAnalytics(bool& initialized) const {
    if (!CorbelManager::IsEnabled()) return;
    BackendSdk& backend = Service<BackendSdk>();
    backend.SetAnalyticsCollectionEnabled(true);
    backend.SetUserProperty("sign_up_method", "Moxley");
    backend.SetUserId(*CorbelManager::UserID);
    backend.SetUserProperty("userTimeZone", Time::UtcOffset().ToString());
    backend.SetUserProperty("Language", Localization::Get().DetectedLanguageCode());
    backend.SetSessionTimeout(kSessionTimeout);
    // SendEvents reads this flag; were it still false, "OnOpenApp" would join the queue instead of
    // going ahead of it.
    initialized = true;
    Log::Info("Corbel Analitics Initialized");
    RunGuarded("watching the tutorial for analytics", WatchForTutorialEnd);
    CorbelManager::SendEvents("OnOpenApp");
    SendPendingEvents();
    SendPendingUserProperties();
}

void CorbelAnalyticsManager::SendPendingEvents() const {
    // The exchange empties the shared queue before the loop, so no entry is sent twice and one
    // added meanwhile cannot disturb the iteration.
    for (const auto& [name, parameters] : std::exchange(*CorbelManager::FIFOEvents, {})) {
        Service<BackendSdk>().LogEvent(name, parameters);
    }
}

void CorbelAnalyticsManager::SendPendingUserProperties() const {
    for (const auto& [property, value] : std::exchange(*CorbelManager::FIFOProperties, {})) {
        Service<BackendSdk>().SetUserProperty(property, value);
    }
}

void CorbelAnalyticsManager::SendStagekitAnalitics(std::string_view name, const EventMap& data) const {
    if (!CorbelManager::IsEnabled()) return;
    std::string event(name);
    for (const EventEntry& entry : data) event += fmt::format(" {}={}", entry.key, entry.text);
    Service<EngineAnalytics>().CustomEvent(event);
}

void CorbelAnalyticsManager::SendStagekitAnalitics(std::string_view name, float x, float y, float z) const {
    SendStagekitAnalitics(name, {{"x", x}, {"y", y}, {"z", z}});
}
