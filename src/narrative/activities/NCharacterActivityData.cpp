/*
 * Answers which characters an activity shows and checks its content for clashes. Characters can be
 * matched by reference or by display name, and the name queries all go through CharacterNames().
 * The content check compares an activity with those listed before it in the same scene.
 */
#include "narrative/activities/NCharacterActivityData.h"

#include "engine/assets/ContentCheck.h"
#include "engine/flowchart/dialogs/Character.h"
#include "narrative/Lists.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneData.h"

void NCharacterActivityData::Describe(Schema<NCharacterActivityData>& s) {
    s.Extends<NActivityData>();
    s.Field("flowchartId", &NCharacterActivityData::flowchartId).Names("flowchart");
    s.Field("characters", &NCharacterActivityData::characters);
    s.Field("sharesCharacter", &NCharacterActivityData::sharesCharacter);
}

bool NCharacterActivityData::HasCharacter(const Ref<Character>& character) const {
    return Lists::Has(characters, character);
}

bool NCharacterActivityData::HasAnyCharacter(std::span<const Ref<Character>> others) const {
    // False when either list is empty.
    return std::ranges::any_of(others, [&](const Ref<Character>& other) { return HasCharacter(other); });
}

bool NCharacterActivityData::HasMarrowCharacter(std::string_view name) const {
    return Lists::Has(CharacterNames(), name);
}

bool NCharacterActivityData::HasAnyMarrowCharacter(std::span<const std::string> names) const {
    return std::ranges::any_of(names, [&](const std::string& name) { return HasMarrowCharacter(name); });
}

std::vector<std::string> NCharacterActivityData::CharacterNames() const {
    std::vector<std::string> names;
    for (const Ref<Character>& character : characters) {
        // Empty references are skipped, so the result can be shorter than characters and its
        // indexes need not line up with it.
        if (character) names.push_back(character->NameText());
    }
    return names;
}

bool NCharacterActivityData::CanBeBackupCharacter() const {
    // Exactly one character, and none of the four kinds of exclusion; a single one of them rules
    // the activity out.
    return characters.size() == 1 && !exclusions.HasTutorialMembers() && !exclusions.HasOverwrittenActivities() &&
           !exclusions.HasActivityExclusions() && !exclusions.HasItemsExclusions();
}

void NCharacterActivityData::CheckContent(ContentCheck& check) {
    NActivityData::CheckContent(check);
    const Ref<NActivityController> controller = ActivityController();
    // An activity without a controller is not reported here, nor is one whose flowchart id is
    // empty.
    if (controller && !flowchartId.empty() && !controller->InteractionController()) {
        check.Problem(*this, FullDataName() + " has a flowchart, but no interaction controller to start it");
    }
    if (!scene || sharesCharacter) return;
    for (const Ref<NActivityData>& earlier : scene->activities) {
        // Stopping at itself reports each pair once, from the later activity. If A, B and C share
        // a character, B names A, and C names both A and B.
        if (earlier == this) return;
        const auto other = earlier.As<NCharacterActivityData>();
        // The flag on either of the two activities is enough to silence the report for that pair.
        if (!other || other->sharesCharacter || !HasAnyCharacter(other->characters)) continue;
        check.Problem(*this, fmt::format("{} and {} share a character, so each evicts the other; if that is meant, say "
                                         "\"sharesCharacter\": true",
                                         FullDataName(), other->FullDataName()));
    }
}
