#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Schema.h"

class Component;
class RectTransform;

/// Whether a search looks at inactive objects too.
enum class Include { ActiveOnly, Inactive };

/// A node of the scene: a name, a 2D transform, components and children. Its parent owns it; everyone else holds a
/// `Ref`. A template is a tree of these that stands outside the world and is never woken.
class GameObject final : public Object {
public:
    static void Describe(Schema<GameObject>& s);

    GameObject();
    ~GameObject() override;

    /// A new, active object in the world.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top of the tree down, joined with "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    /// 0 to 31, for cameras' masks.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    bool ActiveSelf() const { return active; }
    /// Active itself, under active parents, and in the world.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Empty for an object at the top of a scene.
    Ref<GameObject> Parent() const { return parent && !parent->isWorldRoot ? parent : nullptr; }
    /// With an empty `newParent` the object goes to the top of its scene. Throws on making a loop.
    void SetParent(Ref<GameObject> newParent, bool keepWorldTransform = true);
    /// True for the object itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<GameObject> Child(int index) const { return children.at(index).get(); }
    /// A snapshot, safe to walk while changing the tree.
    std::vector<Ref<GameObject>> Children() const;
    /// The child, active or not, at a path of names such as "Panel/Title".
    Ref<GameObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The position as data writes it: from the parent's origin or, for a rectangle, from its anchors.
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { position = value; }
    /// From the parent's origin.
    Vec2 LocalPosition() const { return rect ? position + AnchorPoint() : position; }
    void SetLocalPosition(Vec2 value) { position = rect ? value - AnchorPoint() : value; }
    /// In the world.
    Vec2 Position() const;
    void SetPosition(Vec2 value);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value) { scale = value; }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { rotation = degrees; }
    Affine LocalMatrix() const { return Affine::Compose(LocalPosition(), rotation, scale); }
    /// Worked out on each call; a walk down the tree should carry its own.
    Affine WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }
    /// Null for an object that is no rectangle.
    RectTransform* Rectangle() const { return rect; }

    /// On an active object, the component's `OnCreate` and `OnShown` run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return Ref<T>::Cast(&Adopt(TypeOf<T>().Create()));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    // `T` may be a base class or an interface. Searches start with this object, active or not, and go depth first.

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Include::Inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
        return First<T>(Scope::Children, include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Scope::Parents, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        return All<T>(Scope::Children, include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return All<T>(Scope::Parents, Include::Inactive);
    }

    /// For walks that change nothing, such as drawing.
    std::span<const std::unique_ptr<GameObject>> OwnedChildren() const { return children; }
    std::span<const std::unique_ptr<Component>> OwnedComponents() const { return components; }

    /// Runs `OnHidden`, then `OnDestroyed`, through the whole subtree and takes it out of the world. The memory lasts
    /// to the end of the frame, so an object may destroy itself in its own handler.
    void Destroy();
    void DestroyChildren();
    /// Keeps the tree that this object is in through scene loads.
    void SurviveSceneLoads();

    /// A copy named "<name>(Clone)" with the same local transform, woken inside the call. References into the copied
    /// tree point into the copy. `worldPosition` is applied before it wakes.
    Ref<GameObject> Clone(Ref<GameObject> newParent = {}, std::optional<Vec2> worldPosition = {}) const;

private:
    friend class Component;
    friend class Scenes;
    friend class TreeBuilder;
    friend class World;

    enum class Scope { Self, Children, Parents };

    template <class T>
    Ref<T> First(Scope scope, Include include) const {
        return Ref<T>::Cast(Search(TypeTest::For<T>(), scope, include, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> All(Scope scope, Include include) const {
        std::vector<Object*> found;
        Search(TypeTest::For<T>(), scope, include, &found);
        std::vector<Ref<T>> result;
        result.reserve(found.size());
        for (Object* component : found) result.push_back(Ref<T>::Cast(component));
        return result;
    }
    /// Gives the first match or, with `all`, collects every one.
    Object* Search(TypeTest test, Scope scope, Include include, std::vector<Object*>* all) const;

    static void SettleAll(std::span<Component* const> components);
    static void DestroyTogether(std::span<GameObject* const> objects);

    Vec2 AnchorPoint() const;
    GameObject& TopObject();
    Object& Adopt(std::unique_ptr<Object> component);
    Component& Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    GameObject& AttachChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> DetachFromParent();
    std::unique_ptr<GameObject> Duplicate(Remap& remap) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& changed);
    void BeginDestroying(std::vector<Component*>& doomed);
    void FinishDestroying();

    std::string name;
    std::string tag;
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    int layer = 0;
    /// For an object at the top, the loaded scene that it goes with.
    int scene = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool destroying = false;
    bool isWorldRoot = false;
    GameObject* parent = nullptr;
    RectTransform* rect = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

/// The invisible parent of every scene's top objects.
GameObject& WorldRoot();

/// The first component of a type in the world, in the order of the tree, whether or not it has been created yet.
/// It walks the whole world, so keep the answer.
template <class T>
Ref<T> FindObjectOfType(Include include = Include::ActiveOnly) {
    return WorldRoot().GetComponentInChildren<T>(include);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType(Include include = Include::ActiveOnly) {
    return WorldRoot().GetComponentsInChildren<T>(include);
}

/// Active objects only.
Ref<GameObject> FindObjectNamed(std::string_view name);
Ref<GameObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag);

/// Copies a template or a live object. Given a component, copies its object and returns the copy's component.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<GameObject> parent = {}, std::optional<Vec2> worldPosition = {}) {
    if constexpr (std::same_as<T, GameObject>) {
        return original->Clone(parent, worldPosition);
    } else {
        return Ref<T>::Cast(original->CloneWithOwner(parent, worldPosition));
    }
}

/// These do nothing when the object is already gone.
void Destroy(Ref<GameObject> object);
void DestroyAfter(Ref<GameObject> object, double seconds);
