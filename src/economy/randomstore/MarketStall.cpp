/*
 * Runs a shop screen that stays current while it is open. Showing it lets the base store load or
 * draw the entries, builds a crate for each, and starts a routine that restocks when the time is
 * up and redraws the balance, countdown and crates. A purchase goes from the crate to the stall,
 * which then redraws everything at once.
 */
#include "economy/randomstore/MarketStall.h"

#include "core/time/TimerUtils.h"
#include "economy/catalogue/TradingManager.h"
#include "engine/assets/ContentName.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

const ContentName kRestock{"string", "Market_Restock"};
constexpr double kRefreshSeconds = 0.25;

}  // namespace

void MarketStall::Describe(Schema<MarketStall>& s) {
    s.Extends<NStoreController>();
    s.Field("balance", &MarketStall::balance).Required();
    s.Field("countdown", &MarketStall::countdown).Required();
    s.Field("soldOutNote", &MarketStall::soldOutNote).Required();
}

void MarketStall::OnShown() {
    NStoreController::OnShown();
    // Ends the loop of an earlier showing, so that two never run side by side.
    StopAllRoutines();
    StartRoutine(KeepTime());
}

void MarketStall::SetUp() {
    NStoreController::SetUp();
    // `OnTimeUp` reaches this method without passing through `OnShown`, so the old crates must be
    // cleared here too.
    itemsHolder->DestroyChildren();
    for (const Entry& entry : itemsOnStore) {
        if (entry) Instantiate(itemTemplate, itemsHolder)->Setup(entry, this);
    }
    // Sold entries still get crates, so the note appears when there are no entries, not when all
    // are sold.
    soldOutNote->SetActive(itemsHolder->ChildCount() == 0);
}

MarketStall::Entry MarketStall::OnBuyItem(Entry entry) {
    entry = NStoreController::OnBuyItem(entry);
    Refresh();
    return entry;
}

Routine MarketStall::KeepTime() {
    for (;;) {
        // Restocking comes before the redraw, so the countdown already shows the new restock time.
        if (CanReload()) OnTimeUp();
        Refresh();
        co_await Seconds{kRefreshSeconds};
    }
}

void MarketStall::Refresh() {
    balance->SetText(NumberText::Grouped(TruncateAmount(TradingManager::GetDefaultCurrencies().at(0).GetValue())));
    const std::string timeLeft = TimerUtils::GetRaminingTimeForSpan(TimerUtils::TimeUntil(ReloadTime()));
    countdown->Show(kRestock, Strings::Trim(timeLeft));
    for (const auto& view : itemsHolder->GetComponentsInChildren<NItemStoreController>()) view->Refresh();
}

void MarketStallItem::Describe(Schema<MarketStallItem>& s) {
    s.Extends<NItemStoreController>();
    s.Field("label", &MarketStallItem::label).Required();
    s.Field("currencyIcon", &MarketStallItem::currencyIcon).Required();
    s.Field("soldMark", &MarketStallItem::soldMark).Required();
    s.Field("boughtSound", &MarketStallItem::boughtSound);
    s.Field("refusedSound", &MarketStallItem::refusedSound);
}

void MarketStallItem::OnBuy() {
    NItemStoreController::OnBuy();
    // A successful purchase takes the entry off offer, so one still on offer here was refused.
    PlayInterfaceSound(IsOnOffer() ? refusedSound : boughtSound);
}

void MarketStallItem::Refresh() {
    NItemStoreController::Refresh();
    // `model` is not null here, since the stall makes no crate for an empty slot.
    label->SetKey(model->Item()->nameKey);
    currencyIcon->SetActive(IsOnOffer());
    soldMark->SetActive(!IsOnOffer());
    BuyButton().SetInteractable(IsOnOffer());
}
