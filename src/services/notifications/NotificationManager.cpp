/*
 * Stands between the game and the system's notification service: keeps the player's on/off switch,
 * registers channels, and plans or cancels notifications. Both `CreateNotification` forms end in
 * `ECreateNotification`, which silently drops a request unless age, lock, switch and time all let
 * it pass. The static methods keep their state in the preferences and the system service, so they
 * need no instance.
 */
#include "services/notifications/NotificationManager.h"

#include "core/privacy/CCPA.h"
#include "device/Preferences.h"
#include "device/notifications/SystemNotifications.h"

namespace {

// The exact spelling matters, as it is the key of a stored preference: under another one, a switch
// turned off would read as its default, on.
constexpr std::string_view kSwitchKey = "NotifcationsRegistered";
constexpr std::string_view kLockKey = "NOTIFLOCK";
constexpr std::string_view kDailyId = "daily_notify";
// Serves both as the value read when no age is stored and as the limit that refuses it.
constexpr int kUnknownAge = 100;
constexpr double kPermissionDelaySeconds = 2;

SystemNotifications& System() {
    return Service<SystemNotifications>();
}

Routine AskLaterAndLog() {
    co_await Seconds{kPermissionDelaySeconds};
    co_await NotificationManager::AskForPermission();
    // The answer is settled by now, because `AskForPermission` ends only when the status is no
    // longer pending.
    if (System().Permission() == NotificationPermission::Allowed) Log::Info("Permission granted");
    if (System().Permission() == NotificationPermission::Denied) Log::Info("Permission denied");
}

}  // namespace

void NotificationManager::Describe(Schema<NotificationManager>& s) {
    s.Action("RequestPermission", &NotificationManager::RequestPermission);
}

bool NotificationManager::IsSwitchedOn() {
    // Notifications count as on until the player turns them off, since a missing value reads as 1.
    return Prefs().GetInt(kSwitchKey, 1) != 0;
}

void NotificationManager::RegisterNotificationTypes() {
    Prefs().SetInt(kSwitchKey, 1);
}

void NotificationManager::UnRegisterFromNotifications() {
    Prefs().SetInt(kSwitchKey, 0);
}

void NotificationManager::RegisterNotifications(const std::string& type, const std::string& name,
                                                const std::string& description) {
    Log::Info("Channel {} created", type);
    // The type becomes the channel's id, and `ECreateNotification` hands its `idNotification` to
    // the service in that same role.
    System().RegisterChannel({type, name, description, NotificationChannel::Importance::High});
}

void NotificationManager::CreateNotification(int secondsToWait, const std::string& message, const std::string& title,
                                             const std::string& idNotification, const std::string& soundName) const {
    ECreateNotification(Time::DeviceNow().AddSeconds(secondsToWait), message, title, idNotification, soundName);
}

void NotificationManager::CreateNotification(DateTime returnTime, const std::string& message, const std::string& title,
                                             const std::string& idNotification, const std::string& soundName) const {
    ECreateNotification(returnTime, message, title, idNotification, soundName);
}

void NotificationManager::ECreateNotification(DateTime returnTime, const std::string& message, const std::string& title,
                                              const std::string& idNotification, const std::string&) {
    // Only a stored age below 100 lets a notification through: 30 passes, while a player without a
    // stored age reads as 100 and is refused.
    if (Prefs().GetInt(CCPA::kPlayerAgeKey, kUnknownAge) >= kUnknownAge) return;
    // A time equal to the present still passes; only one already gone is dropped.
    if (Prefs().GetInt(kLockKey) == 1 || !IsSwitchedOn() || Time::DeviceNow() > returnTime) return;

    SystemNotification notification{.title = title,
                                    .text = message.empty() ? "ti tiri tiri ti ri... umh!" : message,
                                    .smallIcon = kSmallIcon,
                                    .fireTime = returnTime};
    // The match is exact: "daily_notify" repeats every day from `returnTime` on, "daily_notify_1"
    // would come once.
    if (idNotification == kDailyId) notification.repeatInterval = TimeSpan::FromDays(1);
    System().Send(notification, idNotification);
    Log::Info("Notification Registered");
}

void NotificationManager::ECancelNotifications() {
    // Covers the reminders that `KNNotifications` sends to the same service directly, not just
    // those created here.
    System().CancelAll();
    Log::Info("Cancel Notifications");
}

void NotificationManager::RequestPermission() {
    StartRoutine(AskLaterAndLog());
}

Routine NotificationManager::AskForPermission() {
    System().RequestPermission();
    // Ends on a refusal as well as on a grant, so a caller that cares must read the permission
    // afterwards.
    co_await Until{[] { return System().Permission() != NotificationPermission::Pending; }};
}
