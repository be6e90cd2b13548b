/*
 * Shows a piece of furniture as its saved record says, and opens the store for it when tapped. The
 * text in activityVariable is the master copy: ReadRecord loads it into itemJson, a method changes
 * itemJson, and SaveAndShow writes it back and redraws from it. Changing itemJson without saving
 * is therefore lost at the next read. ToogleActivities decides which pieces are visible and which
 * take taps, following the decoration menu. Repair, wrecking and the testers' skinning go through
 * the same record, and a second variable holds the state of the broken counterpart.
 */
#include "staff/furniture/RestaurantDecorationController.h"

#include "core/hub/Marrow.h"
#include "core/tutorial/FirstRun.h"
#include "core/utils/TesterTools.h"
#include "economy/catalogue/GenericObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentName.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/seats/TableAvailability.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/decoration/PopupFurnitureManager.h"
#include "staff/decoration/TradingManagerUI.h"
#include "staff/furniture/FurnitureSkins.h"
#include "ui/particles/KelpParticles.h"
#include "ui/popups/PopupInfoController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

/// The one table that a restaurant starts with.
constexpr int kFirstTableIndex = 10;
const ContentName kStorePopup{"popup", "Menu_Furniture"};
/// The restaurant whose side room serves itself.
constexpr int kSelfServiceScene = 2;
constexpr std::string_view kPressed = "Pressed";

const PersistentVariable<bool> kShowAllFurniture{"Activities:ShowAllFurniture"};
const PersistentVariable<int> kCoins{"2524331d-355e-45fb-aea2-fa92f610596f"};
const PersistentVariable<int> kCash{"a6ac0b4b-1c33-41bf-af52-3f38688923f2"};

/// None when the variable is empty or, with a fault, when it cannot be read.
template <class Record>
std::optional<Record> ReadSaved(const PersistentVariable<std::string>& variable) {
    const std::string text = variable.Value();
    std::optional<Record> record;
    if (!text.empty())
        RunGuarded(fmt::format("reading the furniture record {}", variable.Path()),
                   [&] { record = FromJson<Record>(Json::Parse(text)); });
    return record;
}

int InventoryIdOf(const ProductData& variant) {
    const ProductObject* product = variant.itemInventoryVariable.Product();
    // A variant without a product gets -1, the value that also marks a record with nothing placed.
    return product ? product->inventoryId : -1;
}

/// Tables, decorations and the belt belong to one category each; the room's shell and the bar always show.
bool HidesOutsideItsCategory(FurnitureType type) {
    return type == FurnitureType::FloorDecoration || type == FurnitureType::WallDecoration ||
           type == FurnitureType::Table || type == FurnitureType::KelpBelt;
}

bool IsShownAndEnabled(const Ref<Animator>& animator) {
    return animator && animator->Enabled() && animator->Owner().ActiveInHierarchy();
}

}  // namespace

void WallExtrasController::Describe(Schema<WallExtrasController>& s) {
    s.Field("wallBar", &WallExtrasController::wallBar).Required();
    s.Field("wallColumnA", &WallExtrasController::wallColumnA).Required();
    s.Field("wallColumnB", &WallExtrasController::wallColumnB).Required();
}

void WallExtrasController::SetExtras(Ref<Sprite> bar, Ref<Sprite> column) {
    wallBar->sprite = bar;
    wallColumnA->sprite = wallColumnB->sprite = column;
}

void RestaurantDecorationController::Describe(Schema<RestaurantDecorationController>& s) {
    using Self = RestaurantDecorationController;
    s.Extends<NInteractionController>();
    s.Field("repairDisplayAnim", &Self::repairDisplayAnim);
    s.Field("activityVariable", &Self::activityVariable).Required();
    s.Field("sceneNumber", &Self::sceneNumber);
    s.Field("index", &Self::index);
    s.Field("itemContent", &Self::itemContent).Required();
    s.Field("tutorialStep", &Self::tutorialStep);
    s.Field("brokenActivityID", &Self::brokenActivityID);
    s.Field("brokenActivityVariable", &Self::brokenActivityVariable);
    s.Field("main", &Self::main);
    s.Field("pointer", &Self::pointer);
    s.Field("spriteRenderer", &Self::spriteRenderer);
    s.Action("SetComponentsData", &Self::SetComponentsData);
    s.Action("ClearComponentsData", &Self::ClearComponentsData);
    s.Action("SetSprite", &Self::SetSprite);
    s.Action("SkinFirstProduct", &Self::SkinFirstProduct);
    s.Action("EnableDecorationButton", &Self::EnableDecorationButton);
}

