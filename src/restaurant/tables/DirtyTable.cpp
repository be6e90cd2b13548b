/*
 * Runs a table's dirt from its appearance to the last wipe. SetInitialDirt shows a pooled spot and
 * flies; EnableDirtBehaviour then opens it to taps, marks the seats dirty and tells the staff
 * effects; ResetDirtyTable undoes all of this. Taps and the automatic routine both wipe through
 * CleanTable, so they share one counter, and an active dirt spot is what counts as being dirty.
 */
#include "restaurant/tables/DirtyTable.h"

#include "core/hub/SceneManagers.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/TableAvailability.h"
#include "restaurant/tables/ParticlesPerTable.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/employees/EmployeeEffects.h"
#include "ui/audio/Sounds.h"

namespace {

const ContentName kDirtPool{"pool", "tableDirt"};
constexpr float kAutoWipeSeconds = 0.8f;

// Null in a scene without an IdleManager, so callers test it before use.
Ref<EmployeeEffects> StaffTuning() {
    const Ref<IdleManager> idle = SceneManagers::Get<IdleManager>();
    return idle ? idle->EmployeeEffects() : nullptr;
}

}  // namespace

void DirtyTable::Describe(Schema<DirtyTable>& s) {
    s.Field("tapsNeededToClean", &DirtyTable::tapsNeededToClean);
    s.Field("dirtLevels", &DirtyTable::dirtLevels).Required();
    s.Field("flyParticlesPath", &DirtyTable::flyParticlesPath).Names("asset");
}

void DirtyTable::OnCreate() {
    effectCol = GetComponent<Collider>();
    effectCol->SetEnabled(false);
}

void DirtyTable::OnShown() {
    effectCol->SetEnabled(!DecorationMenu::IsModeOn() && !isAutoCleaning && ShowsDirt());
    // Hiding the table ends the routine but leaves `isAutoCleaning` set, so the cleaning starts
    // again here. The first caller's callback is lost with the old routine; the event reports the
    // end instead.
    if (isAutoCleaning) StartRoutine(AutoCleanTable({this, [this] { OnCleanedAfterDecoToggled.Raise(this); }}));
}

void DirtyTable::SetInitialDirt() {
    // The spot is taken from the pool once and then kept: ResetDirtyTable only hides it.
    if (!dirtSpot) dirtSpot = GOPooler::Instance()->SpawnFromPool(kDirtPool, Owner().Position(), &Owner());
    dirtSpot->SetActive(true);
    ShowDirtLevel();
    if (!fliesParticles) {
        const Vec2 overTheDirt = dirtSpot->GetComponentInChildren<SpriteRenderer>()->Owner().Position();
        fliesParticles = Instantiate(Assets().Require<ParticleSystem>(flyParticlesPath), &Owner(), overTheDirt);
    }
    fliesParticles->Play();
}

void DirtyTable::EnableDirtBehaviour() {
    effectCol->SetEnabled(true);
    MarkSeats(PathStatus::Dirty);
    if (const Ref<EmployeeEffects> effects = StaffTuning()) effects->AddDirtyTable(this);
}

void DirtyTable::OnPointerClick(const PointerEvent&) {
    if (!DecorationMenu::IsModeOn()) CleanTable();
}

void DirtyTable::CleanTable() {
    if (!DecorationMenu::IsModeOn()) Sounds::Play(Sounds::kSwop);
    const bool isClean = ++currentTaps >= tapsNeededToClean;
    if (isClean) {
        ResetDirtyTable();
    } else {
        ShowDirtLevel();
    }
    GetComponent<ParticlesPerTable>()->SetCleaningParticles(isClean);
}

Routine DirtyTable::AutoCleanTable(Callback<> onFinish) {
    isAutoCleaning = true;
    while (ShowsDirt()) {
        co_await Seconds{kAutoWipeSeconds};
        // A tap during the wait may have finished the job. Another wipe could then leave
        // `currentTaps` at 1 on a clean table, and the next dirt would need one wipe less.
        if (ShowsDirt()) CleanTable();
    }
    isAutoCleaning = false;
    onFinish();
}

void DirtyTable::ResetDirtyTable() {
    currentTaps = 0;
    if (dirtSpot) dirtSpot->SetActive(false);
    if (fliesParticles) fliesParticles->Stop();
    GetComponent<TableBehaviourAfterLeaving>()->isDirty = false;
    effectCol->SetEnabled(false);
    MarkSeats(PathStatus::Clean);
    if (const Ref<EmployeeEffects> effects = StaffTuning()) effects->RemoveDirtyTable(*this);
}

void DirtyTable::ShowDirtLevel() {
    const int levels = static_cast<int>(dirtLevels.size());
    if (!dirtSpot || levels == 0) return;
    // With 6 taps and 3 pictures, each lasts 2 wipes: 3 taps give 3 / 2 = 1, the second picture.
    // With 4 pictures each lasts 1, and the cap holds the last one after that. More pictures than
    // taps gives 0, and the first one stays.
    const int tapsPerLevel = tapsNeededToClean / levels;
    const int level = tapsPerLevel == 0 ? 0 : std::min(currentTaps / tapsPerLevel, levels - 1);
    dirtSpot->GetComponentInChildren<SpriteRenderer>()->sprite = dirtLevels[level];
}

void DirtyTable::MarkSeats(PathStatus status) const {
    for (const SeatRef& seat : GetComponent<TableAvailability>()->ConfiguredPaths()) seat->status = status;
}
