#pragma once

#include "engine/scene/Component.h"

class Block;
class Button;
class Text;

/// A title over a column of options. Commands add the options and end their block; the player's choice starts another.
/// A menu that is left with nothing to choose closes itself.
class MenuDialog : public Component {
public:
    static void Describe(Schema<MenuDialog>& s);
    static constexpr std::string_view kDefaultName = "MenuDialog";
    static inline PerApp<Ref<MenuDialog>> ActiveMenuDialog;
    /// Raised when a menu gets its first option.
    static inline PerApp<Event<MenuDialog&>> OnMenuStart;

    /// The active one; when there is none, a new default one becomes it.
    static Ref<MenuDialog> GetMenuDialog();
    /// A hidden copy of the default template. Empty when that is missing.
    static Ref<MenuDialog> CreateDefault();

    void OnCreate() override;
    void LateTick() override;

    void SetActive(bool value) { Owner().SetActive(value); }
    void SetTitle(std::string text);
    /// The templates of the options.
    const std::vector<Ref<Button>>& OptionButtons() const { return optionButtons; }
    Ref<GameObject> ButtonGroup() const { return buttonGroup; }
    const std::vector<Ref<Button>>& CachedButtons() const { return cachedButtons; }

    /// Makes a button from a template, for the next option to fill. An unknown index is a fault, and gives the first.
    void AddButton(int templateIndex);
    /// Fills the next free button; false when there is none. "<price>40</price>" at the end of the text goes to the
    /// button's price label. A tap runs `action`, and then, if there is a target block, chooses that.
    bool AddOption(std::string_view text, bool interactable, bool hideOption, Callback<> action,
                   Ref<Block> targetBlock);
    /// `AddButton` and `AddOption`, for an option that closes the menu and runs `targetBlock`, if there is one.
    bool AddOption(std::string_view text, bool interactable, bool hideOption, Ref<Block> targetBlock, int templateIndex,
                   Ref<Block> parentBlock = {});

    /// Takes away the title and the options.
    void Clear();
    /// Lets the line that asked the question close.
    void HideSayDialog();
    /// Clears and hides the menu, hides the say dialog, and runs `targetBlock` if there is one.
    void Choose(Ref<Block> targetBlock);

private:
    bool HasChoice() const;

    Ref<Text> titleText;
    /// Hidden while there is no title.
    Ref<GameObject> titlePlate;
    std::vector<Ref<Button>> optionButtons;
    Ref<GameObject> buttonGroup;

    /// The pool: the buttons that the group was authored with, and those made since the last `Clear`.
    std::vector<Ref<Button>> cachedButtons;
    std::vector<Ref<Button>> madeButtons;
    std::size_t nextOptionIndex = 0;
};
