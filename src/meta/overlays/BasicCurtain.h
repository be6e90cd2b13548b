#pragma once

#include "engine/scene/Component.h"

/// The full-screen curtain drawn across a change of restaurant or a story scene. Its animator stands on the same
/// object: fire "Enter" to close it and "Exit" to open it, then wait for the matching event, which its clips raise
/// as they end. The HUD hands the animator out as `MainHudController::BasicTransition()`.
class BasicCurtain : public Component {
public:
    /// The animator's triggers, and the states that they lead to.
    static constexpr std::string_view kEnter = "Enter";
    static constexpr std::string_view kExit = "Exit";

    static void Describe(Schema<BasicCurtain>& s);

    void FinishedEntering() { OnEnterDone.Raise(); }
    void FinishedExiting() { OnExitDone.Raise(); }

    void CheckContent(ContentCheck& check) override;

    /// The screen is covered.
    Event<> OnEnterDone;
    /// The screen is clear again.
    Event<> OnExitDone;
};
