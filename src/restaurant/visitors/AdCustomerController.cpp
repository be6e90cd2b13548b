/*
 * Brings visitors in, has them wait for a tap, and sends them out again. An AdCustomerController
 * enters when the visitor service raises OnCanAppear and its own canAppear is set; an
 * EventCustomerController enters in OnStart if its data says `appeared`. In both, `appeared`
 * guards the exit: Leave does nothing without it and clears it, so a second request during the
 * walk out has no effect. The position noted in OnCreate is put back by FinishLeaving, which is
 * handed to the walk as its callback.
 */
#include "restaurant/visitors/AdCustomerController.h"

#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/assets/ContentCheck.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RestaurantManager.h"

namespace {

constexpr float kEntryYOffset = -1;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Null when there is no unlocks manager, so callers must test the result.
Ref<AdUnlocks> VisitorService() {
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    return unlocks ? unlocks->Ads() : nullptr;
}

/// A dialogue of the restaurant is running, and a tap would start a second.
bool IsTalking() {
    const Ref<RestaurantManager> restaurant = RestaurantManager::Current();
    // Without a current restaurant nothing counts as talking, and taps go through.
    return restaurant && restaurant->IsAnyRestaurantFlowchartActive();
}

}  // namespace

// canAppear and appeared are not bound to data here: they start false and change only while the
// game runs. EventCustomerController does bind them.
void AdCustomerController::Describe(Schema<AdCustomerController>& s) {
    s.Extends<SpecialCharacterController>();
    s.Field("hasAppeared", &AdCustomerController::hasAppeared).Required();
    s.Field("unlockableType", &AdCustomerController::unlockableType);
    s.Field("isEventCharacter", &AdCustomerController::isEventCharacter);
    s.Action("Leave", &AdCustomerController::Leave);
}

void AdCustomerController::OnCreate() {
    SpecialCharacterController::OnCreate();
    if (const Ref<AdUnlocks> service = VisitorService()) {
        ListenWhileAlive(service->OnCanAppear, &AdCustomerController::Appear);
        ListenWhileAlive(service->OnResetCustomers, &AdCustomerController::ResetAppearanceVariable);
    } else {
        // Without the service nothing here calls Appear, but the visitor is otherwise set up as
        // usual.
        Log::Fault("{}: there is no visitor service to let it in", Owner().Name());
    }
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) {
        // Leave is virtual, and a pointer to a virtual member calls the override. A subclass can
        // thus refuse the kitchen's signal in its own Leave.
        ListenWhileAlive(game->OnGoToKitchen, &AdCustomerController::Leave);
    }
    // Has to be noted before the intro moves the visitor, since FinishLeaving returns it to this
    // spot.
    initialPos = Owner().Position();
}

void AdCustomerController::Appear() {
    Log::Info("{} Appear {}", Owner().Name(), TrueOrFalse(canAppear));
    // The event says that someone may come; canAppear says whether it is this one. The permission
    // is used up below, so a second event does nothing until SetCanAppear(true) is called again.
    if (!canAppear) return;
    SetIntro("Client_Walk", "Client_Idle", kEntryYOffset);
    appeared = true;
    canAppear = false;
    Log::Info("Appear {}", Owner().Name());
}

// Asks the unlocks for what is still possible in this visitor's kind. Without an unlocks manager
// or its miscellaneous part the answer is false, as it is for a kind outside the four cases.
bool AdCustomerController::CharacterHasUnlockables() const {
    Log::Info("{} - CharacterHasUnlockables, unlockableType: {}", Owner().Name(), EnumName(unlockableType));
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    const Ref<MiscUnlocks> misc = unlocks ? unlocks->Miscellaneous() : nullptr;
    if (!misc) {
        Log::Fault("{}: there are no rewards to ask about", Owner().Name());
        return false;
    }
    switch (unlockableType) {
        case BfdType::Outfit: return !misc->PossibleOutfits().empty();
        case BfdType::Ingredient: return !misc->PossibleIngredients().empty();
        case BfdType::Furniture:
            Log::Info("{} - CharacterHasUnlockables, IsEventCharacter: {}", Owner().Name(),
                      TrueOrFalse(isEventCharacter));
            // Event characters draw on the season's furniture and others on the ordinary list, so
            // one can run out while the other still has pieces.
            return !(isEventCharacter ? misc->PossibleSeasonFurniture() : misc->PossibleFurniture()).empty();
        // This kind has no list to run out of.
        case BfdType::Other: return true;
        default: Log::Error("{}: Not a Valid Unlockable Type", Owner().Name()); return false;
    }
}

// Accepts the same four kinds as the switch in CharacterHasUnlockables. A new kind has to be added
// to both, or it is reported here or refused there.
void AdCustomerController::CheckContent(ContentCheck& check) {
    SpecialCharacterController::CheckContent(check);
    switch (unlockableType) {
        case BfdType::Outfit:
        case BfdType::Ingredient:
        case BfdType::Furniture:
        case BfdType::Other: return;
        default:
            check.Problem(*this, fmt::format("a visitor cannot give {}: a seasonal one is \"Furniture\" with "
                                             "\"isEventCharacter\"",
                                             EnumName(unlockableType)));
    }
}

void AdCustomerController::Leave() {
    Log::Info("try exit: {} {}", TrueOrFalse(appeared), Owner().Name());
    if (!appeared) return;
    HideAlert();
    Log::Info("EXIT");
    WalkOutToStreet({this, &AdCustomerController::FinishLeaving});
    // Cleared before the event is raised, so listeners already see Appeared() as false although
    // the visitor is still walking. The event is shared by the whole class and carries no
    // argument: it does not tell who left.
    appeared = false;
    OnLeave->Raise();
}

void AdCustomerController::FinishLeaving() {
    Owner().SetPosition(initialPos);
}

void AdCustomerController::OnPointerClick(const PointerEvent& event) {
    // A refused tap also leaves the alert up, so the visitor can still be tapped once the dialogue
    // ends.
    if (IsTalking()) return;
    SpecialCharacterController::OnPointerClick(event);
    HideAlert();
}

void EventCustomerController::Describe(Schema<EventCustomerController>& s) {
    s.Extends<SpecialCharacterController>();
    s.Field("hasAppeared", &EventCustomerController::hasAppeared);
    s.Field("unlockableType", &EventCustomerController::unlockableType);
    s.Field("canAppear", &EventCustomerController::canAppear);
    s.Field("appeared", &EventCustomerController::appeared);
    s.Action("Leave", &EventCustomerController::Leave);
}

// No visitor service is involved: the scene data decides whether this visitor comes, and only the
// kitchen's signal is listened to.
void EventCustomerController::OnCreate() {
    SpecialCharacterController::OnCreate();
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) {
        ListenWhileAlive(game->OnGoToKitchen, &EventCustomerController::Leave);
    }
    initialPos = Owner().Position();
}

void EventCustomerController::OnStart() {
    SpecialCharacterController::OnStart();
    // The flag comes from the data and stays set after the intro, which is what later lets Leave
    // through.
    if (appeared) SetIntro("Client_Walk", "Client_Idle", kEntryYOffset);
}

// Unlike AdCustomerController::Leave, this raises no OnLeave event.
void EventCustomerController::Leave() {
    if (!appeared) return;
    HideAlert();
    WalkOutToStreet({this, &EventCustomerController::FinishLeaving});
    appeared = false;
}

void EventCustomerController::FinishLeaving() {
    Owner().SetPosition(initialPos);
}

void EventCustomerController::OnPointerClick(const PointerEvent& event) {
    if (IsTalking()) return;
    SpecialCharacterController::OnPointerClick(event);
    HideAlert();
}
