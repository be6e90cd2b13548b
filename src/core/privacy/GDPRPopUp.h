#pragma once

#include "engine/scene/Component.h"

/// The privacy notice of the first launch, in one layout for each way of holding the screen.
class GDPRPopUp : public Component {
public:
    static void Describe(Schema<GDPRPopUp>& s);
    static bool WasAccepted();

    bool IsGDPROn() const;
    /// Touches only the layout that suits the screen now.
    void SetGDPRStatus(bool on);
    void AcceptAndKill();

private:
    Ref<GameObject> GDPRChildPortrait;
    Ref<GameObject> GDPRChildLandscape;
};
