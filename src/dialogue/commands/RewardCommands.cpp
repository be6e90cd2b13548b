/*
 * Commands that give a reward, show the unlock overlay, or both. Those with an overlay add
 * FinishCommand to its done event, start the show and wait; OnExit takes the handler off again.
 * The story item is given without a wait. If the overlay or the rewards are missing, a fault is
 * logged and the dialogue goes on at once.
 */
#include "dialogue/commands/RewardCommands.h"

#include "economy/catalogue/NStoreObject.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/UnlockBFD.h"
#include "restaurant/KNGameManager.h"

namespace {

constexpr Vec2 kCoinsFrom{0, 0};
/// Coins in place of an item are drawn below this.
constexpr int kMaxCoinsInstead = 50;

Ref<UnlockBFD> Overlay() {
    const Ref<BFDsManager> overlays = KNGameManager::BFDs();
    const Ref<UnlockBFD> overlay = overlays ? overlays->UnlockBfd() : nullptr;
    if (!overlay) Log::Fault("there is no unlock overlay to celebrate with");
    return overlay;
}

Ref<MiscUnlocks> Rewards() {
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    const Ref<MiscUnlocks> rewards = unlocks ? unlocks->Miscellaneous() : nullptr;
    if (!rewards) Log::Fault("there are no rewards to give");
    return rewards;
}

}  // namespace

void ThrowUnlockBFD::Describe(Schema<ThrowUnlockBFD>& s) {
    s.Field("itemToUnlock", &ThrowUnlockBFD::itemToUnlock);
    s.Field("itemType", &ThrowUnlockBFD::itemType);
}

void ThrowUnlockBFD::OnEnter() {
    // Kept in a field so that OnExit removes the handler from the same overlay that got it.
    bfd = Overlay();
    if (!bfd) return Continue();
    // The order matters: Prepare hands over a subclass's data before SetBfd starts the show, and
    // the handler is added in between, so that a done event raised inside SetBfd is still heard.
    Prepare(*bfd);
    bfd->OnBfdDone.Add(this, &ThrowUnlockBFD::FinishCommand);
    bfd->SetBfd(itemType, itemToUnlock);
}

void ThrowUnlockBFD::FinishCommand() {
    Continue();
}

void ThrowUnlockBFD::OnExit() {
    if (bfd) bfd->OnBfdDone.Remove(this, &ThrowUnlockBFD::FinishCommand);
}

void ThrowEmployeeUnlockBFD::Describe(Schema<ThrowEmployeeUnlockBFD>& s) {
    s.Extends<ThrowUnlockBFD>();
    s.Field("employeeKey", &ThrowEmployeeUnlockBFD::employeeKey).Names("string");
}

// The one step that differs from the base command: OnEnter and OnExit are inherited, and OnEnter
// calls this before SetBfd.
void ThrowEmployeeUnlockBFD::Prepare(UnlockBFD& overlay) {
    overlay.SetEmployeeNameKey(employeeKey);
}

void UnlockMiscItemCommand::Describe(Schema<UnlockMiscItemCommand>& s) {
    s.Field("bfdType", &UnlockMiscItemCommand::bfdType);
}

void UnlockMiscItemCommand::OnEnter() {
    const Ref<MiscUnlocks> rewards = Rewards();
    bfd = Overlay();
    if (!rewards || !bfd) return Continue();
    // Either event may finish the command: the overlay's, once it has been seen, or the rewards',
    // when coins are given instead. Both handlers are added before the reward is given, because
    // OnRewarded may fire inside that call. IsExecuting is then false below, which keeps Continue
    // from running twice.
    bfd->OnBfdDone.Add(this, &UnlockMiscItemCommand::FinishCommand);
    rewards->OnRewarded.Add(this, &UnlockMiscItemCommand::FinishCommand);
    if (bfdType == BfdType::Ingredient) {
        rewards->GiveIngredient();
    } else {
        rewards->GiveRandomUnlockable(bfdType, kCoinsFrom, kMaxCoinsInstead);
    }
    // Nothing was left of that kind, or the kind is not one that is given: the dialogue goes on empty-handed.
    if (IsExecuting() && !bfd->IsShowing()) {
        Log::Error("{}: nothing of kind {} was given", GetTypeInfo().name, EnumName(bfdType));
        Continue();
    }
}

void UnlockMiscItemCommand::FinishCommand() {
    Continue();
}

void UnlockMiscItemCommand::OnExit() {
    if (bfd) bfd->OnBfdDone.Remove(this, &UnlockMiscItemCommand::FinishCommand);
    // The rewards are not kept in a field and are fetched again here. Plain tests replace
    // Rewards(), which would log a fault on the way out when they are missing.
    if (const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks(); unlocks && unlocks->Miscellaneous()) {
        unlocks->Miscellaneous()->OnRewarded.Remove(this, &UnlockMiscItemCommand::FinishCommand);
    }
}

std::string UnlockMiscItemCommand::GetSummary() const {
    return std::string(EnumName(bfdType));
}

void UnlockStoryItemCommand::Describe(Schema<UnlockStoryItemCommand>& s) {
    s.Field("itemToUnlock", &UnlockStoryItemCommand::itemToUnlock);
    s.Field("store", &UnlockStoryItemCommand::store).Required();
}

void UnlockStoryItemCommand::OnEnter() {
    // The store is tested because it is dereferenced. The name is not checked here; CheckContent
    // does that.
    if (const Ref<MiscUnlocks> rewards = Rewards(); rewards && store) rewards->UnlockItem(*store, itemToUnlock);
    Continue();
}

void UnlockStoryItemCommand::CheckContent(ContentCheck& check) {
    // An unset store is passed over, since Describe already marks that field as required.
    if (store && !store->GetProductByName(itemToUnlock)) {
        check.Problem(*this, fmt::format("\"{}\" is not a product of its store", itemToUnlock));
    }
}
