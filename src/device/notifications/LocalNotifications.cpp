/*
 * Passes each notification call to `StandIns` and keeps the accepted reminders in `pending`. The
 * list follows the answer: a refused `Send` adds nothing, and a refused `CancelAll` leaves it as
 * it was.
 */
#include "device/notifications/LocalNotifications.h"

#include <fmt/format.h>

#include "device/StandIns.h"
#include "engine/object/AppState.h"

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Service<StandIns>().Call("Notifications.RegisterChannel", fmt::format("{}: {}", channel.id, channel.description));
}

void LocalNotifications::Send(const SystemNotification& notification, const std::string& channelId) {
    const std::string time = notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss");
    const std::string details = fmt::format("{} at {}: {}", channelId, time, notification.text);
    if (Service<StandIns>().Call("Notifications.Send", details)) pending.push_back({channelId, notification});
}

void LocalNotifications::CancelAll() {
    if (Service<StandIns>().Call("Notifications.CancelAll")) pending.clear();
}

void LocalNotifications::RequestPermission() {
    // Set before asking, so that an answer that comes at once is not overwritten by `Pending`.
    permission = NotificationPermission::Pending;
    Service<StandIns>().Ask("Notifications.RequestPermission", {}, [this](Outcome outcome) {
        switch (outcome) {
            case Outcome::Succeed: permission = NotificationPermission::Allowed; break;
            case Outcome::Fail: permission = NotificationPermission::Denied; break;
            // Any outcome other than success or failure counts as the player closing the question
            // without choosing.
            default: permission = NotificationPermission::Dismissed;
        }
    });
}
