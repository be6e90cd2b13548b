#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

/// The keypad on which a new player states their age. Only the last two digits typed count.
class AgeGateNumpad : public Component {
public:
    static void Describe(Schema<AgeGateNumpad>& s);

    void OnCreate() override;

    /// Enters a digit or, for a negative value, deletes the last one.
    void SetAgeButton(int value);
    /// The button's label is its digit.
    void OnNumberTap(Ref<Button> button);
    void OnBackTap() { SetAgeButton(-1); }
    void OnAcceptTap();

private:
    Ref<Text> ageText;
    std::vector<Ref<Button>> numPadButtons;
    Ref<Button> backButton;
    Ref<Button> okButton;
    /// What accepting hides; the keypad's own object when empty.
    Ref<GameObject> agegateUI;
    /// 0 while nothing is typed.
    int ageInt = 0;
};
