/*
 * Hands out inactive copies of templates by tag and takes them back. Each tag has a queue in
 * poolDictionary: SpawnFromPool takes from the front and Enqueue adds at the back, so the object
 * that has waited longest goes first. An empty queue grows by one copy on demand. Copies are also
 * listed in totalSceneObjects, through which ClearPools destroys them, whether waiting or in use.
 */
#include "core/pooling/GOPooler.h"

#include "core/hub/Singleton.h"
#include "engine/App.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Random.h"

namespace {

constexpr int kSizeAfterClearing = 2;
/// Its templates differ from one restaurant to the next, so it starts empty and grows on demand.
constexpr std::string_view kCustomersTag = "basicCustomers";

}  // namespace

void Pool::Describe(Schema<Pool>& s) {
    s.Field("tag", &Pool::tag).Required();
    s.Field("templates", &Pool::templates);
    s.Field("size", &Pool::size);
}

void GOPooler::Describe(Schema<GOPooler>& s) {
    s.Field("pools", &GOPooler::pools);
}

Ref<GOPooler> GOPooler::Instance() {
    return FindCached<GOPooler>();
}

void GOPooler::SetPooler() {
    // Set before the filling, so a listener of OnPoolerSet that calls GrowPool does not start a
    // second fill.
    if (std::exchange(poolerSet, true)) return;
    // The queues start anew here, so objects are to be added with AddObjectToPool after the fill,
    // not before.
    poolDictionary.clear();
    for (const Pool& pool : pools) {
        // RequirePool gives the first pool with the tag, so a later one with the same tag is
        // recognised by its different address.
        if (RequirePool(pool.tag) != &pool) {
            Log::Fault("two pools have the tag \"{}\"", pool.tag);
            continue;
        }
        for (int left = pool.size; left > 0; --left) AddInstance(pool);
    }
    OnPoolerSet.Raise();
}

Ref<GameObject> GOPooler::SpawnFromPool(std::string_view tag, Vec2 position, Ref<GameObject> parent) {
    const Pool* pool = RequirePool(tag);
    if (!pool) return {};
    // A waiting object goes with the parent that it was last under.
    std::erase(poolDictionary[pool->tag], Ref<GameObject>());
    if (poolDictionary[pool->tag].empty()) GrowPool(tag, 1);
    // Looked up only after GrowPool, whose first fill clears the map and would leave an earlier
    // reference dangling.
    Queue& queue = poolDictionary[pool->tag];
    if (queue.empty()) return {};

    const Ref<GameObject> obj = queue.front();
    queue.pop_front();
    obj->SetActive(true);
    obj->SetParent(parent);
    obj->SetPosition(position);
    // Comes last, so the component already finds its object active, under its parent and in
    // position.
    if (const Ref<IPooledGO> pooled = obj->GetComponent<IPooledGO>()) pooled->OnObjectSpawned();
    return obj;
}

void GOPooler::ReturnToPool(std::string_view tag, Ref<GameObject> obj) {
    Pool* pool = RequirePool(tag);
    if (!pool || !obj) return;
    Enqueue(*pool, obj);
    // If more objects wait than the size says, the size rises to match: 3 waiting in a pool of
    // size 2 make it 3.
    pool->size = std::max(pool->size, static_cast<int>(poolDictionary[pool->tag].size()));
}

void GOPooler::GrowPool(std::string_view tag, int growTotal) {
    SetPooler();
    Pool* pool = RequirePool(tag);
    // Stops at the first copy that fails, so the size rises just by the copies made.
    for (int i = 0; pool && i < growTotal && AddInstance(*pool); ++i) ++pool->size;
}

// Unlike ReturnToPool, this leaves the size alone and hands the object over to ClearPools for
// destruction.
void GOPooler::AddObjectToPool(Ref<GameObject> obj, std::string_view tag) {
    const Pool* pool = RequirePool(tag);
    if (!pool) return;
    Enqueue(*pool, obj);
    totalSceneObjects.push_back(obj);
}

void GOPooler::ClearPoolTemplates(std::string_view tag) {
    if (Pool* pool = RequirePool(tag)) pool->templates.clear();
}

void GOPooler::ClearPools() {
    // The list is emptied before the first Destroy, so the loop runs over a list that nothing else
    // can change.
    for (const Ref<GameObject>& obj : std::exchange(totalSceneObjects, {})) Destroy(obj);
    for (Pool& pool : pools) pool.size = pool.tag == kCustomersTag ? 0 : kSizeAfterClearing;
    poolDictionary.clear();
}

void GOPooler::CheckContent(ContentCheck& check) {
    for (const Pool& pool : pools) check.Define("pool", pool.tag, DefinedAt());
}

int GOPooler::GetPoolIdx(std::string_view tag) const {
    const auto found = std::ranges::find(pools, tag, &Pool::tag);
    return found == pools.end() ? -1 : static_cast<int>(found - pools.begin());
}

// The copy is registered for ClearPools but not queued; AddInstance does that.
Ref<GameObject> GOPooler::CreatePoolInstance(const Pool& pool) {
    Ref<GameObject> original;
    if (!pool.templates.empty())
        original = pool.templates.size() == 1 ? pool.templates[0] : Chance().Pick(pool.templates);
    if (!original) {
        Log::Fault("the pool \"{}\" has no template to copy", pool.tag);
        return {};
    }
    const Ref<GameObject> copy = Instantiate(original);
    totalSceneObjects.push_back(copy);
    return copy;
}

Pool* GOPooler::RequirePool(std::string_view tag) {
    const int index = GetPoolIdx(tag);
    if (index >= 0) return &pools[index];
    Log::Fault("there is no pool with the tag \"{}\"", tag);
    return nullptr;
}

bool GOPooler::AddInstance(const Pool& pool) {
    const Ref<GameObject> instance = CreatePoolInstance(pool);
    if (instance) Enqueue(pool, instance);
    return static_cast<bool>(instance);
}

void GOPooler::Enqueue(const Pool& pool, Ref<GameObject> obj) {
    Queue& queue = poolDictionary[pool.tag];
    // Queued twice, it would be handed to two users.
    if (std::find(queue.begin(), queue.end(), obj) == queue.end()) queue.push_back(obj);
    obj->SetActive(false);
}
