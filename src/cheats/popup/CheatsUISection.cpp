/*
 * Gives a cheats page its visibility, by switching its object on and off, and passes results from
 * the page itself or from the cheats manager on to whoever listens to `onResultChanged`; without a
 * listener they are dropped.
 */
#include "cheats/popup/CheatsUISection.h"

#include "cheats/server/CheatsManager.h"
#include "engine/scene/GameObject.h"

void CheatsUISection::Describe(Schema<CheatsUISection>& s) {
    s.Field("name", &CheatsUISection::name);
    s.Action("Enable", &CheatsUISection::Enable);
    s.Action("Disable", &CheatsUISection::Disable);
}

void CheatsUISection::OnCreate() {
    ListenWhileAlive(*CheatsManager::OnResultNotifyCheatSystem, &CheatsUISection::NotifyResult);
}

void CheatsUISection::Enable() {
    Owner().SetActive(true);
}

void CheatsUISection::Disable() {
    Owner().SetActive(false);
}

void CheatsUISection::NotifyResult(const std::string& result) {
    if (onResultChanged.HasHandlers()) onResultChanged.Raise(result);
}
