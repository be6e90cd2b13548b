#pragma once

/// The taster's lesson about what new stars bring, as the rating and the restaurant ask for it. The lesson's component
/// is the one, and the game manager provides it: `SceneManagers::Get<StarLesson>()`, empty in a scene without one.
class StarLesson {
public:
    virtual ~StarLesson() = default;

    /// Every new rating comes here.
    virtual void SetTutorialAsActive(int rating) = 0;
    /// A lesson waits for the taster's tap.
    virtual bool IsPending() const = 0;
    /// Decoration mode has been left.
    virtual void CallZozizisTutorial() = 0;
    /// The taster's tap on her bubble.
    virtual void StartFlowchart() = 0;
};