const PersistentVariable<int>& RestaurantDecorationController::CoinsBase() {
    return kCoins;
}

const PersistentVariable<int>& RestaurantDecorationController::CashBase() {
    return kCash;
}

void RestaurantDecorationController::OnCreate() {
    NInteractionController::OnCreate();
    // The order matters from here: the sprite needs the renderer found by this call, and both the
    // first record and the wall's extras depend on the furniture type.
    SetComponentsData();
    if (itemContent && itemContent->itemData) furnitureType = itemContent->itemData->furnitureType;
    if (furnitureType == FurnitureType::Wall) extras = GetComponent<WallExtrasController>();
    // Building the first record looks variants up with at(), which throws on a bad index. The
    // guard lets the rest of the setup go on.
    RunGuarded("the first furniture record", [&] { CreateDataInSaveManager(); });
    SetSprite();
    if (pointer) pointer->SetActive(false);
    // A piece takes no taps until ToogleActivities shows its pointer.
    SetInteractionState(false);
    ListenWhileShown(*TradingManagerUI::ToggleActivities, &RestaurantDecorationController::ToogleActivities);
}

void RestaurantDecorationController::OnStart() {
    if (pointer) tapAnimator = pointer->GetComponent<Animator>();
}

void RestaurantDecorationController::OnShown() {
    NInteractionController::OnShown();
    const Callback<> skin(this, &RestaurantDecorationController::SkinFirstProduct);
    // Removing first keeps a single subscription even if the piece is shown twice without being
    // hidden in between.
    FurnitureSkins->Remove(skin);
    FurnitureSkins->Add(skin);
}

void RestaurantDecorationController::OnHidden() {
    NInteractionController::OnHidden();
    FurnitureSkins->Remove({this, &RestaurantDecorationController::SkinFirstProduct});
}

void RestaurantDecorationController::Tick() {
    // A tester's shortcut: releasing the space bar wrecks the tables again, and only once the
    // tester tools are unlocked.
    if (furnitureType == FurnitureType::Table && Service<Input>().KeyUp(Key::Space) && TesterTools::AreUnlocked()) {
        ResetBrokenActivity();
    }
}

void RestaurantDecorationController::OnPointerDown(const PointerEvent&) {
    SetPressed(true);
}

void RestaurantDecorationController::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void RestaurantDecorationController::SetPressed(bool pressed) {
    isTouched = pressed;
    for (const Ref<Animator>& animator : {tapAnimator, repairDisplayAnim}) {
        // An animator that is absent, disabled or in a hidden object is passed over, so a hidden
        // repair display does not stop the pointer from reacting.
        if (IsShownAndEnabled(animator)) animator->SetBool(kPressed, pressed);
    }
}

void RestaurantDecorationController::OnPointerClick(const PointerEvent&) {
    const auto animator = GetComponentInChildren<Animator>(Include::Inactive);
    // The tap animation plays even when the store does not open, and only if the animator knows
    // that state.
    if (animator && animator->HasState("Pointer_Tap")) animator->Play("Pointer_Tap");
    if (!GetTutorialConditions() || !isCustomizationOn) return;
    // The record is read afresh, so that the popup starts from what is saved now and not from an
    // older itemJson.
    ReadRecord();
    FirstRun::CallHideHandEvent();
    PopupNavigationController& stack = *Marrow::PopUp();
    const auto store = stack.GetPopup<PopupFurnitureManager>(kStorePopup);
    if (!store) return;
    store->SetonClose(stack.PopCallback());
    store->SetOnAccept(stack.PopCallback());
    // The popup gets its callbacks and its data before it is pushed, so it is complete when it
    // appears.
    store->InitPopup(itemContent, itemJson, spriteRenderer, activityVariable, this);
    stack.PushNavigationItem(store);
}

