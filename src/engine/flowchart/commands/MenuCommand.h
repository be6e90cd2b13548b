#pragma once

#include "engine/flowchart/Command.h"

class MenuDialog;

/// The settings of a command that adds one option to a menu. The game's subclass chooses the dialog and the button.
class MenuCommand : public Command {
public:
    static void Describe(Schema<MenuCommand>& s);

    void OnEnter() override = 0;
    void GetConnectedBlocks(std::vector<Ref<Block>>& blocks) const override;

protected:
    std::string text;
    /// Notes for writers.
    std::string description;
    BlockLink targetBlock;
    bool hideIfVisited = false;
    BooleanData interactable = true;
    Ref<MenuDialog> setMenuDialog;
    BooleanData hideThisOption = false;
};
