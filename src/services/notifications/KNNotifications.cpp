/*
 * Plans the notifications that reach the player while away. Pausing and quitting run the same two
 * steps, the tutorial report and then a full rescheduling, while starting and resuming only cancel
 * what was planned. A rescheduling cancels first, so a pause followed by a quit leaves no doubles.
 * The wave, the repair and the timed reminders go through `Schedule` and `SchudleNotification`
 * straight to the system service; `SetCustomNotification` goes through `NotificationManager` and
 * the conditions it sets.
 */
#include "services/notifications/KNNotifications.h"

#include "device/Preferences.h"
#include "device/notifications/SystemNotifications.h"
#include "engine/App.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Random.h"
#include "engine/text/localization/Localization.h"
#include "save/SaveManager.h"
#include "services/analytics/KNAnalytics.h"
#include "services/notifications/NotificationManager.h"

namespace {

// These two name saved variables that hold dates; `SecondsUntil` turns them into countdowns.
constexpr std::string_view kNextWaveGuid = "5fc931a4-cad1-42f5-89ed-6edfafa100a1";
constexpr std::string_view kRepairEndGuid = "0e0c5359-2d31-4237-842c-7bf380a61d6a";
constexpr std::string_view kTutorialStepKey = "FTUE";
constexpr char baID[] = "broken_activity_timer";

const ContentName waveKeys[] = {{"string", "Notification_Wave_A"},
                                {"string", "Notification_Wave_B"},
                                {"string", "Notification_Wave_C"},
                                {"string", "Notification_Wave_D"}};
const ContentName brokenKeys[] = {{"string", "Notification_Broken_A"},
                                  {"string", "Notification_Broken_B"},
                                  {"string", "Notification_Broken_C"},
                                  {"string", "Notification_Broken_D"}};

// `hours` counts from the moment of scheduling, not from a fixed time of day. `type` and
// `description` describe the channel; the message itself comes from `textKey`.
struct Reminder {
    const char* type;
    int hours;
    ContentName textKey;
    const char* description;
};

// The third is named for 48 hours, and comes after 36.
const Reminder kReminders[] = {
    {"daily_notify_1", 12, {"string", "Notification_12"}, "send notify for after 12 hrs"},
    {"daily_notify_2", 24, {"string", "Notification_24"}, "send notify for after 24 hrs"},
    {"daily_notify_3", 36, {"string", "Notification_48"}, "send notify for after 48 hrs"},
    {"daily_notify_4", 96, {"string", "Notification_96"}, "send notify for after 96 hrs"},
};

// The default lies far in the past, so a date that the save does not hold counts as long over.
DateTime SavedDate(std::string_view guid) {
    return SaveManager::GetPersistentVariable(guid, DateTime::Min());
}

// Positive while the date is still ahead, negative once it has passed: a date 90 seconds from now
// gives 90, one 90 seconds ago gives -90.
double SecondsUntil(std::string_view guid) {
    return (SavedDate(guid) - Time::DeviceNow()).TotalSeconds();
}

}  // namespace

void KNNotifications::Describe(Schema<KNNotifications>& s) {
    s.Action("RequestNotifications", &KNNotifications::RequestNotifications);
}

void KNNotifications::OnStart() {
    NotificationManager::ECancelNotifications();
}

void KNNotifications::OnAppPause(bool pause) {
    Log::Info("Game Paused {}", NumberText::FromBool(pause));
    if (!pause) return NotificationManager::ECancelNotifications();
    CheckFTUE();
    SetBasicNotifications();
}

void KNNotifications::OnAppQuit() {
    CheckFTUE();
    SetBasicNotifications();
}

void KNNotifications::CheckFTUE() const {
    // A negative value marks a step not yet reported. With -3 stored, 3 is written back and sent
    // as `tutorialPart`; the next call reads 3 and returns.
    const int step = Prefs().GetInt(kTutorialStepKey);
    if (step >= 0) return;
    // Written before the report goes out, so the quit that follows a pause does not send the same
    // step again.
    Prefs().SetInt(kTutorialStepKey, -step);
    KNAnalytics::Send("FTUE", {{"tutorialPart", -step}});
}

