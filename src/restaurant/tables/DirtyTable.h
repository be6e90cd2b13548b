#pragma once

#include "engine/input/Pointer.h"
#include "restaurant/seats/CustomerPath.h"

class Collider;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

/// The dirt that a dirty customer leaves. Once a seat is freed, the table takes no guests until it is tapped clean.
class DirtyTable : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<DirtyTable>& s);

    void OnCreate() override;
    void OnShown() override;
    /// Ignored in decoration mode, where a tap goes to the furniture.
    void OnPointerClick(const PointerEvent&) override;

    Ref<Collider> EffectCol() const { return effectCol; }
    /// Shows the dirt, which cannot be tapped yet.
    void SetInitialDirt();
    void EnableDirtBehaviour();
    /// One wipe.
    void CleanTable();
    /// Wipes until the table is clean.
    Routine AutoCleanTable(Callback<> onFinish);
    /// Removes the dirt at once.
    void ResetDirtyTable();

    /// An automatic cleaning that was interrupted by hiding the table has ended.
    Event<Ref<DirtyTable>> OnCleanedAfterDecoToggled;

private:
    bool ShowsDirt() const { return dirtSpot && dirtSpot->ActiveSelf(); }
    void ShowDirtLevel();
    void MarkSeats(PathStatus status) const;

    int tapsNeededToClean = 6;
    /// In the order of cleaning.
    std::vector<Ref<Sprite>> dirtLevels;
    std::string flyParticlesPath = "Prefabs/Particles/Particle_Fly";
    int currentTaps = 0;
    bool isAutoCleaning = false;
    Ref<GameObject> dirtSpot;
    Ref<Collider> effectCol;
    Ref<ParticleSystem> fliesParticles;
};
