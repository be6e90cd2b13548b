#pragma once

#include "engine/flowchart/Links.h"

class MenuDialog;

/// What all the menu commands do alike.
namespace MenuSteps {

/// Makes the explicit dialog, else the one under `key`, the active one; with neither, that stays as it is.
void ChooseDialog(Ref<MenuDialog> explicitDialog, std::string_view key);
/// Shows the active dialog, under `title` unless that is empty. Empty when there is no dialog.
Ref<MenuDialog> PrepareDialog(std::string_view title, const Flowchart& flowchart);
bool IsHidden(bool hideIfVisited, const BlockLink& target, const BooleanData& hideThisOption);

}  // namespace MenuSteps
