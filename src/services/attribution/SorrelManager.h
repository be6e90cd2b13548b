#pragma once

#include "engine/scene/Component.h"

/// Holds the attribution service's key, and can start the service. It lasts across scene loads.
class SorrelManager : public Component {
public:
    /// Set by `FirstConnect`.
    static inline PerApp<bool> started;
    /// The setting "attributionKey" or else the setup asset's. A secret: never log or show it.
    static inline PerApp<std::string> sorrelSDKKey;

    static void Describe(Schema<SorrelManager>& s);

    void OnStart() override;
    /// For a start-up scene that does not start attribution itself. Tracking is stopped for a minor.
    Routine FirstConnect();
};

/// Hears from the social service when it has started, and when it covers the game.
class LarkspurTracking : public Component {
public:
    static void Describe(Schema<LarkspurTracking>& s);

    void OnInit() const;
    void OnHide(bool isGameShown) const;
};
