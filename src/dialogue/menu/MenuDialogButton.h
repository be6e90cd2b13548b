#pragma once

#include "dialogue/menu/VariablesDictionaries.h"
#include "engine/widgets/Button.h"

class Text;

struct MenuDialogConfiguration {
    std::string ToString() const;

    /// Empty for none.
    std::string cost;
    /// Runs after the choice is reported.
    Callback<> call;
    /// The block of the command that added the option, and the block that the option leads to.
    Ref<Block> commandParentBlock;
    Ref<Block> dialogActionTargetBlock;
    std::string questionText;
};

/// An option's button. Once configured, it reports the player's choice with its parameters.
class MenuDialogButton final : public Button {
public:
    static void Describe(Schema<MenuDialogButton>& s);
    /// With the event's name, and the flowchart and block that offered the choice.
    static inline PerApp<Event<const std::string&, Flowchart&, Block&, const StringVariablesDictionary&>> onButtonPress;

    /// Takes the place of whatever else code has added to the click.
    void ConfigMenuButton(MenuDialogConfiguration configuration);
    /// Does nothing on a button that was never configured.
    void MenuDialogButtonOnClick();

    Ref<Text> Title() const { return title; }

private:
    StringVariablesDictionary ChoiceParameters() const;

    Ref<Text> title;
    std::string menuType = "Normal";

    std::optional<MenuDialogConfiguration> config;
    DateTime configTime;
};
