#pragma once

/// What the game manager asks of the meta game as a launch opens the restaurant after the first run. The shop's advert
/// badge and the daily gifts' manager implement these; the game manager's fields name those components, which it
/// only declares.
class ShopAlert {
public:
    /// Badges the shop while an offer has videos to watch.
    virtual void ShowShopAlert() = 0;

protected:
    ~ShopAlert() = default;
};

class DayReward {
public:
    /// Offers the daily gift when one is due.
    virtual void CheckDayReward() = 0;

protected:
    ~DayReward() = default;
};