void KNNotifications::SetBasicNotifications() const {
    Log::Info("{} - SetBasicNotifications", Owner().Name());
    // Must come before the switch is tested: a player who has just switched notifications off also
    // loses those planned earlier.
    NotificationManager::ECancelNotifications();
    if (!NotificationManager::IsSwitchedOn()) return;
    // An unreadable saved date costs only its own notification.
    RunGuarded("scheduling the wave's notification", [this] { ScheduleWave(); });
    RunGuarded("scheduling the repair's notification", [this] { ScheduleRepair(); });
    for (const Reminder& reminder : kReminders) {
        // For the first reminder, 12 hours become 43200 seconds.
        const double seconds = TimeSpan::FromHours(reminder.hours).TotalSeconds();
        Schedule(reminder.textKey, seconds, reminder.type, reminder.description);
    }
}

void KNNotifications::ScheduleWave() const {
    // Drops the fraction of a second, so 90.7 becomes 90.
    const double seconds = std::trunc(SecondsUntil(kNextWaveGuid));
    Schedule(Chance().Pick(waveKeys), seconds, "new_wave", "send notify for a new wave");
}

void KNNotifications::ScheduleRepair() const {
    const double seconds = SecondsUntil(kRepairEndGuid);
    // A repair that has ended, or a date that was never saved, gives zero or less, and then
    // nothing is planned.
    if (seconds > 0) Schedule(Chance().Pick(brokenKeys), seconds, baID, "send notification when activity is repaired");
}

void KNNotifications::Schedule(std::string_view textKey, double seconds, const std::string& type,
                               const std::string& description) const {
    // The text is looked up now, not when the notification appears, so it stays as it is until the
    // next scheduling.
    SchudleNotification("Kelpnook", GetLingovaText(textKey), NotificationManager::kSmallIcon, "Icon_Android", seconds,
                        type, description);
}

void KNNotifications::SchudleNotification(const std::string& title, const std::string& text,
                                          const std::string& iconSmall, const std::string& iconLarge,
                                          double notificationTime, const std::string& notificationType,
                                          const std::string& description) const {
    // `notificationTime` is a delay in seconds and becomes a point on the device's clock here:
    // 43200 means twelve hours from this call.
    const SystemNotification notification{.title = title,
                                          .text = text,
                                          .smallIcon = iconSmall,
                                          .largeIcon = iconLarge,
                                          .fireTime = Time::DeviceNow().AddSeconds(notificationTime)};
    // `CreateChannels` runs first, as an argument of `Send`, so the channel is registered before a
    // notification names it.
    Service<SystemNotifications>().Send(notification, CreateChannels(notificationType, description));
}

// The type doubles as the channel's name and, with a prefix, as its id: "new_wave" gives
// "ChID_new_wave". Scheduling the same type again uses the same id.
std::string KNNotifications::CreateChannels(const std::string& notificationType, const std::string& description) const {
    const NotificationChannel channel{"ChID_" + notificationType, notificationType, description};
    Service<SystemNotifications>().RegisterChannel(channel);
    return channel.id;
}

std::string KNNotifications::GetLingovaText(std::string_view key) const {
    std::string text = Localized(key);
    Log::Info("NOTIFICATION: {}", text);
    return text;
}

void KNNotifications::SetCustomNotification(std::string_view guid, const std::string& message, const std::string& title,
                                            const std::string& idNotification, const std::string& soundName) const {
    Log::Info("SetCustomNotification: {}, {}", idNotification, message);
    const DateTime date = SavedDate(guid);
    Log::Info("{}", date.ToString());
    // A date that is missing from the save reads as the earliest possible one and ends here.
    // Passing this test is not enough to be scheduled, since `ECreateNotification` applies its own
    // conditions.
    if (date > Time::DeviceNow()) {
        NotificationManager::ECreateNotification(date, message, title, idNotification, soundName);
    }
}

void KNNotifications::RequestNotifications() {
    // Asking waits for the player's answer over several frames, so it runs as a routine of this
    // component.
    StartRoutine(NotificationManager::AskForPermission());
}
