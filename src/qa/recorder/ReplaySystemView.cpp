/*
 * Links the cheats popup to the replay panel through one event: the page's two buttons raise
 * `OnShowReplaySystemUI` with true or false, and the view sets its panel object active to match.
 * Neither side holds a reference to the other.
 */
#include "qa/recorder/ReplaySystemView.h"

#include "engine/widgets/Button.h"

void ReplaySystemView::Describe(Schema<ReplaySystemView>& s) {
    s.Field("replaySystemGO", &ReplaySystemView::replaySystemGO).Required();
    s.Action("ShowReplaySystemUI", &ReplaySystemView::ShowReplaySystemUI);
}

void ReplaySystemView::OnCreate() {
    ListenWhileShown(*ReplayToolCheatView::OnShowReplaySystemUI, &ReplaySystemView::ShowReplaySystemUI);
}

void ReplaySystemView::ShowReplaySystemUI(bool isActive) {
    replaySystemGO->SetActive(isActive);
}

void ReplayToolCheatView::Describe(Schema<ReplayToolCheatView>& s) {
    s.Extends<CheatsUISection>();
    s.Field("showReplayUI", &ReplayToolCheatView::showReplayUI).Required();
    s.Field("hideReplayUI", &ReplayToolCheatView::hideReplayUI).Required();
}

void ReplayToolCheatView::OnCreate() {
    // The base section's own setup must still run, as this override replaces it.
    CheatsUISection::OnCreate();
    showReplayUI->onClick.Add(this, [] { OnShowReplaySystemUI->Raise(true); });
    hideReplayUI->onClick.Add(this, [] { OnShowReplaySystemUI->Raise(false); });
}
