#pragma once

#include "engine/flowchart/Command.h"

class AudioClip;
class Character;
class SayDialog;
class Sprite;

/// The settings of a command that says a line. The game's subclass chooses the dialog and prepares the text.
class SayCommand : public Command {
public:
    static void Describe(Schema<SayCommand>& s);

    void OnEnter() override = 0;
    /// Takes the line off `sayDialog`.
    void OnStopExecuting() override;

protected:
    /// Says `text` in `sayDialog` with the settings below, and continues when the line is over.
    void SayInDialog(std::string text);

    std::string storyText;
    Ref<Character> character;
    Ref<Sprite> portrait;
    Ref<AudioClip> voiceOverClip;
    bool showAlways = true;
    int showCount = 1;
    bool extendPrevious = false;
    bool fadeWhenDone = true;
    bool waitForClick = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    Ref<SayDialog> setSayDialog;

    int executionCount = 0;
    /// The live dialog that writes the line.
    Ref<SayDialog> sayDialog;
};
