/*
 * Decides at creation whether the games list comes from the kept copy or from the web, and passes
 * the outcome to CrossPromotionState, whose events carry it to the widgets. The reply of a fetch
 * returns through a callback, so a list is announced later in both cases and never during creation
 * itself.
 */
#include "promo/crosspromo/gameslist/MarrowCrossActions.h"

#include "core/hub/Singleton.h"
#include "engine/net/Http.h"
#include "promo/crosspromo/gameslist/CrossPromotionState.h"
#include "promo/crosspromo/gameslist/MarrowCrossInterstatial.h"
#include "services/http/HttpRequestCore.h"

using Marrowick::CrossPromotion::CrossPromotionState;

namespace {

/// Lets the widgets of the scene register before a kept list is announced.
constexpr double kCacheAnnounceDelaySeconds = 0.2;

}  // namespace

void MarrowCrossActions::Describe(Schema<MarrowCrossActions>& s) {
    s.Field("_hInsertitial", &MarrowCrossActions::_hInsertitial);
    s.Field("downloadOnEnable", &MarrowCrossActions::downloadOnEnable);
    s.Field("crossPromoBanners", &MarrowCrossActions::crossPromoBanners);
    s.Action("GetGames", &MarrowCrossActions::GetGames);
}

Ref<MarrowCrossActions> MarrowCrossActions::instance() {
    return FindCached<MarrowCrossActions>();
}

void MarrowCrossActions::OnCreate() {
    Owner().SurviveSceneLoads();
    // With downloadOnEnable off, the announcement is made even if no list is valid; it then
    // carries none, which the listening widgets skip. With it on, a list of 25 hours ago counts as
    // none and leads to a fetch.
    if (!downloadOnEnable || CrossPromotionState::games()) {
        CallAfter(kCacheAnnounceDelaySeconds, Callback<>([] { CrossPromotionState::OnCacheFound(); }));
    } else {
        GetGames();
    }
}

std::string MarrowCrossActions::GameName() const {
    if (!_hInsertitial) {
        Log::Warning("CrossInstertitial was not Assigned.");
        return {};
    }
    return _hInsertitial->gameName;
}

void MarrowCrossActions::GetGames() {
    const Ref<HttpRequestCore> http = HttpRequestCore::Instance();
    // Without the request object or a host the method ends before anything is sent, and no failure
    // event is raised.
    if (!http) return;
    const std::string url = CrossPromotionState::URL();
    if (url.empty()) {
        Log::Info("no games API host is set, so the games list is not asked for");
        return;
    }
    http->HTTPPOST(url, HttpFields{}, {this, &MarrowCrossActions::OnGetResponse});
}

void MarrowCrossActions::OnGetResponse(const WebRequest& request) {
    if (!request.error.empty()) {
        CrossPromotionState::FailedCall(request.error);
    } else {
        CrossPromotionState::SuccesfullCall(request.body);
    }
}
