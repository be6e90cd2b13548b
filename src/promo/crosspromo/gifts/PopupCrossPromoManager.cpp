/*
 * Runs the popup's entries from tap to gift. `ClickCrossPromo` either goes straight to
 * `OpenGameURL` or, for a minor, first puts a warning on the popup stack whose accept leads there.
 * `OpenGameURL` opens the page, marks the saved variable and starts `RewardUser`, which waits,
 * shows the checkmark and hands out the gift. The variable must be marked before the routine
 * starts, since it alone prevents a second gift.
 */
#include "promo/crosspromo/gifts/PopupCrossPromoManager.h"

#include "core/hub/Marrow.h"
#include "core/privacy/CCPA.h"
#include "device/Links.h"
#include "device/Settings.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/base/Guid.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Image.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "save/SaveManager.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kExitWarningPopup = "ExitAppWarningPopup";
constexpr double kGiftDelaySeconds = 1;
constexpr int kMostCoinsInstead = 50;

}  // namespace

void CrossPromoItem::Describe(Schema<CrossPromoItem>& s) {
    s.Field("AndroidLink", &CrossPromoItem::AndroidLink);
    s.Field("iOSLink", &CrossPromoItem::iOSLink);
    s.Field("iOSCHINALink", &CrossPromoItem::iOSCHINALink);
    s.Field("crossPromoVar", &CrossPromoItem::crossPromoVar).Names("Int variable");
    s.Field("giftType", &CrossPromoItem::giftType);
    s.Field("iconImg", &CrossPromoItem::iconImg);
    s.Field("clothing", &CrossPromoItem::clothing);
    s.Field("furniture", &CrossPromoItem::furniture);
    s.Field("checkmark", &CrossPromoItem::checkmark);
    s.Action("ClickCrossPromo", &CrossPromoItem::ClickCrossPromo);
    s.Action("OpenGameURL", &CrossPromoItem::OpenGameURL);
    s.Action("OnPromoRedeemed", &CrossPromoItem::OnPromoRedeemed);
}

void CrossPromoItem::OnShown() {
    if (Strings::Contains(Service<Settings>().Text("bundleIdentifier"), "china")) iOSLink = iOSCHINALink;
    // An entry whose Android link is empty or only spaces is hidden whole, whatever its other
    // links hold.
    if (Strings::Trim(AndroidLink).empty()) Owner().SetActive(false);
}

void CrossPromoItem::OnCreate() {
    // Any type other than `Outfit` gets the furniture picture.
    if (iconImg) iconImg->sprite = giftType == BfdType::Outfit ? clothing : furniture;
    if (checkmark && crossPromoClicked()) checkmark->SetActive(true);
}

bool CrossPromoItem::crossPromoClicked() const {
    const std::optional<Guid> id = Guid::Parse(crossPromoVar);
    if (!id) {
        Log::Fault("the cross-promotion entry's variable \"{}\" is no GUID", crossPromoVar);
        // Counts as used because the setter cannot save anything under a broken GUID: answering
        // false would give a gift at every tap.
        return true;
    }
    return SaveManager::GetPersistentVariable<int>(*id, 0) != 0;
}

// The argument is ignored, so passing false also stores 1, and no call here sets an entry back to
// unused. A broken GUID stores nothing.
void CrossPromoItem::crossPromoClicked(bool) {
    if (const std::optional<Guid> id = Guid::Parse(crossPromoVar)) SaveManager::SetPersistentVariable(*id, 1);
}

void CrossPromoItem::ClickCrossPromo() {
    if (!CCPA::isMinor()) return OpenGameURL();
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    const Ref<ModalWithClosePopup> warning = stack ? stack->GetPopup<ModalWithClosePopup>(kExitWarningPopup) : nullptr;
    // Without the popup stack or the warning, a minor's tap does nothing; the page is not opened
    // unasked.
    if (!warning) return;
    const Ref<CrossPromoItem> self(this);
    // The handlers run later, when the entry or the stack may be gone, so each reference is tested
    // again. Accepting opens the page first and then takes the warning off the stack.
    warning->SetOnAccept([self, stack] {
        if (self) self->OpenGameURL();
        if (stack) stack->PopPresentedNavigationItem();
    });
    warning->SetonClose([stack] {
        if (stack) stack->PopPresentedNavigationItem();
    });
    stack->PresentNavigationItem(warning);
}

void CrossPromoItem::OpenGameURL() {
    Service<Links>().Open(AndroidLink);
    // The page opens on every call, but the gift is given once: the first tap reads 0, stores 1
    // and starts the routine, while the second reads 1 and ends here.
    if (crossPromoClicked()) return;
    const Ref<KNGameManager> game = KNGameManager::Instance();
    // Returning before the variable is marked keeps the gift for a later tap when there is no game
    // manager to run the routine.
    if (!game) return;
    // Marked at once, so that a second tap before the gift arrives gives nothing more.
    crossPromoClicked(true);
    game->StartRoutine(RewardUser(giftType, Owner().Position(), checkmark));
}

// Static, with all it needs passed by value, because the entry may be gone once the wait is over.
// The checkmark belongs to the popup, so it is tested after the wait.
Routine CrossPromoItem::RewardUser(BfdType gift, Vec2 from, Ref<GameObject> mark) {
    co_await Seconds{kGiftDelaySeconds};
    if (mark) mark->SetActive(true);
    // Other gift types still get the checkmark above, but no unlockable.
    if (gift != BfdType::Outfit && gift != BfdType::Furniture) co_return;
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    if (const Ref<MiscUnlocks> rewards = unlocks ? unlocks->Miscellaneous() : nullptr) {
        rewards->GiveRandomUnlockable(gift, from, kMostCoinsInstead);
    }
}

void CrossPromoItem::OnPromoRedeemed() {
    if (const Ref<PopupNavigationController> stack = Marrow::PopUp()) stack->PopNavigationItem();
}

void PopupCrossPromoManager::Describe(Schema<PopupCrossPromoManager>& s) {
    s.Extends<ModalWithClosePopup>();
}

void PopupCrossPromoManager::Close() {
    // The HUD is optional here: without one the popup still closes.
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->EnableInteraction(true);
    ModalWithClosePopup::Close();
}
