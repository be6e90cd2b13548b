#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

/// The rate-me popup offers feedback rather than a refusal.
class RateMEButtonSelector : public Component {
public:
    static void Describe(Schema<RateMEButtonSelector>& s);

    void OnStart() override;

private:
    Ref<GameObject> NoThanks;
    Ref<GameObject> LeaveFeedback;
};

/// Covers an option button that cannot be used with a blocker.
class KN_Option_Blocker : public Component {
public:
    static void Describe(Schema<KN_Option_Blocker>& s);

    void OnStart() override;

private:
    Ref<Button> button;
    Ref<GameObject> blocker;
};

/// Says one thing to a minor and another to an adult, as the player's age stands when it starts. Both are string keys.
class ChangeTextIfMinor : public Component {
public:
    static void Describe(Schema<ChangeTextIfMinor>& s);

    void OnStart() override;

private:
    Ref<Text> textToChange;
    std::string minorText;
    std::string adultText;
};
