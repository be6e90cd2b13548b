#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

struct NotificationChannel {
    enum class Importance { Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct SystemNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    /// May be empty.
    std::string largeIcon;
    Color color{1, 1, 1, 1};
    /// By the device's local clock. A time that has passed fires at once.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
};

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied, Dismissed };

/// The reminders that the system shows while the game is not in front: `Service<SystemNotifications>()`.
class SystemNotifications {
public:
    virtual ~SystemNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const SystemNotification& notification, const std::string& channelId) = 0;
    /// Those that wait, and those already shown.
    virtual void CancelAll() = 0;

    /// `Permission` is `Pending` until the player has answered.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;
};
