#pragma once

#include "engine/scene/Component.h"

class NActivityData;
class NInteractionControllerBase;

/// Binds an activity's object to its data, and gives it its place in the drawing order.
class NActivityController : public Component {
public:
    static void Describe(Schema<NActivityController>& s);

    /// Builds the sleeping template that `activity` describes, or gives none when it describes no object.
    static Ref<NActivityController> BuildTemplate(NActivityData& activity);

    /// An override calls this first.
    void OnCreate() override;

    Ref<NActivityData> Data() const { return data; }
    /// 0 on an object that is no activity's.
    int Id() const;
    Ref<NInteractionControllerBase> InteractionController() const { return interactionController; }

    /// Has its outermost sorting groups drawn by depth: what stands lower on the screen is nearer, and each unit of
    /// `fakeOffset` brings it ten steps of order forward.
    void Sort();
    void SetAutoSorting(bool value) { useAutoSorting = value; }

    /// Copies this template under `parent`, and spends the items that the activity consumes.
    Ref<NActivityController> GenerateInstance(Ref<GameObject> parent);

private:
    void SpendConsumableItems() const;

    Ref<NActivityData> data;
    Ref<NInteractionControllerBase> interactionController;
    bool useAutoSorting = true;
    float fakeOffset = 0;
    bool isTutorial = false;
};
