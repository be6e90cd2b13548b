#pragma once

#include <deque>
#include <map>

#include "engine/scene/Component.h"

/// A component of a pooled object that wants to know when the object is handed out.
class IPooledGO {
public:
    virtual ~IPooledGO() = default;
    virtual void OnObjectSpawned() = 0;
};

struct Pool {
    static void Describe(Schema<Pool>& s);

    std::string tag;
    /// Each instance is a copy of one of these, picked at random.
    std::vector<Ref<GameObject>> templates;
    /// How many instances a fill makes. It rises as the pool grows.
    int size = 0;
};

/// Keeps inactive copies of templates by tag, so that what comes and goes often is not made anew each time.
///
/// An unknown tag, or a pool with no template to copy, is a fault; the call then does nothing and gives no object.
/// Its tags are the content check's names of kind "pool", which code declares as `ContentName{"pool", "coins"}`.
class GOPooler : public Component {
public:
    using PoolerEventHandler = Event<>;

    static void Describe(Schema<GOPooler>& s);
    static Ref<GOPooler> Instance();

    void CheckContent(ContentCheck& check) override;

    void OnStart() override { SetPooler(); }

    /// Fills every pool, unless `poolerSet` says that it has been done.
    void SetPooler();
    bool PoolerSet() const { return poolerSet; }
    /// The object is activated before it is moved.
    Ref<GameObject> SpawnFromPool(std::string_view tag, Vec2 position, Ref<GameObject> parent = {});
    void ReturnToPool(std::string_view tag, Ref<GameObject> obj);
    void GrowPool(std::string_view tag, int growTotal);
    void AddObjectToPool(Ref<GameObject> obj, std::string_view tag);
    void ClearPoolTemplates(std::string_view tag);
    /// Destroys every instance and resets the sizes. To fill again, the caller clears `poolerSet`.
    void ClearPools();
    /// -1 for an unknown tag.
    int GetPoolIdx(std::string_view tag) const;
    /// The copy is active if its template is.
    Ref<GameObject> CreatePoolInstance(const Pool& pool);

    std::vector<Pool> pools;
    bool poolerSet = false;
    /// Raised after each fill.
    PoolerEventHandler OnPoolerSet;

private:
    using Queue = std::deque<Ref<GameObject>>;

    Pool* RequirePool(std::string_view tag);
    bool AddInstance(const Pool& pool);
    void Enqueue(const Pool& pool, Ref<GameObject> obj);

    std::map<std::string, Queue> poolDictionary;
    std::vector<Ref<GameObject>> totalSceneObjects;
};
