#pragma once

#include "engine/scene/Component.h"

class NStageController;

/// The game scene's way into the narrative engine.
class NGameManager : public Component {
public:
    static void Describe(Schema<NGameManager>& s);

    /// Empty when the scene has none.
    static Ref<NGameManager> Instance();
    static Ref<NStageController> StageController();

    /// An override calls this first.
    void OnCreate() override;

    virtual void LoadSceneByID(int id);
    /// Reloads the scene when a new draw of activities is due, and says whether it did.
    bool CheckForSceneReload();

private:
    Ref<NStageController> stageController;
};
