// Waking, copying and destroying. Hooks may change the tree in any way, so each operation first settles the flags and
// lists the components concerned, and only then calls them.

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/RectTransform.h"

namespace {

// The cast is unchecked, so the caller must already know that the object is a `T`. Ownership
// passes straight to the new pointer.
template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<Object> object) {
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

Routine DestroyLater(Ref<GameObject> object, double seconds) {
    co_await Seconds{seconds};
    Destroy(object);
}

}  // namespace

// Attaching comes before `RefreshActivity` because an object without a parent counts as inactive
// and would not wake.
Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    GameObject& object = (parent ? *parent : WorldRoot()).AttachChild(MakeObject<GameObject>());
    object.name = std::move(name);
    object.scene = Engine::Current().LoadedScenes().ActiveScene();
    object.RefreshActivity();
    return &object;
}

// Under an inactive parent only the object's own flag changes: `PropagateActivity` finds the same
// result as before and no component is settled.
void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    std::vector<Component*> changed;
    PropagateActivity(changed);
    SettleAll(changed);
}

void GameObject::SettleAll(std::span<Component* const> components) {
    for (Component* component : components) component->Settle();
}

void GameObject::PropagateActivity(std::vector<Component*>& changed) {
    const bool nowActive = active && parent && parent->activeInHierarchy;
    // An object whose state stays the same shields its subtree. If A is switched off and its child
    // B was off already, nothing below B is visited or listed.
    if (nowActive == activeInHierarchy || destroying) return;
    activeInHierarchy = nowActive;
    for (const auto& component : components) {
        // Routines stop during the walk, before `SettleAll` runs the first hook.
        if (!nowActive) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children) child->PropagateActivity(changed);
}

Object& GameObject::Adopt(std::unique_ptr<Object> object) {
    Component& component = Attach(Downcast<Component>(std::move(object)));
    // `Attach` has set the owner by now, so hooks can reach the object. The reference stays good
    // if a hook adds components, since the list holds pointers.
    component.Settle();
    return component;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    if (&component->GetTypeInfo() == &TypeOf<RectTransform>()) rect = static_cast<RectTransform*>(component.get());
    return *components.emplace_back(std::move(component));
}

void GameObject::RemoveComponent(Component& component) {
    // The component must belong to this object, as the result is used without a test for the end
    // of the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    if (rect == &component) rect = nullptr;
    component.MarkDestroyed();
    // The world takes ownership first, so the erase below drops only an empty pointer and the
    // component outlives this call.
    Engine::Current().GetWorld().Bury(std::move(*place));
    components.erase(place);
}

Ref<GameObject> GameObject::Clone(Ref<GameObject> newParent, std::optional<Vec2> worldPosition) const {
    Remap remap;
    std::unique_ptr<GameObject> tree = Duplicate(remap);
    // Fields are copied once every object and component has its copy, so that references inside
    // the tree can be turned to the copies. The name is extended afterwards, or the copied one
    // would replace it.
    remap.CopyFields();
    tree->name += "(Clone)";
    tree->scene = Engine::Current().LoadedScenes().ActiveScene();

    GameObject& copy = (newParent ? *newParent : WorldRoot()).AttachChild(std::move(tree));
    // A world position can be turned into a local one only under the final parent, hence after
    // attaching.
    if (worldPosition) copy.SetPosition(*worldPosition);
    copy.RefreshActivity();
    return &copy;
}

std::unique_ptr<GameObject> GameObject::Duplicate(Remap& remap) const {
    auto copy = Downcast<GameObject>(remap.Duplicate(*this));
    for (const auto& component : components) {
        // `Attach` is used rather than `Adopt`, so no hook runs on a half-built tree.
        copy->Attach(Downcast<Component>(remap.Duplicate(*component))).enabled = component->enabled;
    }
    for (const auto& child : children) copy->AttachChild(child->Duplicate(remap));
    return copy;
}

void GameObject::Destroy() {
    GameObject* const self[] = {this};
    DestroyTogether(self);
}

void GameObject::DestroyChildren() {
    // The pointers are copied out because `DestroyTogether` takes objects out of `children` as it
    // goes.
    std::vector<GameObject*> doomed;
    doomed.reserve(children.size());
    for (const auto& child : children) doomed.push_back(child.get());
    DestroyTogether(doomed);
}

// Every hook runs while all of the objects still stand, so that they can take leave of each other in any order.
void GameObject::DestroyTogether(std::span<GameObject* const> objects) {
    std::vector<GameObject*> tops;
    std::vector<Component*> doomed;
    for (GameObject* object : objects) {
        // Skips an object listed twice, one below an object listed earlier, and one that a hook
        // destroys again while it is going.
        if (object->destroying) continue;
        if (!object->parent) throw std::logic_error("the template " + object->name + " cannot be destroyed");
        tops.push_back(object);
        object->BeginDestroying(doomed);
    }
    // Two full passes: each listed component settles before the first one takes its farewell.
    SettleAll(doomed);
    for (Component* component : doomed) component->Farewell();
    for (GameObject* object : tops) {
        object->FinishDestroying();
        Engine::Current().GetWorld().Bury(object->DetachFromParent());
    }
}

void GameObject::BeginDestroying(std::vector<Component*>& doomed) {
    // Sets the flag and tests its old value in one step, so a subtree that is already going is not
    // listed a second time.
    if (std::exchange(destroying, true)) return;
    for (const auto& component : components) {
        if (!std::exchange(component->destroying, true)) doomed.push_back(component.get());
    }
    for (const auto& child : children) child->BeginDestroying(doomed);
}

// A hook may have added components or children meanwhile; they go with the rest.
void GameObject::FinishDestroying() {
    // Already true for what `BeginDestroying` reached; this catches children that a hook attached
    // later.
    destroying = true;
    activeInHierarchy = false;
    MarkDestroyed();
    for (const auto& component : components) {
        component->destroying = true;
        component->shown = false;
        component->MarkDestroyed();
    }
    for (const auto& child : children) child->FinishDestroying();
}

void GameObject::SurviveSceneLoads() {
    // `UnloadAll` reads the scene of the world's direct children only, so the mark has to sit on
    // the top object.
    TopObject().scene = Scenes::kLastingScene;
}

GameObject& WorldRoot() {
    return Engine::Current().GetWorld().Root();
}

void Destroy(Ref<GameObject> object) {
    if (object) object->Destroy();
}

void DestroyAfter(Ref<GameObject> object, double seconds) {
    // The wait belongs to no component, so deactivating the object does not cancel it.
    StartDetached(DestroyLater(object, seconds));
}