void RestaurantDecorationController::EnableDecorationButton() {
    const Ref<DecorationMenu> menu = DecorationMenu::Current();
    if (CanAffordAVariant() && menu) menu->RunAnimation(true);
}

bool RestaurantDecorationController::GetTutorialConditions() const {
    // During the first run only pieces with a tutorial step above 0 open the store.
    return FirstRun::IsFinished() || tutorialStep > 0;
}

int RestaurantDecorationController::GetInventoryID() const {
    // The entries of selectedItems are positions in the list of items, not inventory ids. With {3,
    // 0} the base variant is the item at position 3. An empty selection throws.
    return InventoryIdOf(itemContent->itemData->items.at(itemContent->selectedItems.at(0)));
}

bool RestaurantDecorationController::CheckUnlockStatus() const {
    const auto broken = ReadSaved<BrokenItem>(brokenActivityVariable);
    // An empty or unreadable record counts as not unlocked.
    return broken && broken->state == BrokenActivityState::Disabled;
}

bool RestaurantDecorationController::CanAffordAVariant() const {
    if (!itemContent || !itemContent->itemData) return false;
    const int coins = kCoins.Value();
    // One variant is enough, and only the coins are compared, not the cash. Variants without a
    // product are passed over.
    return std::ranges::any_of(itemContent->selectedItems, [&](int offered) {
        const ProductObject* product = itemContent->itemData->items.at(offered).itemInventoryVariable.Product();
        return product && product->costAmmount() < coins;
    });
}

bool RestaurantDecorationController::CreateDataInSaveManager() {
    // A saved record is never overwritten here. The result tells whether there was one: false
    // means that the first record has just been written.
    if (!activityVariable.Value().empty()) return true;
    activityVariable.SetValue(ToJson(FirstRecord()).Dump());
    return false;
}

DecorationJsonClass RestaurantDecorationController::FirstRecord() const {
    // The name joins scene, type and index, so it starts with R2_ and ends with _10 for index 10
    // in scene 2.
    DecorationJsonClass record{fmt::format("R{}_{}_{}", sceneNumber, EnumName(furnitureType), index), sceneNumber,
                               index};
    // Decorations and all tables but the first begin without a variant; walls, bars and the other
    // types begin with their base variant, already owned.
    const bool startsEmpty = furnitureType == FurnitureType::FloorDecoration ||
                             furnitureType == FurnitureType::WallDecoration ||
                             (furnitureType == FurnitureType::Table && index != kFirstTableIndex);
    if (!startsEmpty) PlaceBaseVariant(record);
    return record;
}

void RestaurantDecorationController::PlaceBaseVariant(DecorationJsonClass& record) const {
    record.currentSprite = GetInventoryID();
    // A table that is repaired again already owns its base variant.
    if (std::ranges::count(record.purchasedSprites, record.currentSprite) == 0) {
        record.purchasedSprites.push_back(record.currentSprite);
    }
}

void RestaurantDecorationController::ReadRecord() {
    // The first record is built on each call, even when a saved one is found, because value_or
    // takes it as a finished argument. Its lookups must therefore work for pieces with a saved
    // record too.
    itemJson = ReadSaved<DecorationJsonClass>(activityVariable).value_or(FirstRecord());
}

void RestaurantDecorationController::SetSprite() {
    if (!itemContent || !itemContent->itemData || itemContent->itemData->items.empty() || !spriteRenderer) {
        Log::Fault("{}: a piece of furniture needs variants and a sprite renderer", Owner().Path());
        return;
    }
    ReadRecord();
    // The switch that shows all furniture wins over the record: even a piece with nothing placed
    // then shows its first variant, and nothing is saved.
    if (kShowAllFurniture.Value()) {
        spriteRenderer->sprite = itemContent->itemData->items.front().sprite;
    } else if (itemJson.currentSprite < 0) {
        spriteRenderer->sprite = nullptr;
    } else {
        const ProductData& variant = ChosenVariant();
        spriteRenderer->sprite = variant.sprite;
        // Only a wall has extras. Its variant needs two extra sprites, the bar first and the
        // column second; with fewer, the former ones stay.
        if (extras && variant.extraSprites.size() >= 2)
            extras->SetExtras(variant.extraSprites[0], variant.extraSprites[1]);
    }
}

