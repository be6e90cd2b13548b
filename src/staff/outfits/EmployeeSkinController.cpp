/*
 * Keeps an employee's sprites in step with a saved outfit record. Both the start and an
 * outfit-change event end in SkinCharacter, which finds the catalogue entry for the employee's
 * kind, reads or creates the record, and then puts the chosen outfit on the renderers.
 * currentScene must be set before that, because the record's name contains it. WearOutfit goes the
 * other way: it changes the saved record and lets the change event bring the new outfit back
 * through SkinCharacter.
 */
#include "staff/outfits/EmployeeSkinController.h"

#include "economy/catalogue/NStoreObject.h"
#include "engine/object/Codec.h"
#include "engine/render/SpriteRenderer.h"
#include "narrative/scenes/NSceneManager.h"
#include "save/SaveManager.h"
#include "staff/decoration/TradingManagerUI.h"
#include "staff/outfits/OutfitRecords.h"

namespace {

using Renderers = std::vector<Ref<SpriteRenderer>>;

// The shorter list sets the end: three sprites for five renderers dress the first three and leave
// the other two as they are.
void Dress(const std::vector<Ref<Sprite>>& sprites, const Renderers& renderers) {
    for (std::size_t i = 0; i < sprites.size() && i < renderers.size(); ++i) {
        if (sprites[i] && renderers[i]) renderers[i]->sprite = sprites[i];
    }
}

}  // namespace

void EmployeeSkinController::Describe(Schema<EmployeeSkinController>& s) {
    using Self = EmployeeSkinController;
    s.Field("employeeType", &Self::employeeType).Required();
    s.Field("skinData", &Self::skinData).Required();
    s.Field("idle", &Self::idle);
    s.Field("walk", &Self::walk);
    s.Field("sit", &Self::sit);
    s.Field("eat", &Self::eat);
    s.Field("happy", &Self::happy);
    s.Field("currentScene", &Self::currentScene);
}

void EmployeeSkinController::OnCreate() {
    ListenWhileShown(*TradingManagerUI::SkinCharacter, &EmployeeSkinController::SkinCharacter);
}

void EmployeeSkinController::OnStart() {
    currentScene = NSceneManager::LastLoadedSceneId();
    SkinCharacter(employeeType);
}

std::string EmployeeSkinController::VariableName() const {
    return OutfitRecords::VariableName(currentScene, employeeType);
}

void EmployeeSkinController::SkinCharacter(EmployeesType type) {
    if (type != employeeType) return;
    GetcharacterData();
    if (!characterData) {
        Log::Fault("{}: the outfits have no {}", Owner().Name(), EnumName(employeeType));
        return;
    }
    if (GetCharacterVariable()) SetSprite();
}

void EmployeeSkinController::GetcharacterData() {
    characterData = nullptr;
    for (const SkinJsonClass& entry : skinData->skinData) {
        // There is no break, so the last entry wins when a kind is listed twice. The pointer leads
        // into skinData's own list and holds only while that list is not changed.
        if (entry.employeesType == employeeType) characterData = &entry;
    }
}

bool EmployeeSkinController::GetCharacterVariable() {
    using enum OutfitRecords::ReadResult;
    switch (OutfitRecords::Read(skinData->collectionName, VariableName(), employeeData)) {
        case Empty: return CreateVariable();
        case Read: return true;
        case Unreadable: return false;
    }
    return false;
}

bool EmployeeSkinController::CreateVariable() {
    const std::string name = VariableName();
    // GetCharacterVariable read from the catalogue's collection, while records are written to
    // kCollection. A text found here belongs to an existing record, which the first one must not
    // overwrite.
    if (!SaveManager::GetPersistentVariable<std::string>(OutfitRecords::kCollection, name, "").empty()) {
        Log::Info("Variable does not match with string.Empty");
        return false;
    }
    // An empty outfit list or a missing store gives -1, the same as a first outfit that the store
    // does not sell, so one test covers all three.
    const int first = characterData->skin.empty() || !skinData->store
                          ? -1
                          : OutfitRecords::InventoryIdOf(*skinData->store, characterData->skin.front());
    if (first < 0) {
        Log::Fault("{}: {} has no first outfit for sale", Owner().Name(), name);
        return false;
    }
    employeeData =
        EmployeeData{.name = name, .type = EnumName(employeeType), .skinSelected = first, .purchasedItems = {first}};
    OutfitRecords::Write(employeeData);
    return true;
}

void EmployeeSkinController::SetSprite() {
    if (employeeData.skinSelected < 0) {
        Log::Info(" RETURN ");
        return;
    }
    try {
        for (const SkinSprites& outfit : characterData->skin) {
            if (OutfitRecords::InventoryIdOf(*skinData->store, outfit) != employeeData.skinSelected) continue;
            Dress(outfit.idle, idle);
            Dress(outfit.walk, walk);
            Dress(outfit.sit, sit);
            Dress(outfit.eat, eat);
            Dress(outfit.happy, happy);
            return;
        }
    } catch (const std::exception& error) {
        Log::Error("{}, --- ERROR: {}", Owner().Name(), error.what());
    }
}

void EmployeeSkinController::WearOutfit(int skinToSet) {
    EmployeeData record;
    if (OutfitRecords::Read(OutfitRecords::kCollection, VariableName(), record) ==
        OutfitRecords::ReadResult::Unreadable)
        return;
    // An empty save leaves the record without a name, and Write uses the name as its key, so it is
    // filled in before saving.
    if (record.name.empty()) {
        record.name = VariableName();
        record.type = EnumName(employeeType);
    }
    record.skinSelected = skinToSet;
    // With {4} owned, putting on 7 gives {4, 7}; putting on 7 again leaves the list alone.
    if (!OutfitRecords::Owns(record, skinToSet)) record.purchasedItems.push_back(skinToSet);
    OutfitRecords::Write(record);
    TradingManagerUI::CallChangeSkinForCharacter(employeeType);
}
