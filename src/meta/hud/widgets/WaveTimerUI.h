#pragma once

#include "engine/scene/Component.h"

class Canvas;
class Text;

/// The sign over the dining room that tells when guests come. It stands only once the first run's tutorial is over,
/// and steps aside while a story scene holds the room, when no guest can come.
class WaveTimerUI : public Component {
public:
    /// The sign's object, its ad label and its timer label, for whoever fills them.
    using TimerReadyEvent = Event<Ref<GameObject>, Ref<GameObject>, Ref<Text>>;

    static void Describe(Schema<WaveTimerUI>& s);
    static inline PerApp<TimerReadyEvent> OnTimerReady;

    /// Faces the main camera.
    void OnCreate() override;
    void OnStart() override;

private:
    void FollowTheRoom();

    Ref<Text> timerText;
    Ref<GameObject> adText;
    Ref<Canvas> canvas;
};
