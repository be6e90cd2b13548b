/*
 * Flowchart commands that send analytics events and go on at once: each OnEnter ends in Continue,
 * whether or not an event went out. Two send through MWAnalyticsAdapter and log an error for an
 * empty name, while the intro command sends a fixed event through KNAnalytics and also writes a
 * preference. An event with parameters is put together from three dictionaries, copied one after
 * the other into a single EventMap.
 */
#include "dialogue/commands/AnalyticsCommands.h"

#include "device/Preferences.h"
#include "engine/Time.h"
#include "services/analytics/KNAnalytics.h"
#include "services/analytics/MWAnalyticsAdapter.h"

namespace {

constexpr std::string_view kFirstTapEvent = "1_TapFirstGrampsText";
constexpr std::string_view kFtueKey = "FTUE";
constexpr int kFtueDone = -1;

bool HasKey(const EventMap& parameters, std::string_view key) {
    return std::ranges::any_of(parameters, [&](const EventEntry& entry) { return entry.key == key; });
}

template <class Dictionary>
void AddEntries(EventMap& parameters, const Dictionary& dictionary) {
    // The map takes entries by emplace_back and so would hold a key twice without this test. The
    // order of the calls settles a clash: a key in both the text and the integer dictionary keeps
    // the text.
    for (const auto& [key, value] : dictionary) {
        if (key.empty() || HasKey(parameters, key)) continue;
        parameters.emplace_back(key, value.Value());
    }
}

}  // namespace

void SendAnalytic::Describe(Schema<SendAnalytic>& s) {
    s.Field("eventName", &SendAnalytic::eventName);
}

void SendAnalytic::OnEnter() {
    if (eventName.empty()) {
        Log::Error("{}: an event needs a name", GetTypeInfo().name);
    } else {
        MWAnalyticsAdapter::SendEvent(eventName);
    }
    Continue();
}

void SendIntroAnalytic::OnEnter() {
    Prefs().SetInt(kFtueKey, kFtueDone);
    KNAnalytics::Send(kFirstTapEvent, {{"TimeTaken", static_cast<float>(Time::Real())}});
    Continue();
}

void SendAnalyticWithParameters::Describe(Schema<SendAnalyticWithParameters>& s) {
    s.Field("eventName", &SendAnalyticWithParameters::eventName);
    s.Field("stringParameters", &SendAnalyticWithParameters::stringParameters);
    s.Field("intParameters", &SendAnalyticWithParameters::intParameters);
    s.Field("floatParameters", &SendAnalyticWithParameters::floatParameters);
}

EventMap SendAnalyticWithParameters::Parameters() const {
    EventMap parameters;
    AddEntries(parameters, stringParameters);
    AddEntries(parameters, intParameters);
    AddEntries(parameters, floatParameters);
    return parameters;
}

void SendAnalyticWithParameters::OnEnter() {
    // Read once, so that the name tested is the name sent.
    const std::string name = eventName.Value();
    if (name.empty()) {
        Log::Error("{}: an event needs a name", GetTypeInfo().name);
    } else {
        MWAnalyticsAdapter::SendEvent(name, Parameters());
    }
    Continue();
}

std::string SendAnalyticWithParameters::GetSummary() const {
    const std::string name = eventName.Value();
    // With an empty value but a linked variable, the variable's name is shown in place of a blank.
    return name.empty() && eventName.Link() ? eventName.Link().Name() : name;
}
