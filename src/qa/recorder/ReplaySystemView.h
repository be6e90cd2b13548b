#pragma once

#include "cheats/popup/CheatsUISection.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"

class Button;

/// Shows or hides the whole replay panel when the cheats popup's replay page asks. Its object stays active, so that
/// a recording started by a cheat goes on while the panel is hidden.
class ReplaySystemView : public Component {
public:
    static void Describe(Schema<ReplaySystemView>& s);

    void OnCreate() override;

    void ShowReplaySystemUI(bool isActive);

private:
    Ref<GameObject> replaySystemGO;
};

/// The cheats popup's page for the replay tools: show or hide the replay panel.
class ReplayToolCheatView : public CheatsUISection {
public:
    static void Describe(Schema<ReplayToolCheatView>& s);

    /// Raised with true to show the replay panel, false to hide it.
    static inline PerApp<Event<bool>> OnShowReplaySystemUI;

    void OnCreate() override;

private:
    Ref<Button> showReplayUI;
    Ref<Button> hideReplayUI;
};

/// Marks the part of the replay panel that deals with the server's macros.
class ReplayFileControllerView : public Component {
public:
    // It has no field that data sets.
    static void Describe(Schema<ReplayFileControllerView>&) {}
};
