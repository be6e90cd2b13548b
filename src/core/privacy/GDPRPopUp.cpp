/*
 * Shows the privacy notice in the layout that fits the screen and stores its acceptance in the
 * preferences, where WasAccepted finds it at later launches.
 */
#include "core/privacy/GDPRPopUp.h"

#include "device/Preferences.h"
#include "engine/render/Screen.h"

namespace {

constexpr std::string_view kAcceptedKey = "HasShownGDPR";

}  // namespace

void GDPRPopUp::Describe(Schema<GDPRPopUp>& s) {
    s.Field("GDPRChildPortrait", &GDPRPopUp::GDPRChildPortrait).Required();
    s.Field("GDPRChildLandscape", &GDPRPopUp::GDPRChildLandscape).Required();
    s.Action("AcceptAndKill", &GDPRPopUp::AcceptAndKill);
}

bool GDPRPopUp::WasAccepted() {
    return Prefs().GetInt(kAcceptedKey) != 0;
}

bool GDPRPopUp::IsGDPROn() const {
    return GDPRChildPortrait->ActiveSelf() || GDPRChildLandscape->ActiveSelf();
}

void GDPRPopUp::SetGDPRStatus(bool on) {
    // An exactly square screen, with an aspect of 1, gets the portrait layout.
    const bool landscape = Service<Screen>().Aspect() > 1;
    (landscape ? GDPRChildLandscape : GDPRChildPortrait)->SetActive(on);
}

void GDPRPopUp::AcceptAndKill() {
    Prefs().SetInt(kAcceptedKey, 1);
    // Both are hidden, as the screen may have been turned since one was shown.
    GDPRChildPortrait->SetActive(false);
    GDPRChildLandscape->SetActive(false);
}
