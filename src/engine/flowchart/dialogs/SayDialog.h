#pragma once

#include "engine/flowchart/dialogs/SayDialogSignals.h"
#include "engine/input/Pointer.h"

class CanvasGroup;
class Text;

/// The box in which lines are written, with the speaker's name. It shows itself for a line, and hides once no more
/// follow. Lines that arrive together take turns, and each is completed exactly once, whatever cuts it short.
class SayDialog : public Component {
public:
    static void Describe(Schema<SayDialog>& s);
    /// The one that the latest say command chose. It may be a template.
    static inline PerApp<Ref<SayDialog>> ActiveSayDialog;
    /// Every live one, shown or not.
    static inline PerApp<std::vector<Ref<SayDialog>>> activeSayDialogs;
    static inline PerApp<Ref<Character>> speakingCharacter;

    void OnCreate() override;
    void OnHidden() override { ResetWriter(); }
    void OnDestroyed() override;
    void LateTick() override;

    virtual void Say(SayLine line);
    /// Cuts short the line being written and those waiting, and lets the dialog close.
    void ResetWriter();
    /// Whether a line is being written or waiting its turn.
    bool HasLines() const { return !unfinished.empty(); }

    void SetActive(bool value) { Owner().SetActive(value); }
    /// With no character the name is hidden.
    virtual void SetCharacter(Ref<Character> character);
    void SetCharacterName(std::string name, Color color);
    void SetCharacterImage(Ref<Sprite> portrait);
    std::string NameText() const;
    void SetNameText(std::string name);
    void SetFadeWhenDone(bool value) { fadeWhenDone = value; }

    Ref<Image> CharacterImage() const { return characterImage; }
    Ref<Writer> GetWriter() const { return writer; }

protected:
    static constexpr float kFadeCoolDownSeconds = 0.1f;

    /// Each frame: fades towards shown or hidden.
    virtual void UpdateAlpha();
    /// Sets `targetAlpha`, which falls to 0 a moment after the last line if that fades when done.
    void UpdateTargetAlpha(bool busy);
    virtual Routine DoSay(SayLine line);
    virtual SayDialogEventArgs CreateEventArgs(const SayLine& line);
    virtual Callback<> WrapOnComplete(const SayDialogEventArgs& args);
    /// Takes the screen for a line: closes the other dialogs, if this one is to, and notes whether to fade afterwards.
    void OpenFor(const SayLine& line);

    float fadeDuration = 0.25f;
    bool closeOtherDialogs = true;
    Ref<Text> storyText;
    Ref<Text> nameText;
    /// Hidden while there is no name.
    Ref<GameObject> namePlate;
    Ref<Image> characterImage;

    Ref<CanvasGroup> canvasGroup;
    Ref<Writer> writer;
    float targetAlpha = 0;
    float fadeCoolDownTimer = 0;
    bool fadeWhenDone = true;

private:
    void Complete(int lineId);

    std::map<int, Callback<>> unfinished;
    int linesSaid = 0;
};

/// Passes the taps on a say dialog to its writer. A tap also closes a dialog that its dialogue has left open.
class DialogInput final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};
