#pragma once

#include "engine/scene/Component.h"

/// The framework's way to local notifications: `Marrow::Notifications()`. Times are by the device's clock.
class NotificationManager : public Component {
public:
    static constexpr char kSmallIcon[] = "notifications_box";

    static void Describe(Schema<NotificationManager>& s);

    /// There is nothing to set up.
    void Init() {}

    /// The player's switch, which is on until they turn it off.
    static bool IsSwitchedOn();
    static void RegisterNotificationTypes();
    static void UnRegisterFromNotifications();

    /// Registers a channel of high importance, whose id is `type`.
    static void RegisterNotifications(const std::string& type, const std::string& name, const std::string& description);

    /// Each schedules one notification on the channel `idNotification`, and "daily_notify" repeats every day. Nothing
    /// is scheduled for a time that has passed, for a player of unknown age, or while locked or switched off. The
    /// system chooses the sound.
    void CreateNotification(int secondsToWait, const std::string& message, const std::string& title,
                            const std::string& idNotification, const std::string& soundName = {}) const;
    void CreateNotification(DateTime returnTime, const std::string& message, const std::string& title,
                            const std::string& idNotification, const std::string& soundName = {}) const;
    static void ECreateNotification(DateTime returnTime, const std::string& message, const std::string& title,
                                    const std::string& idNotification, const std::string& soundName = {});

    void CancelNotifications() const { ECancelNotifications(); }
    static void ECancelNotifications();

    /// Asks after a short pause, and logs the answer.
    void RequestPermission();
    /// Asks at once, and ends with the player's answer.
    static Routine AskForPermission();
};
