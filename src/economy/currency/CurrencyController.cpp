/*
 * Keeps three saved balances and the figures on the currency bar in step. Money enters through
 * `AddCurrency` or the setters, which only write a saved variable; the bar listens to that
 * variable's change event and starts a count for each figure whose target moved. `OnShown` has to
 * fill the counters and bring the season up to date before it writes the first figures, and hiding
 * the bar stops the counts where they are.
 */
#include "economy/currency/CurrencyController.h"

#include <limits>

#include "core/hub/Marrow.h"
#include "core/hub/SceneManagers.h"
#include "economy/currency/SeasonCurrency.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "staff/decoration/DecorationMenu.h"
#include "ui/audio/Sounds.h"
#include "ui/particles/ParticleController.h"

namespace {

// These double as positions in `counters`: `CounterOf` casts the type to an index, so Coins is 0,
// Cash 1 and Season 2. A type without a balance, such as `All` at 3, would fall outside the array.
constexpr CurrencyType kBalances[] = {CurrencyType::Coins, CurrencyType::Cash, CurrencyType::Season};
constexpr float kCountSeconds = 0.75f;
/// A gain is counted once its icons have had the time to land.
constexpr float kGainDelaySeconds = 0.75f;

// Places in the flying icons' list of pictures.
constexpr int kCoinIcon = 0;
constexpr int kCashIcon = 1;
constexpr int kSeasonIcon = 3;

}  // namespace

void CurrencyController::Describe(Schema<CurrencyController>& s) {
    s.Field("coinsText", &CurrencyController::coinsText);
    s.Field("cashText", &CurrencyController::cashText);
    s.Field("currencySeasonText", &CurrencyController::currencySeasonText);
    s.Field("currencySeasonImg", &CurrencyController::currencySeasonImg);
    s.Field("coinsVar", &CurrencyController::coinsVar).Required();
    s.Field("cashVar", &CurrencyController::cashVar).Required();
    s.Field("Season", &CurrencyController::season).Required();
    s.Action("ClickOnCurrencyButton", &CurrencyController::ClickOnCurrencyButton);
}

void CurrencyController::ClickOnCurrencyButton() {
    OnTapped.Raise();
}

void CurrencyController::OnShown() {
    // The order must match the values of `CurrencyType`. Fresh counters start from zero, and
    // `SetCurrencyText` below fills them.
    counters = {Counter{coinsText}, Counter{cashText}, Counter{currencySeasonText}};
    // Runs before the listening and the first figures, so that a balance of another month is
    // emptied before it can be shown.
    season->Init();
    for (const CurrencyType type : kBalances) {
        if (VariableBase* variable = BalanceOf(type)->Body()) {
            ListenUntilHidden(variable->ChangeVariableEvent, &CurrencyController::UpdateCurrencyUI);
        }
    }
    SetCurrencyText();
    Log::Info("Enable currency");
}

void CurrencyController::OnHidden() {
    // A count cut off here leaves a half-way figure, which the next `OnShown` replaces with the
    // full balance.
    StopAllRoutines();
    Log::Info("Disable currency");
}

int CurrencyController::CurrencySeason() const {
    return season->currentCurrency();
}

void CurrencyController::SetCurrencySeason(int balance) {
    season->Balance().SetValue(balance);
}

const PersistentVariable<int>* CurrencyController::BalanceOf(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Coins: return &coinsVar;
        case CurrencyType::Cash: return &cashVar;
        case CurrencyType::Season: return &season->Balance();
        default: return nullptr;
    }
}

void CurrencyController::AddCurrency(CurrencyType currencyType, int valueToAdd, int particlesToShow, Vec2 initialPos,
                                     std::string_view layerName) {
    // The icons are left out while the kitchen is open or the decoration mode is on; the balance
    // below grows in either case.
    if (!SceneManagers::KitchenIsOpen() && !DecorationMenu::IsModeOn())
        ShowFeedback(currencyType, particlesToShow, initialPos, layerName);
    if (const PersistentVariable<int>* balance = BalanceOf(currencyType)) {
        // Added in 64 bits, because the sum of two ints can pass the int range. 2,147,483,600 plus
        // 100 gives 2,147,483,700, which is stored as the cap 2,147,483,647.
        const std::int64_t sum = std::int64_t{balance->Value()} + valueToAdd;
        balance->SetValue(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
    }
}

void CurrencyController::ShowFeedback(CurrencyType type, int icons, Vec2 from, std::string_view layerName) const {
    const Ref<ParticleController> particles = Marrow::ParticleController();
    int picture = type == CurrencyType::Coins ? kCoinIcon : kCashIcon;
    if (type == CurrencyType::Season) {
        picture = kSeasonIcon;
        // The season's picture changes by month, so its place in the controller's list is
        // overwritten before the spawn below reads it.
        particles->ParticleSprites.at(picture) = season->currentSeasonSprite();
    }
    // Coins have a target of their own; any other type flies to `storeCoins`.
    const auto target = type == CurrencyType::Coins ? eParticleTarget::coins : eParticleTarget::storeCoins;
    particles->TrySpawnBunchOnLayer(
        {.steps = icons, .position = from, .iSprite = particles->ParticleSprites.at(picture)}, target, true, layerName);
    Sounds::Play(Sounds::kCoin);
}

void CurrencyController::UpdateCurrencyUI() {
    for (const CurrencyType type : kBalances) {
        Counter& counter = CounterOf(type);
        const int balance = BalanceOf(type)->Value();
        // Any balance's change brings all three types through here. The exchange stores the new
        // target and compares it with the old one, so a change of coins leaves a running count of
        // cash alone.
        if (std::exchange(counter.target, balance) == balance) continue;
        // An older count that ended last would leave a stale figure.
        counter.counting.Stop();
        counter.counting = StartRoutine(CountToTarget(type));
    }
}

void CurrencyController::SetCurrencyText() {
    for (const CurrencyType type : kBalances) {
        Counter& counter = CounterOf(type);
        // A count still running would overwrite the figure written here on its next frame.
        counter.counting.Stop();
        counter.target = BalanceOf(type)->Value();
        counter.Show(counter.target);
    }
    if (currencySeasonText) currencySeasonText->Owner().SetActive(season->isAvailable());
    if (!currencySeasonImg) return;
    currencySeasonImg->sprite = season->currentSeasonSprite();
    currencySeasonImg->Owner().SetActive(season->isAvailable());
}

// Counts in a straight line from the figure now on show. From 100 to 200 it first waits, as the
// gain is above 1; then, 0.375 seconds into the count, progress is 0.5 and it shows 150. A loss,
// or a gain of 1, starts without the wait.
Routine CurrencyController::CountToTarget(CurrencyType type) {
    Counter& counter = CounterOf(type);
    const int from = counter.shown;
    if (std::int64_t{counter.target} - from > 1) co_await Seconds{kGainDelaySeconds};
    for (float elapsed = Time::Delta(); elapsed < kCountSeconds; elapsed += Time::Delta()) {
        const float progress = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
        counter.Show(static_cast<int>(static_cast<float>(from) + progress * static_cast<float>(counter.target - from)));
        co_await NextFrame{};
    }
    // The loop ends before progress reaches 1 and cuts off fractions, so the exact balance is
    // written here.
    counter.Show(counter.target);
}

void CurrencyController::Counter::Show(int value) {
    // Kept even without a text, since the next count starts from it: one interrupted at 150 goes
    // on from 150 with no jump.
    shown = value;
    if (text) text->text = NumberText::Grouped(value);
}
