#pragma once

#include "engine/scene/Component.h"

class SayDialog;

/// A speaker. A template serves as well as a live copy.
class Character : public Component {
public:
    static void Describe(Schema<Character>& s);

    void CheckContent(ContentCheck& check) override;

    /// As written: a name, or "{%key}" for one in the string tables.
    const std::string& NameText() const { return nameText; }
    /// In the player's language.
    std::string DisplayName() const;
    Color NameColor() const { return nameColor; }
    /// The template of the character's own say dialog, if it has one.
    Ref<SayDialog> SetSayDialog() const { return setSayDialog; }

private:
    std::string nameText;
    Color nameColor = kWhite;
    Ref<SayDialog> setSayDialog;
};
