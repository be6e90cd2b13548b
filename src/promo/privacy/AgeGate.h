#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

/// The settings screen's slider for the player's age.
class AgeGate : public Component {
public:
    static void Describe(Schema<AgeGate>& s);

    void OnStart() override;

    /// Follows the slider.
    void SetAgeText();
    /// Stores the chosen age.
    void SetAge();

private:
    Ref<Text> ageTxt;
    Ref<Slider> ageSlider;
    Ref<GameObject> okButton;
    /// The terms of service, which one language must show here.
    Ref<GameObject> tos;
    int ageInt = 0;
};
