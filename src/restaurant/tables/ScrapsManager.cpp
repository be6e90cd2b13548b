/*
 * Litters the restaurant floor with pooled scraps and lowers payments while they lie there. The
 * manager's spots are the shared record: SetScraps fills free ones after a chance roll, Discount
 * and ActiveScraps read them, and a tapped scrap empties its own through Remove before it goes
 * back to the pool. SetSpots must supply the places first; with none, nothing drops and payments
 * stay whole.
 */
#include "restaurant/tables/ScrapsManager.h"

#include "core/tutorial/FirstRun.h"
#include "engine/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/ordering/IdleManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "ui/audio/Sounds.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr float kFirstScrapsSeconds = 1;
constexpr std::size_t kMostScrapsWithoutNotice = 7;
const ContentName kMessNotice{"string", "Clean_RestaurantPayment"};

}  // namespace

void Scraps::Describe(Schema<Scraps>& s) {
    s.Field("possibleSprites", &Scraps::possibleSprites).Required();
}

void Scraps::OnCreate() {
    GetComponentInChildren<SpriteRenderer>()->flipX = Chance().Range(0.0f, 2.0f) > 1;
}

// Draws a picture for each spawn, so a reused object can look different, while the flip set in
// OnCreate stays with it.
void Scraps::OnObjectSpawned() {
    GetComponentInChildren<SpriteRenderer>()->sprite =
        possibleSprites.at(Chance().Range(0, static_cast<int>(possibleSprites.size())));
}

void Scraps::OnPointerClick(const PointerEvent&) {
    if (!DecorationMenu::IsModeOn()) CleanScraps();
}

void Scraps::CleanScraps() {
    ScrapsManager& manager = *KNGameManager::IdleManager()->Scraps();
    manager.SetSingleParticles(Owner().Position());
    // The spot is released before the object returns to the pool, from where a later spawn may
    // hand it out for another spot.
    manager.Remove(*this);
    if (!KNGameManager::KitchenIsOpen()) Sounds::Play(Sounds::kSwop);
    GOPooler::Instance()->ReturnToPool(kPool, &Owner());
}

void ScrapsManager::Describe(Schema<ScrapsManager>& s) {
    s.Field("particlesPath", &ScrapsManager::particlesPath).Names("asset");
    s.Field("minScrapsToAppear", &ScrapsManager::minScrapsToAppear);
    s.Field("maxSimultaneousScraps", &ScrapsManager::maxSimultaneousScraps);
    s.Field("probabilityToAppear", &ScrapsManager::probabilityToAppear).Required();
    s.Field("percentageToDiscount", &ScrapsManager::percentageToDiscount).Required();
}

void ScrapsManager::OnCreate() {
    KNGameManager::Instance()->OnBackToRestaurant.Add(this, &ScrapsManager::SetScraps);
}

void ScrapsManager::OnStart() {
    for (int i = 0; i < maxSimultaneousScraps; ++i) {
        cleanParticles.emplace_back(Instantiate(Assets().Require<ParticleSystem>(particlesPath), &Owner()))->Stop();
    }
    CallAfter(kFirstScrapsSeconds, &ScrapsManager::SetScraps);
}

void ScrapsManager::SetSpots(const std::vector<Ref<GameObject>>& points) {
    // The spots are how the manager finds its scraps, so these go back to the pool before the list
    // is cleared.
    for (const Ref<Scraps>& scrap : ActiveScraps()) GOPooler::Instance()->ReturnToPool(Scraps::kPool, &scrap->Owner());
    spots.clear();
    for (const Ref<GameObject>& point : points) spots.push_back({point->Position()});
}

void ScrapsManager::SetScraps() {
    if (!FirstRun::IsFinished()) return;
    if (Chance().Range(0, 100) > probabilityToAppear || !IsScrapSpotAvailable()) return;
    // The upper bound is excluded: the defaults 1 and 3 give one or two scraps. Earlier scraps
    // stay, so the spots can run out midway.
    for (int count = Chance().Range(minScrapsToAppear, maxSimultaneousScraps); count > 0; --count) {
        if (!IsScrapSpotAvailable()) return;
        ScrapSpot& spot = FreeSpot();
        spot.scrap = GOPooler::Instance()->SpawnFromPool(Scraps::kPool, spot.pos)->GetComponent<Scraps>();
    }
    if (ActiveScraps().size() > kMostScrapsWithoutNotice) {
        PopupInfoController::Toast()->ShowFor(kMessNotice, PopupInfoController::kLongSeconds);
    }
}

ScrapSpot& ScrapsManager::FreeSpot() {
    // Spot 0 is used if it is free; otherwise random draws repeat until one is. With every spot
    // taken this would never end, and with no spots index 0 would not exist, so the caller asks
    // IsScrapSpotAvailable first, which is false in both cases.
    int index = 0;
    while (spots[index].taken()) index = Chance().Range(0, static_cast<int>(spots.size()));
    return spots[index];
}

void ScrapsManager::Remove(const Scraps& scrap) {
    for (ScrapSpot& spot : spots) {
        if (spot.scrap == &scrap) spot.scrap = nullptr;
    }
}

std::vector<Ref<Scraps>> ScrapsManager::ActiveScraps() const {
    std::vector<Ref<Scraps>> lying;
    for (const ScrapSpot& spot : spots) {
        if (spot.taken()) lying.push_back(spot.scrap);
    }
    return lying;
}

int ScrapsManager::Discount(int money) const {
    if (spots.empty()) return money;
    const float mess = static_cast<float>(ActiveScraps().size()) / static_cast<float>(spots.size());
    // With 3 of 12 spots taken, 40 percent and 50 coins, 0.25 * 0.4 * 50 = 5 comes off and 45 is
    // left.
    const int left =
        money - RoundToInt(mess * (static_cast<float>(percentageToDiscount) / 100) * static_cast<float>(money));
    return left == 0 ? 1 : left;
}

void ScrapsManager::SetSingleParticles(Vec2 position) {
    for (const Ref<ParticleSystem>& puff : cleanParticles) {
        if (puff->IsPlaying()) continue;
        puff->Owner().SetPosition(position);
        puff->Play();
    }
}
