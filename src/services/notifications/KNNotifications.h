#pragma once

#include "engine/scene/Component.h"

/// The game's own reminders. They are scheduled afresh whenever the player leaves, and cancelled when they return.
class KNNotifications : public Component {
public:
    static void Describe(Schema<KNNotifications>& s);

    void OnStart() override;
    void OnAppPause(bool pause) override;
    void OnAppQuit() override;

    /// Reports the tutorial step reached last, once: the steps store it negated until then.
    void CheckFTUE() const;
    /// The next wave, the end of a running repair and four reminders; nothing when the player has switched them off.
    void SetBasicNotifications() const;
    /// Schedules one on its type's channel, whatever the time or the player's settings.
    void SchudleNotification(const std::string& title, const std::string& text, const std::string& iconSmall,
                             const std::string& iconLarge, double notificationTime, const std::string& notificationType,
                             const std::string& description) const;
    /// Gives the channel's id.
    std::string CreateChannels(const std::string& notificationType, const std::string& description) const;
    std::string GetLingovaText(std::string_view key) const;
    /// Schedules one through `NotificationManager`, for the date in the saved variable `guid` if that is still to come.
    void SetCustomNotification(std::string_view guid, const std::string& message, const std::string& title,
                               const std::string& idNotification, const std::string& soundName = {}) const;
    void RequestNotifications();

private:
    void Schedule(std::string_view textKey, double seconds, const std::string& type,
                  const std::string& description) const;
    void ScheduleWave() const;
    void ScheduleRepair() const;
};
