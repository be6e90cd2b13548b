#pragma once

#include "engine/flowchart/dialogs/SayDialog.h"

class Animator;
class MarrowCharacter;
class NActorActivityController;

/// The game's say dialog. It opens and closes through its animator, and follows the game's volume and language.
class MarrowSayDialog : public SayDialog {
public:
    static void Describe(Schema<MarrowSayDialog>& s);
    /// Raised whenever a character is set on any of them.
    static inline PerApp<Event<>> onCharacterSetup;

    void OnCreate() override;
    void CheckContent(ContentCheck& check) override;

    void Say(SayLine line) override;
    void SetCharacter(Ref<Character> character) override;
    Ref<::MarrowCharacter> MarrowCharacter() const { return marrowCharacter; }
    virtual void SetWriterVolume();

    /// These do nothing without an animator.
    void PlayAnimation(std::string_view value);
    void SetTrigger(std::string_view value);
    void SetBool(std::string_view nameValue, bool value);
    /// Points at a speaker on the "left" or the "right", or with any other value at nobody.
    void SetDialogSide(std::string_view value);
    /// The actor's colour or, with no actor, the authored one.
    void SetNameBackgroundColor(Ref<NActorActivityController> actorActivity);

protected:
    void UpdateAlpha() override;
    /// Whether the dialog must stay open.
    virtual bool IsBusy() const { return HasLines(); }

private:
    void FindAnimator();

    Ref<Image> characterNameBackground;
    bool setFont = false;
    int MaterialId = 0;
    Ref<Animator> UIAnimator;

    Ref<::MarrowCharacter> marrowCharacter;
    Color originalColor = kWhite;
    /// Seconds spent closing.
    float delta = 0;
};
