/*
 * Runs a menu of options from a pool of buttons. Each option takes the button at
 * `nextOptionIndex`, which may be one authored in the group or one that `AddButton` has just put
 * there. A tap leads to `Choose`, which empties and hides the menu before it starts the target
 * block. `Clear` returns the pool to its authored buttons and the index to 0, so it has to come
 * between two menus.
 */
#include "engine/flowchart/dialogs/MenuDialog.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/dialogs/OptionText.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"

namespace {

const ContentName kDefaultTemplate{"asset", "Prefabs/MenuDialog"};
constexpr std::string_view kPriceArea = "Ammount";

// Without a price the area stays active but becomes transparent and lets taps through.
void ShowPrice(GameObject& area, const std::string& price) {
    const Ref<CanvasGroup> group = area.GetOrAddComponent<CanvasGroup>();
    group->alpha = price.empty() ? 0 : 1;
    group->interactable = !price.empty();
    group->blocksRaycasts = !price.empty();
    for (const Ref<Text>& text : area.GetComponentsInChildren<Text>(Include::Inactive)) {
        const std::string& name = text->Owner().Name();
        if (name == "price" || name == "priceShadow") text->SetText(price);
    }
}

/// The label is the button's first text.
void ShowText(Button& button, const std::string& text) {
    const OptionText option = OptionText::Parse(text);
    Log::Debug("Check If Price: {}", text);
    Log::Debug("Has Price; {}", option.price.empty() ? 0 : 1);
    if (const Ref<Text> label = button.GetComponentInChildren<Text>()) label->SetText(option.label);
    if (const Ref<GameObject> area = button.Owner().Find(kPriceArea)) ShowPrice(*area, option.price);
}

}  // namespace

void MenuDialog::Describe(Schema<MenuDialog>& s) {
    s.Field("titleText", &MenuDialog::titleText);
    s.Field("titlePlate", &MenuDialog::titlePlate);
    s.Field("OptionButtons", &MenuDialog::optionButtons);
    s.Field("ButtonGroup", &MenuDialog::buttonGroup).Required();
}

Ref<MenuDialog> MenuDialog::GetMenuDialog() {
    // If the template cannot be loaded this stays empty: the caller gets an empty ref, and the
    // next call tries again.
    if (!*ActiveMenuDialog) *ActiveMenuDialog = CreateDefault();
    return *ActiveMenuDialog;
}

Ref<MenuDialog> MenuDialog::CreateDefault() {
    const Ref<MenuDialog> original = Assets().Load<MenuDialog>(kDefaultTemplate);
    if (!original) return nullptr;
    const Ref<MenuDialog> dialog = Instantiate(original);
    // The copy starts hidden, so whoever adds options must also activate it.
    dialog->SetActive(false);
    dialog->Owner().SetName(std::string(kDefaultName));
    return dialog;
}

void MenuDialog::OnCreate() {
    // Inactive buttons are included, because `Clear` and `AddButton` keep unused ones inactive.
    cachedButtons = buttonGroup->GetComponentsInChildren<Button>(Include::Inactive);
    Clear();
}

void MenuDialog::LateTick() {
    if (HasChoice()) return;
    // A running block may yet add options, but not while it waits for a tap that the menu would swallow.
    const auto hasLines = [](const Ref<SayDialog>& dialog) { return dialog->HasLines(); };
    // Choosing nothing closes the menu without starting a block.
    if (!Flowchart::AnyExecuting() || std::ranges::any_of(*SayDialog::activeSayDialogs, hasLines)) Choose(nullptr);
}

void MenuDialog::SetTitle(std::string text) {
    if (titlePlate) titlePlate->SetActive(!text.empty());
    if (titleText) titleText->SetText(std::move(text));
}

void MenuDialog::AddButton(int templateIndex) {
    const bool known = templateIndex >= 0 && templateIndex < std::ssize(optionButtons) && optionButtons[templateIndex];
    if (!known) Log::Fault("{} has no option template {}", Owner().Name(), templateIndex);
    // With no templates at all, the next option can still fill an authored button if one is free.
    if (optionButtons.empty()) return;

    const Ref<Button> button = Instantiate(optionButtons[known ? templateIndex : 0], buttonGroup);
    button->Owner().SetActive(false);
    button->Owner().SetName(fmt::format("Option{}", nextOptionIndex));
    button->Owner().SetSiblingIndex(static_cast<int>(nextOptionIndex));
    // Inserting at `nextOptionIndex` makes this the button that the next `AddOption` fills; unused
    // authored buttons move back by one.
    cachedButtons.insert(cachedButtons.begin() + nextOptionIndex, button);
    madeButtons.push_back(button);
}

bool MenuDialog::AddOption(std::string_view text, bool interactable, bool hideOption, Callback<> action,
                           Ref<Block> targetBlock) {
    if (nextOptionIndex >= cachedButtons.size()) {
        Log::Warning("Unable to add menu item, not enough buttons: {}", text);
        return false;
    }
    // Raised before the button is filled, and also when the first option is a hidden one.
    if (nextOptionIndex == 0) OnMenuStart->Raise(*this);
    Button& button = *cachedButtons[nextOptionIndex++];
    // A hidden option still uses up its button, so the second option gets the second button even
    // if the first is not shown.
    if (hideOption) return true;

    button.Owner().SetActive(true);
    button.SetInteractable(interactable);
    // Variations are picked before the price is split off: "Buy [it|both]<price>40</price>" can
    // become the label "Buy it" with the price "40".
    ShowText(button, SelectTextVariations(text));
    button.onClick.Add(std::move(action));
    if (targetBlock) button.onClick.Add(this, [this, targetBlock] { Choose(targetBlock); });
    return true;
}

bool MenuDialog::AddOption(std::string_view text, bool interactable, bool hideOption, Ref<Block> targetBlock,
                           int templateIndex, Ref<Block> /*parentBlock*/) {
    AddButton(templateIndex);
    // `Choose` is passed as the action because the other overload adds it only for a target block;
    // this way an option without one still closes the menu.
    const Callback<> choose{this, [this, targetBlock] { Choose(targetBlock); }};
    return AddOption(text, interactable, hideOption, choose, nullptr);
}

void MenuDialog::Clear() {
    for (const Ref<Button>& button : std::exchange(madeButtons, {})) {
        if (button) button->Owner().Destroy();
    }
    // Empty refs must go before the loop below, which uses each button unchecked.
    std::erase_if(cachedButtons, [](const Ref<Button>& button) { return !button; });
    for (const Ref<Button>& button : cachedButtons) {
        button->onClick.Clear();
        button->Owner().SetActive(false);
    }
    nextOptionIndex = 0;
    SetTitle("");
}

void MenuDialog::HideSayDialog() {
    for (const Ref<SayDialog>& dialog : *SayDialog::activeSayDialogs) dialog->SetFadeWhenDone(true);
}

void MenuDialog::Choose(Ref<Block> targetBlock) {
    Clear();
    HideSayDialog();
    SetActive(false);
    // The block runs last because it may fill and show this same menu again, which a later `Clear`
    // or `SetActive(false)` would undo.
    if (targetBlock) targetBlock->Execute();
}

// Disabled options do not count, so `LateTick` can close a menu that shows nothing else.
bool MenuDialog::HasChoice() const {
    return std::ranges::any_of(cachedButtons, [](const Ref<Button>& button) {
        return button && button->Owner().ActiveSelf() && button->Interactable();
    });
}