const ProductData& RestaurantDecorationController::ChosenVariant() const {
    const std::vector<ProductData>& variants = itemContent->itemData->items;
    for (const int offered : itemContent->selectedItems) {
        // The record keeps an inventory id, so the offered variants are searched for it. If
        // positions 0 and 2 are offered with ids 40 and 42, a record of 42 gives position 2. An id
        // that is no longer offered falls back to the first variant.
        if (InventoryIdOf(variants.at(offered)) == itemJson.currentSprite) return variants[offered];
    }
    return variants.front();
}

void RestaurantDecorationController::SaveAndShow() {
    // Saving comes first, because SetSprite reads the record back from the variable and would
    // otherwise draw the old one.
    activityVariable.SetValue(ToJson(itemJson).Dump());
    SetSprite();
}

void RestaurantDecorationController::ToogleActivities(FurnitureType furniture, ToggleableObject tObject) {
    // Everything is reset before the request is looked at. Asked for tables with All, a floor
    // decoration ends hidden, a wall stays visible without a pointer, a placed table shows both,
    // and a table with nothing placed shows no pointer.
    if (main) main->SetActive(!HidesOutsideItsCategory(furnitureType));
    if (pointer) pointer->SetActive(false);
    // Without its pointer a piece is no store entry, and must leave the tap to the piece that shows one.
    isCustomizationOn = false;
    SetInteractionState(false);
    // Pieces of another type stop here and keep the state just set.
    if (furniture != FurnitureType::All && furniture != furnitureType) return;
    const bool showsMain = tObject == ToggleableObject::Main || tObject == ToggleableObject::All;
    // A table that is not in the room yet is offered by its broken counterpart instead.
    const bool absent = furnitureType == FurnitureType::Table && itemJson.currentSprite < 0;
    const bool showsPointer = (tObject == ToggleableObject::Pointer || tObject == ToggleableObject::All) && !absent;
    if (tObject == ToggleableObject::None) return;
    if (showsMain && main) main->SetActive(true);
    if (!showsPointer) return;
    if (pointer) pointer->SetActive(true);
    isCustomizationOn = true;
    SetInteractionState(true);
}

void RestaurantDecorationController::SetDecorationInSceneAfterRepair() {
    const auto seats = GetComponentInChildren<TableAvailability>(Include::Inactive);
    if (furnitureType == FurnitureType::Table) {
        if (const Ref<KelpParticles> effects = KNGameManager::Particles()) {
            effects->ShowParticles(KelpParticles::ParticleType::FinishRepair, &Owner());
        }
        // The saved record may come from before the wrecking, so its purchases are kept while
        // name, scene and index are written anew. With 40 and 42 owned and 40 as base, the table
        // shows 40 and still owns both.
        ReadRecord();
        itemJson.name = FirstRecord().name;
        itemJson.scene = sceneNumber;
        itemJson.index = index;
        PlaceBaseVariant(itemJson);
        SaveAndShow();
    }
    const bool hasSeats = furnitureType == FurnitureType::Table || furnitureType == FurnitureType::MainBar ||
                          furnitureType == FurnitureType::KelpBelt || furnitureType == FurnitureType::MainTable;
    // The seats are opened after the table's record is saved. Types without seats skip this, as
    // does a piece that has no TableAvailability below it.
    if (hasSeats && seats) seats->SetAfterRepair();
    CheckSelfService();
}

