#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class MarrowCrossInterstatial;
struct WebRequest;

/// Fetches the studio's older games list for the widgets and survives scene loads. When it is made it either
/// announces the list kept from an earlier fetch, or, with `downloadOnEnable` and nothing valid kept, asks the games
/// API once, by posting an empty form through the scene's `HttpRequestCore`. A failure is not retried.
class MarrowCrossActions : public Component {
public:
    static void Describe(Schema<MarrowCrossActions>& s);
    /// The scene's one, found on first use and remembered; empty when the scene has none.
    static Ref<MarrowCrossActions> instance();

    void OnCreate() override;

    /// This game's name as the list writes it, from the linked interstitial; empty, with a warning, without one.
    std::string GameName() const;
    void GetGames();
    void OnGetResponse(const WebRequest& request);

private:
    Ref<MarrowCrossInterstatial> _hInsertitial;
    bool downloadOnEnable = false;
    /// The promos that this list feeds, for whoever lays out the scene; no behaviour reads them.
    std::vector<Ref<GameObject>> crossPromoBanners;
};
