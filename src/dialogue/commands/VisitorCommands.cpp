/*
 * Commands that find a visitor and send him off. Both look first among the candidates that the ad
 * unlocks hold, and on a miss log an error and search the scene. The coin dropper's command then
 * waits for his event, with OnExit removing the handler, while the leaving command goes on at
 * once.
 */
#include "dialogue/commands/VisitorCommands.h"

#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/visitors/CoinDropperController.h"

namespace {

AdUnlocks::Visitors Visitors() {
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    const Ref<AdUnlocks> service = unlocks ? unlocks->Ads() : nullptr;
    // An empty list stands for a missing manager or service, so callers loop over nothing and
    // reach their fallback without a null test.
    return service ? service->AdCustomers() : AdUnlocks::Visitors{};
}

}  // namespace

void CoinDropperCommand::Describe(Schema<CoinDropperCommand>& s) {
    s.Field("specialCharacterType", &CoinDropperCommand::specialCharacterType);
}

void CoinDropperCommand::OnEnter() {
    // Cleared because the command can be entered again: a visitor from an earlier run would
    // otherwise pass the null test below when nobody matches.
    controller = nullptr;
    for (const Ref<AdCustomerController>& visitor : Visitors()) {
        if (!visitor || visitor->UnlockableType() != specialCharacterType) continue;
        // The first visitor of the kind settles this search. If he is not a coin dropper, the cast
        // gives null and the scene search takes over.
        controller = visitor.As<CoinDropperController>();
        break;
    }
    if (!controller) {
        Log::Error("No Ad customer of type: {} has been found.", EnumName(specialCharacterType));
        controller = FindObjectOfType<CoinDropperController>();
    }
    if (!controller) {
        Log::Error("No Coin Dropper Found");
        return Continue();
    }
    // Added before he is set moving, so that an event raised inside EnableMovement is not missed.
    controller->OnDroppedCoins.Add(this, &CoinDropperCommand::FinishCommand);
    controller->EnableMovement();
}

void CoinDropperCommand::FinishCommand() {
    Continue();
}

void CoinDropperCommand::OnExit() {
    if (controller) controller->OnDroppedCoins.Remove(this, &CoinDropperCommand::FinishCommand);
}

std::string CoinDropperCommand::GetSummary() const {
    return std::string(EnumName(specialCharacterType));
}

void SpecialCharacterLeave::Describe(Schema<SpecialCharacterLeave>& s) {
    s.Field("specialCharacterType", &SpecialCharacterLeave::specialCharacterType);
}

Ref<AdCustomerController> SpecialCharacterLeave::FindIn(const AdUnlocks::Visitors& visitors) const {
    for (const Ref<AdCustomerController>& visitor : visitors) {
        if (!visitor || !visitor->Appeared()) continue;
        const BfdType type = visitor->UnlockableType();
        // List order decides, not the closer match: when Employee is wanted and a visitor of kind
        // Other stands before an Employee, the first is returned.
        if (type == specialCharacterType || type == BfdType::Other) return visitor;
    }
    return nullptr;
}

void SpecialCharacterLeave::OnEnter() {
    controller = FindIn(Visitors());
    if (!controller) {
        Log::Error("No Ad customer of type: {} has been found", EnumName(specialCharacterType));
        // A wave that started during the dialogue drops a visitor who has nothing more to give from the candidates,
        // though he is still in.
        controller = FindIn(FindObjectsOfType<AdCustomerController>());
    }
    // Still null if both searches failed; nobody leaves then, and the dialogue goes on.
    if (controller) controller->Leave();
    Continue();
}

std::string SpecialCharacterLeave::GetSummary() const {
    return std::string(EnumName(specialCharacterType));
}
