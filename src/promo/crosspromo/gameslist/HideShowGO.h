#pragma once

#include "engine/scene/Component.h"

/// Hides an object when the back key is pressed while this one is active, and shows or hides objects for buttons.
class HideShowGO : public Component {
public:
    static void Describe(Schema<HideShowGO>& s);

    void Tick() override;

    void HideSceneObject(Ref<GameObject> go);
    void ShowSceneObject(Ref<GameObject> go);
    void HideGo();
    void ShowGO();

private:
    Ref<GameObject> goToHideOnEscape;
};
