#pragma once

// What the game manager asks of the components of the meta game that its fields hold. They implement these; the game
// manager only declares their types.

/// The shop's advert badge, lit as a launch opens the restaurant after the first run.
class ShopAlert {
public:
    /// Badges the shop while an offer has videos to watch.
    virtual void ShowShopAlert() = 0;

protected:
    ~ShopAlert() = default;
};

/// The daily gifts, checked as a launch opens the restaurant after the first run.
class DayReward {
public:
    /// Offers the daily gift when one is due.
    virtual void CheckDayReward() = 0;

protected:
    ~DayReward() = default;
};

/// The cross-promotion's gifts, which the stores ask after through `SceneManagers::AvailableCrossPromo`.
class CrossPromoGifts {
public:
    /// Whether an entry is still unused.
    virtual bool AvailableCrossPromo() const = 0;

protected:
    ~CrossPromoGifts() = default;
};
