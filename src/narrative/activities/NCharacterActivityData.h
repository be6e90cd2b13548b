#pragma once

#include <span>

#include "narrative/activities/NActivityData.h"

class Character;

/// An activity that plays a flowchart when tapped. A scene shows each character in one activity at most.
class NCharacterActivityData : public NActivityData {
public:
    static void Describe(Schema<NCharacterActivityData>& s);

    NRequiredActivityInfo RequiredSubclassInfo() const override {
        return {typeid(NCharacterActivityData), NActivityType::Character};
    }

    bool HasCharacters() const { return !characters.empty(); }
    bool HasCharacter(const Ref<Character>& character) const;
    bool HasAnyCharacter(std::span<const Ref<Character>> others) const;
    /// These go by the exact display name.
    bool HasMarrowCharacter(std::string_view name) const;
    bool HasAnyMarrowCharacter(std::span<const std::string> names) const;
    std::vector<std::string> CharacterNames() const;
    /// Whether it can be added on its own when a scene lacks its one character.
    bool CanBeBackupCharacter() const;

    void CheckContent(ContentCheck& check) override;

    std::string flowchartId;
    std::vector<Ref<Character>> characters;
    /// Tells the content check that it is meant to take turns with other activities of its characters.
    bool sharesCharacter = false;
};
