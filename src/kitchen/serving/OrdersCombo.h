#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class OrderBalloon;
class Text;

/// The combo wheel. Each served order refills it, and the visit's best streak earns tips.
class OrdersCombo : public Component {
public:
    static void Describe(Schema<OrdersCombo>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;
    void OnStart() override { ResetCombo(); }
    void Tick() override;

    int CurrentStreak() const { return currentStreak; }
    int MaxStreak() const { return maxStreak; }
    /// Known once the orders are done.
    int ExtraTips() const { return extraTips; }

    void IncreaseStreak();
    /// Ends the streak, and keeps the best.
    void ResetCombo();

private:
    Routine FillWheelQuickly(float duration);
    std::size_t LargestWaitingDish() const;
    void CalculateExtraTips();
    void SendStreak();

    Ref<Text> text;
    Ref<Image> fill;
    float fillTime = 0.2f;
    std::vector<Ref<OrderBalloon>> ballons;
    float initialTimer = 15;
    float TimePerIngredient = 0;

    Ref<Animator> anim;
    RoutineHandle filling;
    int currentStreak = 0;
    int maxStreak = 0;
    int extraTips = 0;
    bool isCombo = false;
    float currentTimer = 0;
    float timer = 0;
};
