/*
 * Passes a line of dialogue with its settings to a say dialog, and resets that dialog's writer
 * when the command is stopped. `sayDialog` must be set before `SayInDialog` is called.
 */
#include "engine/flowchart/commands/SayCommand.h"

#include "engine/audio/AudioClip.h"
#include "engine/flowchart/dialogs/Character.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "engine/render/Sprite.h"

void SayCommand::Describe(Schema<SayCommand>& s) {
    s.Field("storyText", &SayCommand::storyText);
    s.Field("character", &SayCommand::character);
    s.Field("portrait", &SayCommand::portrait);
    s.Field("voiceOverClip", &SayCommand::voiceOverClip);
    s.Field("showAlways", &SayCommand::showAlways);
    s.Field("showCount", &SayCommand::showCount);
    s.Field("extendPrevious", &SayCommand::extendPrevious);
    s.Field("fadeWhenDone", &SayCommand::fadeWhenDone);
    s.Field("waitForClick", &SayCommand::waitForClick);
    s.Field("stopVoiceover", &SayCommand::stopVoiceover);
    s.Field("waitForVO", &SayCommand::waitForVO);
    s.Field("setSayDialog", &SayCommand::setSayDialog);
}

void SayCommand::OnStopExecuting() {
    // A stop may come while no dialog is set.
    if (sayDialog) sayDialog->ResetWriter();
}

void SayCommand::SayInDialog(std::string text) {
    // `extendPrevious` goes in negated. `Continuation()` goes along with the line, as nothing here
    // calls `Continue`.
    sayDialog->Say({std::move(text), !extendPrevious, waitForClick, fadeWhenDone, stopVoiceover, waitForVO,
                    voiceOverClip, Continuation()});
}
