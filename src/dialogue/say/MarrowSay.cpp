/*
 * Takes a line from its written text to the dialog that says it. OnEnter checks how often the line
 * was said, counts this time, chooses the dialog, readies it and then speaks. The text passes
 * through the choice of a variant, then the tags, then the variables, so variables are also filled
 * in where a tag has put them.
 */
#include "dialogue/say/MarrowSay.h"

#include "dialogue/say/DialogPacingConfigurator.h"
#include "dialogue/say/SubstituteText.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/flowchart/dialogs/Character.h"
#include "engine/flowchart/dialogs/CustomTag.h"
#include "narrative/flowcharts/NarrativeAssets.h"

namespace {

constexpr std::string_view kDefaultDialogKey = "_DefaultSay_";

Ref<SayDialog> OwnDialogOf(Ref<Character> character) {
    return character ? character->SetSayDialog() : nullptr;
}

}  // namespace

void MarrowSay::OnEnter() {
    // Tested before counting: with `showCount` 2 and `showAlways` off, the line passes at counts 0
    // and 1 and is skipped from the third time on.
    if (ValidateShowAlways()) return Continue();
    UpdateExecCount();
    SetActiveSayDialog();
    SetLocalSayDialog();
    // The count has already gone up here, so a line without a dialog still uses up one of its
    // times.
    if (!sayDialog) return Continue();
    ConfigureSayDialog();
    DoSay();
}

std::string MarrowSay::GetSummary() const {
    return SummaryPrefix() + (storyText.starts_with(kVariantMark) ? " Random say" : QuotedText());
}

void MarrowSay::NewComponent(std::string newStoryText, Ref<Character> newCharacter) {
    storyText = std::move(newStoryText);
    character = newCharacter;
}

void MarrowSay::SetActiveSayDialog() {
    if (const Ref<SayDialog> own = OwnDialogOf(character)) *SayDialog::ActiveSayDialog = own;
    // Comes second so that the command's own dialog wins over the character's.
    if (setSayDialog) *SayDialog::ActiveSayDialog = setSayDialog;
}

void MarrowSay::SetLocalSayDialog() {
    const Ref<SayDialog> own = OwnDialogOf(character);
    // The character's dialog gives only the name to look up. The line is said in the dialog found
    // under that name, or under the default key.
    sayDialog = NarrativeAssets::GetSayDialogue(own ? own->Owner().Name() : kDefaultDialogKey);
}

void MarrowSay::ConfigureSayDialog() {
    sayDialog->SetActive(true);
    sayDialog->SetCharacter(character);
    sayDialog->SetCharacterImage(portrait);
    if (const auto pacing = sayDialog->GetComponent<DialogPacingConfigurator>()) pacing->ConfigurePacing(PrepareLine());
}

std::string MarrowSay::StoryTextMatch(std::string displayText) const {
    if (!displayText.starts_with(kVariantMark)) return displayText;
    // "{-}Hi\n{-}Bye" loses its first mark and is split into "Hi" and "Bye". A line without the
    // mark stays part of the variant above it.
    const auto variants = Strings::Split(displayText.substr(kVariantMark.size()), fmt::format("\n{}", kVariantMark));
    return Chance().Pick(variants) + '\n';
}

std::string MarrowSay::HandleTextTags(std::string displayText) const {
    // Each tag works on the result of the one before, so their order can change the text.
    for (const Ref<CustomTag>& tag : *CustomTag::activeCustomTags) displayText = tag->Apply(std::move(displayText));
    return displayText;
}

std::string MarrowSay::HandleVariables(std::string_view displayText) const {
    return SubstituteText::SubstituteVariables(displayText, GetFlowchart());
}

std::string MarrowSay::SummaryPrefix() const {
    if (extendPrevious) return "EXTEND: ";
    return character ? character->DisplayName() + ": " : "";
}

std::string MarrowSay::QuotedText() const {
    // Variables are filled in, but custom tags stay as written.
    return fmt::format("\"{}\"", HandleVariables(storyText));
}