bool RestaurantDecorationController::IsPlaced() const {
    // A table is judged by its record, since it has nothing placed until it is repaired. Another
    // piece counts as placed when it has no broken counterpart or when that one is disabled.
    if (furnitureType == FurnitureType::Table) return itemJson.currentSprite >= 0;
    return !brokenActivityVariable.IsSet() || CheckUnlockStatus();
}

void RestaurantDecorationController::CheckSelfService() {
    if (sceneNumber != kSelfServiceScene) return;
    const auto isSelfService = [](const RestaurantDecorationController& piece) {
        const auto seats = piece.GetComponentInChildren<TableAvailability>(Include::Inactive);
        return seats && seats->PathType() == PathType::SelfService;
    };
    // A piece whose seats are of another kind has no part in the side room. One without seats goes
    // on to the type check below.
    if (const auto seats = GetComponentInChildren<TableAvailability>(Include::Inactive);
        seats && seats->PathType() != PathType::SelfService) {
        return;
    }
    // Self-service needs a main table and a table together, so each looks for the other; all other
    // types leave here.
    FurnitureType partner = FurnitureType::None;
    if (furnitureType == FurnitureType::MainTable) partner = FurnitureType::Table;
    if (furnitureType == FurnitureType::Table) partner = FurnitureType::MainTable;
    if (partner == FurnitureType::None) return;
    const bool found = std::ranges::any_of(FindObjectsOfType<RestaurantDecorationController>(), [&](const auto& piece) {
        return piece->furnitureType == partner && piece->IsPlaced() && isSelfService(*piece);
    });
    const Ref<PopupInfoController> toast = PopupInfoController::Toast();
    // The note appears while the partner is not yet placed. Repairing the second of the two finds
    // the first one and stays silent.
    if (!found && toast) toast->ShowFor("InfoNote_LeftRoom_A", PopupInfoController::kShortSeconds);
}

void RestaurantDecorationController::ResetBrokenActivity() {
    // A table with no broken counterpart could never be repaired.
    if (!CanBeWrecked()) return;
    // Clearing the broken record makes CheckUnlockStatus false again.
    brokenActivityVariable.SetValue("");
    ReadRecord();
    // Only the shown variant is dropped. The purchases stay in the record, so the next repair does
    // not take them away.
    itemJson.currentSprite = -1;
    SaveAndShow();
    KNGameManager::Instance()->AddActivity(brokenActivityID.id);
}

void RestaurantDecorationController::SkinFirstProduct() {
    ReadRecord();
    // A piece that owns nothing is given its base variant, so even an empty decoration spot gets a
    // skin. Otherwise the earliest purchase is shown: with 42 and 40 owned in that order, 42.
    if (itemJson.purchasedSprites.empty()) PlaceBaseVariant(itemJson);
    itemJson.currentSprite = itemJson.purchasedSprites.front();
    SaveAndShow();
}

void RestaurantDecorationController::SetComponentsData() {
    // Only what is not set yet is looked up, so references assigned in the content win over the
    // search by name.
    if (!main) main = Owner().Find("Main");
    if (!pointer) pointer = Owner().Find("Pointer");
    if (spriteRenderer || !main) return;
    // A renderer on the main object itself is preferred; the children, hidden ones included, are
    // searched only without it.
    spriteRenderer = main->GetComponent<SpriteRenderer>();
    if (!spriteRenderer) spriteRenderer = main->GetComponentInChildren<SpriteRenderer>(Include::Inactive);
}

void RestaurantDecorationController::ClearComponentsData() {
    // With all three emptied, the next SetComponentsData searches again instead of keeping the old
    // references.
    main = nullptr;
    pointer = nullptr;
    spriteRenderer = nullptr;
}

void RestaurantDecorationController::CheckContent(ContentCheck& check) {
    // The pointer's animator is fetched here directly, because tapAnimator is filled only in
    // OnStart. Both animators need the parameter that SetPressed sets.
    const Ref<Animator> pointerAnimator = pointer ? pointer->GetComponent<Animator>() : nullptr;
    for (const Ref<Animator>& animator : {pointerAnimator, repairDisplayAnim}) {
        if (animator) animator->ExpectParameters(check, {kPressed});
    }
}
