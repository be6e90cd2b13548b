// The tree, the transform and the searches. Waking, copying and destroying are in GameObjectLife.cpp.

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/RectTransform.h"

namespace {

// Goes depth first, each parent before its children. An inactive object hides its whole subtree,
// and `under` itself is not tested.
template <class Test>
void CollectActive(const GameObject& under, const Test& test, std::vector<Ref<GameObject>>& found) {
    for (const auto& child : under.OwnedChildren()) {
        if (!child->ActiveSelf()) continue;
        if (test(*child)) found.emplace_back(child.get());
        CollectActive(*child, test, found);
    }
}

Ref<GameObject> FirstOf(const std::vector<Ref<GameObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

void GameObject::Describe(Schema<GameObject>& s) {
    s.Field("name", &GameObject::name);
    s.Field("active", &GameObject::active);
    s.Field("tag", &GameObject::tag);
    s.Field("layer", &GameObject::layer);
    s.Field("position", &GameObject::position);
    s.Field("rotation", &GameObject::rotation);
    s.Field("scale", &GameObject::scale);
    s.Action("SetActive", &GameObject::SetActive);
    s.Action("Destroy", &GameObject::Destroy);
}

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void GameObject::SetParent(Ref<GameObject> newParent, bool keepWorldTransform) {
    GameObject& target = newParent ? *newParent : WorldRoot();
    if (&target == parent || destroying) return;
    if (!parent) throw std::logic_error("the template " + name + " cannot be moved");
    // IsChildOf is also true of the object itself, so this refuses an object as its own parent
    // too.
    if (target.IsChildOf(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");

    // Taken before the move, since it depends on the old parent.
    const Affine world = WorldMatrix();
    const Vec2 oldScale = scale;
    // Also read before the move, while TopObject still climbs the old tree.
    scene = TopObject().scene;
    target.AttachChild(DetachFromParent());
    // A parent flattened by a scale of zero has no inverse; the local values then stay as they
    // are.
    if (keepWorldTransform && target.WorldMatrix().Determinant() != 0) {
        const Affine local = target.WorldMatrix().Inverse() * world;
        SetLocalPosition(local.origin);
        // A mirrored object stays mirrored in x rather than becoming one turned by half a circle.
        const bool mirrored = local.Determinant() < 0 ? oldScale.y >= 0 : oldScale.x < 0 && oldScale.y < 0;
        // A mirrored x axis points backwards, so it is flipped before its angle is taken. A scale
        // of -2 by 1 without rotation has the axis (-2, 0), and stays so instead of becoming 2 by
        // -1 turned by 180 degrees.
        const Vec2 axis = mirrored ? -local.x : local.x;
        if (axis != Vec2(0)) rotation = std::atan2(axis.y, axis.x) / kRadiansPerDegree;
        // With the rotation taken out, the scale is left on the diagonal. A skew, as from an
        // unevenly scaled parent, cannot be held and is lost.
        const Affine unturned = Affine::Compose({}, -rotation, Vec2(1)) * local;
        scale = {unturned.x.x, unturned.y.y};
    }
    // Comes last, so that whatever it sets off finds the new parent and transform in place.
    RefreshActivity();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

// A copy of the list, so that a caller may move or remove children while going through it.
std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

// Takes one name of the path at each level, inactive objects included. A namesake without the rest
// of the path does not end the search: for "Arm/Hand" the second Arm is tried if the first has no
// Hand.
Ref<GameObject> GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        const Ref<GameObject> found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating only the stretch between the two places keeps the others in order: in A B C D E,
    // moving index 1 to 3 gives A C D B E, and moving 3 to 1 gives A D B C E.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void GameObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

Vec2 GameObject::Position() const {
    return parent ? parent->WorldMatrix().Point(LocalPosition()) : LocalPosition();
}

void GameObject::SetPosition(Vec2 value) {
    // The local position is measured in the parent's space, so the parent's matrix is undone, not
    // the object's own.
    SetLocalPosition(parent ? parent->WorldMatrix().Inverse().Point(value) : value);
}

Vec2 GameObject::AnchorPoint() const {
    return rect->AnchorPoint();
}

GameObject& GameObject::TopObject() {
    return Parent() ? parent->TopObject() : *this;
}

// Without `all` it stops at the first match. With it, matches are gathered and the result is null,
// which keeps the loop over the children going. `include` is tested on children only, not on the
// object where the search starts or on parents.
Object* GameObject::Search(TypeTest test, Scope scope, Include include, std::vector<Object*>* all) const {
    for (const auto& component : components) {
        if (!test.Matches(*component)) continue;
        if (!all) return component.get();
        all->push_back(component.get());
    }
    if (scope == Scope::Parents && parent) return parent->Search(test, scope, include, all);
    if (scope != Scope::Children) return nullptr;
    for (const auto& child : children) {
        if (!child->active && include == Include::ActiveOnly) continue;
        if (Object* found = child->Search(test, scope, include, all)) return found;
    }
    return nullptr;
}

// The child becomes the last sibling. Its address stays the same, since only the pointer that owns
// it moves.
GameObject& GameObject::AttachChild(std::unique_ptr<GameObject> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

// Needs a parent. Ownership is moved out before the erase, which would otherwise destroy the
// object, and the caller must keep the result.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

Ref<GameObject> FindObjectNamed(std::string_view name) {
    std::vector<Ref<GameObject>> found;
    // Walks the whole active tree even after a match, and takes the first in tree order.
    CollectActive(
        WorldRoot(), [&](const GameObject& object) { return object.Name() == name; }, found);
    return FirstOf(found);
}

Ref<GameObject> FindObjectWithTag(std::string_view tag) {
    return FirstOf(FindObjectsWithTag(tag));
}

std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    // The world root is only the starting point and is never a result.
    CollectActive(
        WorldRoot(), [&](const GameObject& object) { return object.Tag() == tag; }, found);
    return found;
}
