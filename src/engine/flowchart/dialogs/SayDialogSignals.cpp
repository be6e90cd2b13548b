/*
 * Answers questions about a line by looking at its dialog and writer, with empty results where a
 * part is absent. The speaker and the portrait are read at the time of the call, so arguments kept
 * for later can report those of a newer line.
 */
#include "engine/flowchart/dialogs/SayDialogSignals.h"

#include "engine/audio/AudioClip.h"
#include "engine/flowchart/dialogs/Character.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "engine/flowchart/dialogs/Writer.h"
#include "engine/widgets/Image.h"

namespace {

std::string NameOf(Ref<Component> component) {
    return component ? component->Owner().Name() : "";
}

std::string NameOf(Ref<Asset> asset) {
    return asset ? asset->AssetName() : "";
}

}  // namespace

Ref<Character> SayDialogEventArgs::Character() const {
    // The leading `::` is needed because the member `SayDialog` hides the class of that name.
    return *::SayDialog::speakingCharacter;
}

Ref<Image> SayDialogEventArgs::CharacterImage() const {
    return SayDialog ? SayDialog->CharacterImage() : nullptr;
}

Ref<Sprite> SayDialogEventArgs::ImageSprite() const {
    return CharacterImage() ? CharacterImage()->sprite : nullptr;
}

Ref<WriterAudio> SayDialogEventArgs::WriterAudio() const {
    return Writer ? Writer->AttachedWriterAudio() : nullptr;
}

std::string SayDialogEventArgs::ToString() const {
    // Absent parts print as empty names, so this also works for a line without portrait or voice
    // clip.
    return fmt::format(
        "Say Dialog: {}\nCharacter: {}\nCharacter image: {}\nImage Sprite: {}\nText to Write: {}\nVoiceover Clip: {}\n",
        NameOf(SayDialog), NameOf(Character()), NameOf(CharacterImage()), NameOf(ImageSprite()), TextToWrite,
        NameOf(VoiceOverClip));
}
