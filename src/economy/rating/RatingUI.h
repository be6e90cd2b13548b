#pragma once

#include "engine/scene/Component.h"

class Image;
class RatingManager;
class Text;

/// A star counter: five stars, the points inside the tier over its need, and a bar. The HUD holds one, and so does
/// each store. It follows the manager's `OnRatingSet`; a purchase animates the counter that it names.
class RatingUI : public Component {
public:
    static constexpr float kCountSeconds = 0.75f;

    static void Describe(Schema<RatingUI>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnShown() override;

    void SetInitialUI();
    /// After a star: earned stars lose their unearned look, and the bar starts again.
    void UpdateStars();
    void ResetProgressBar();
    /// Counts the points text up from `beforeValue` to `newValue`.
    Routine UpdateRatingPoints(int beforeValue, int newValue);
    Routine FillBar(float finalFill, float duration);
    void StartUpdateRatingPoints(int beforeValue, int newValue);
    void StartFillBar(float finalFill, float duration);
    /// Flies that many stars from `btn` to the HUD's counter.
    void SpawnParticlesFromButton(Ref<GameObject> btn, int particlesAmount);

private:
    void ShowPoints(int points, int need);

    Ref<Text> pointsTxt;
    Ref<Image> progressBar;
    /// Child 0 of each is its unearned look.
    std::vector<Ref<GameObject>> stars;
    Ref<RatingManager> ratingManager;
    RoutineHandle counting;
    RoutineHandle filling;
};
