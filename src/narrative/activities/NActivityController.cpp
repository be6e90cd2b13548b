/*
 * Builds an activity's object from JSON, binds it to its data, and puts copies of it into the
 * scene. `BuildTemplate` expands the JSON, makes sure that it has a controller, builds the tree
 * and keeps it as a template. `GenerateInstance` copies that template and then spends the items
 * that the activity consumes, noting them in the scene's saved data so that they are not taken
 * twice. When the object is created, it sorts itself and starts its interaction controller.
 */
#include "narrative/activities/NActivityController.h"

#include "economy/inventory/InventoryRecordBase.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Inheritance.h"
#include "engine/assets/Registry.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/input/Collider.h"
#include "engine/render/Drawable.h"
#include "narrative/Lists.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/inventory/NInventoryManager.h"
#include "narrative/scenes/NSceneData.h"

namespace {

constexpr float kOrderStepsPerUnit = 10;

/// Null when the activity describes no object.
Json ObjectOf(const NActivityData& activity) {
    // An object written in place wins over the path, which is then not looked at.
    if (activity.object.IsObject()) return Expand(Assets(), activity.object);
    const std::string& path = activity.activityControllerPrefabPathInResources;
    if (!Assets().Document(path).IsObject()) return {};
    // The path is wrapped in an object that does nothing but extend it, so a template goes through
    // the same expansion as an object written in place.
    return Expand(Assets(), Json::Object({{"extends", path}}));
}

// Makes a trial instance, so that a class derived from `NActivityController` counts too. An
// unknown type or a component set to null does not count.
bool IsActivityController(const Json::Member& component) {
    const TypeInfo* type = Assets().Types().FindType(component.key);
    return type && !component.value.IsNull() && dynamic_cast<NActivityController*>(type->Create().get());
}

/// It goes first, so that the flowchart is bound by the time the other components are created.
void AddControllerIfMissing(Json& object) {
    Json::Members components = object["components"].Entries();
    if (std::ranges::any_of(components, IsActivityController)) return;
    components.insert(components.begin(), {TypeOf<NActivityController>().name, Json::Object()});
    object.Set("components", std::move(components));
}

/// A group inside another keeps its order, which only arranges the parts of one figure. A tap area outside any group
/// sorts by height too: otherwise which of two overlapping pieces takes a tap, a table or the rug under it, would
/// depend on the order in which the draw happened to make them.
void SortOutermostGroups(GameObject& object, int order) {
    if (const Ref<SortingGroup> group = object.GetComponent<SortingGroup>()) {
        group->sortingOrder = order;
        group->sortByY = true;
        return;
    }
    // Reached only when neither this object nor a parent already walked through has a group.
    for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
        collider->sortingOrder = order;
        collider->sortByY = true;
    }
    for (const auto& child : object.OwnedChildren()) SortOutermostGroups(*child, order);
}

}  // namespace

void NActivityController::Describe(Schema<NActivityController>& s) {
    s.Field("data", &NActivityController::data);
    s.Field("interactionController", &NActivityController::interactionController);
    s.Field("useAutoSorting", &NActivityController::useAutoSorting);
    s.Field("fakeOffset", &NActivityController::fakeOffset);
    s.Field("isTutorial", &NActivityController::isTutorial);
}

Ref<NActivityController> NActivityController::BuildTemplate(NActivityData& activity) {
    Json object = ObjectOf(activity);
    if (object.IsNull()) return nullptr;
    // A name given in the object itself is kept.
    if (!object.Find("name")) object.Set("name", activity.dataName);
    AddControllerIfMissing(object);

    TreeBuilder builder(Assets());
    const Ref<GameObject> root = Assets().Keep(builder.Build(object));
    builder.ReadFields();

    // This needs no null test, because `AddControllerIfMissing` has seen to it that the root has a
    // controller.
    const Ref<NActivityController> controller = root->GetComponent<NActivityController>();
    // Set after `ReadFields`, so the link to this activity stands whatever the fields held. An
    // interaction controller that the fields name is kept, and only a missing one is looked up on
    // the root.
    controller->data = &activity;
    if (!controller->interactionController) {
        controller->interactionController = root->GetComponent<NInteractionControllerBase>();
    }
    return controller;
}

// An override that left this out would have an unsorted object whose interaction controller was
// never started from here.
void NActivityController::OnCreate() {
    Sort();
    if (interactionController) interactionController->Init();
}

int NActivityController::Id() const {
    return data ? data->id : 0;
}

void NActivityController::Sort() {
    // In either case the sorting orders written in the data stay as they are.
    if (isTutorial || !useAutoSorting) return;
    // The cast cuts towards zero: a `fakeOffset` of 0.25 gives 2.5 and so order 2, and -0.25 gives
    // -2.
    SortOutermostGroups(Owner(), static_cast<int>(fakeOffset * kOrderStepsPerUnit));
}

Ref<NActivityController> NActivityController::GenerateInstance(Ref<GameObject> parent) {
    const Ref<NActivityController> instance = Instantiate(Ref(this), parent);
    if (data && data->exclusions.HasConsumableItems()) SpendConsumableItems();
    return instance;
}

// Needs `data`, which `GenerateInstance` tests before the call, and the scene that lists the
// activity, whose saved record is used below.
void NActivityController::SpendConsumableItems() const {
    const Ref<InventoryRecordBase> inventory = NInventoryManager::GetInventoryFromType(eInventoryType::Items);
    if (!inventory) return Log::Fault("{} consumes items, but there is no inventory of them", data->FullDataName());

    std::vector<int> ids;
    for (const NActivityConsumableInventoryItem& consumable : data->exclusions.consumableItems) {
        if (const InventoryItemBase* item = consumable.Item()) ids.push_back(item->id);
    }
    NSceneRuntimeData& saved = data->scene->runtimeData;
    for (const InventoryItemBase* item : inventory->GetItemsByIds(ids)) {
        // Each item costs one unit, once per scene. If the activity consumes items 4 and 7, and 4
        // is already noted as used while 7 has three units, only 7 is charged, down to two, and
        // then noted. An item with no units is passed over without being noted, so it can still be
        // charged another time.
        if (Lists::Has(saved.UsedItems(), item->id) || item->GetUnitsFromSaveManager() <= 0) continue;
        inventory->AddAmmountToItem(-1, *item);
        saved.AddUsedItem(item->id);
    }
}
