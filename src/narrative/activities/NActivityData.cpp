/*
 * Reads an activity from data, builds the template of its object on demand, and checks that its
 * content fits together. Once the fields are read, `OnLoaded` derives the local id, and during a
 * content check it also builds the template at once. Otherwise the template waits for the first
 * call of `ActivityController`, which keeps it for later calls.
 */
#include "narrative/activities/NActivityData.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentName.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneData.h"

namespace {

const ContentName kStarterTemplate{"asset", NActivityData::TemplatePrefabPathInResourcesFolder};

}  // namespace

void NActivityData::Describe(Schema<NActivityData>& s) {
    // Only the id and the name must be given; the other fields keep their defaults when the data
    // leaves them out.
    s.Field("id", &NActivityData::id).Required();
    s.Field("dataName", &NActivityData::dataName).Required();
    s.Field("focusSettings", &NActivityData::focusSettings);
    s.Field("oldExclusions", &NActivityData::oldExclusions);
    s.Field("exclusions", &NActivityData::exclusions);
    s.Field("activityControllerPrefabPathInResources", &NActivityData::activityControllerPrefabPathInResources);
    s.Field("object", &NActivityData::object);
    s.Field("interactable", &NActivityData::interactable);
    s.Field("showInteractionIcon", &NActivityData::showInteractionIcon);
    s.Field("focusZoomPercent", &NActivityData::focusZoomPercent);
    s.Field("focusAxis", &NActivityData::focusAxis);
    s.Field("focusResetAxis", &NActivityData::focusResetAxis);
}

Ref<GameObject> NActivityData::TemplatePrefab() {
    return Assets().Load<GameObject>(kStarterTemplate);
}

// The exclusions point back to their activity, and the interval is set here, before any data is
// read, so that data can replace it.
NActivityData::NActivityData() {
    exclusions.activityData = this;
    exclusions.timeInterval = NTimeInterval::AllDay();
}

std::string NActivityData::FullDataName() const {
    return fmt::format("({}) {}", id, dataName);
}

Ref<NActivityController> NActivityData::ActivityController() {
    // Only a template that was built is kept. For an activity without an object, each call tries
    // again and gives null again.
    if (!runtimeCachedActivityController) runtimeCachedActivityController = NActivityController::BuildTemplate(*this);
    return runtimeCachedActivityController;
}

void NActivityData::OnLoaded() {
    // Id 3012 gives 12; the other part, 3012 / 1000 = 3, has to be the scene's id, as
    // `CheckContent` verifies.
    localId = id % kIdsPerScene;
    // The check goes only through objects that exist once everything is loaded.
    if (Assets().Check()) ActivityController();
}

void NActivityData::CheckContent(ContentCheck& check) {
    const auto problem = [&](std::string_view text) {
        check.Problem(*this, fmt::format("{} {}", FullDataName(), text));
    };
    if (!scene) {
        problem("is in no scene; expected it in a list that a scene includes");
    } else if (id / kIdsPerScene != scene->id) {
        // Activity 3012 listed in scene 4 ends up here, since 3 is not 4, and the message asks for
        // an id from 4000 on.
        problem(fmt::format("cannot be found by its id; expected one from {} on", scene->id * kIdsPerScene));
    }
    if (!ActivityController()) problem("has nothing to show; expected an \"object\" or the path of a template");
    // The two settings exclude each other. A chance of 0 is reported unless `alwaysShow` is set,
    // and a chance of 50 is reported if it is.
    if (!exclusions.alwaysShow && exclusions.showProbability <= 0) problem("needs a \"showProbability\" above 0");
    if (exclusions.alwaysShow && exclusions.showProbability != 0) problem("needs \"alwaysShow\" false for its chance");
    exclusions.CheckContent(check, DefinedAt());
}
