#pragma once

#include <vector>

#include "device/notifications/SystemNotifications.h"

/// The stand-in. It logs its calls under "Notifications" and keeps the schedule for this run, but shows nothing, since
/// it cannot run while the game does not.
class LocalNotifications final : public SystemNotifications {
public:
    struct Scheduled {
        std::string channelId;
        SystemNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const SystemNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    void RequestPermission() override;
    NotificationPermission Permission() const override { return permission; }

    const std::vector<Scheduled>& Pending() const { return pending; }

private:
    std::vector<Scheduled> pending;
    NotificationPermission permission = NotificationPermission::NotRequested;
};
