// How an actor sorts its sprite parts into groups, and dresses them.

#include "core/utils/SceneObjectUtils.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "narrative/actors/NActorActivityController.h"

namespace {

using Chunk = NActorActivityController::Chunk;
using Parts = NActorActivityController::Parts;
using Mask = BodyConfigMask;

constexpr std::string_view kHatMark = "_hat_";
// Cleaning recognises an extra object by this mark alone, so `kExtraName` has to contain it.
constexpr std::string_view kExtraMark = "Extra_";
constexpr std::string_view kExtraName = "Extra_NewRenderer";

/// What a setter takes from a chunk.
enum Aspect { kSprite = 1, kShown = 2, kOrder = 4, kColor = 8, kPlace = 16, kScale = 32 };

// Throws `std::out_of_range` when the group lacks the name. `Dress` looks the name up in the same
// group before it calls a setter.
SpriteRenderer& PartFor(const Chunk& chunk, const Parts& parts) {
    return *parts.at(chunk.targetObjectName);
}

// Copies only the aspects whose bits are set; the part keeps its present value for the others.
void Apply(int aspects, const Chunk& chunk, const Parts& parts) {
    SpriteRenderer& part = PartFor(chunk, parts);
    // A chunk with no sprite blanks the part here. Setters that should leave the part alone in
    // that case test the sprite before they call.
    if (aspects & kSprite) part.sprite = chunk.sprite;
    if (aspects & kShown) part.SetEnabled(chunk.enabled);
    if (aspects & kOrder) part.sortingOrder = chunk.sortingOrder;
    if (aspects & kColor) part.color = chunk.color.GetColor();
    if (aspects & kScale) part.Owner().SetLocalScale(chunk.localScale);
    if (aspects & kPlace) {
        part.Owner().SetLocalPosition(chunk.positionOffSet);
        part.Owner().SetLocalRotation(chunk.rotationOffset);
    }
}

void SetRenderer(const Chunk& chunk, const Parts& parts) {
    // With no sprite in the chunk, the part loses its picture but keeps its old colour.
    Apply(kSprite | kShown | kOrder | kPlace | (chunk.sprite ? kColor : 0), chunk, parts);
}

// Leaves the colour and also the sorting order as they were, so it is not simply `SetRenderer`
// without the tint.
void SetHairRenderer(const Chunk& chunk, const Parts& parts) {
    Apply(kSprite | kShown | kPlace, chunk, parts);
}

void SetHairColorRenderer(const Chunk& chunk, const Parts& parts) {
    Apply(kColor, chunk, parts);
}

void SetSkinRenderer(const Chunk& chunk, const Parts& parts) {
    Apply(kShown | kColor, chunk, parts);
}

void SetRendererSkinOffset(const Chunk& chunk, const Parts& parts) {
    Apply(kPlace, chunk, parts);
}

void SetSkinSprite(const Chunk& chunk, const Parts& parts) {
    Apply(kSprite, chunk, parts);
}

void DestroyIfIsNotMainSprite(Ref<GameObject> child) {
    // The mark may stand anywhere in the name, so a child made elsewhere whose name contains
    // "Extra_" goes too.
    if (Strings::Contains(child->Name(), kExtraMark)) Destroy(child);
}

void CleanParentSprite(const Parts& parts) {
    for (const auto& [name, part] : parts) {
        if (part) std::ranges::for_each(part->Owner().Children(), DestroyIfIsNotMainSprite);
    }
}

}  // namespace

void NActorActivityController::SetUpRenderers() {
    // Emptying the groups first lets a second call rebuild them from the children there are now.
    // Without it, names already taken would keep their old renderers.
    skinRenderers = clothRenderers = hairRenderers = spriteRenderers = itemRenderers = faceDecoRenderers = {};
    // Inactive children count too, so a part that is hidden at this moment can still be dressed
    // later. Extra objects are found as well, but "Extra_NewRenderer" contains none of the group
    // marks, so they join no group.
    const auto allChilds = Owner().GetComponentsInChildren<SpriteRenderer>(Include::Inactive);
    for (const Ref<SpriteRenderer>& part : allChilds) AddToFirstGroupThatFits(part);
    renderersInitialized = true;
}

// The order of the rules decides for a name with several marks: "Cloth_Hair" goes to the cloth
// group and not to the hair group.
void NActorActivityController::AddToFirstGroupThatFits(Ref<SpriteRenderer> part) {
    const std::pair<std::string_view, Parts&> rules[] = {
        {"Skin", skinRenderers},      {"Cloth", clothRenderers}, {"Hair", hairRenderers},
        {"Sprite_", spriteRenderers}, {"Item_", itemRenderers},  {"FaceDeco_", faceDecoRenderers},
    };
    const std::string& name = part->Owner().Name();
    for (const auto& [mark, group] : rules) {
        // `try_emplace` keeps the first part of a name. A second "Cloth_Hair" is refused by the
        // cloth group and moves on to the hair group; a third finds no place and is dropped.
        if (Strings::Contains(name, mark) && group.try_emplace(name, part).second) return;
    }
}

std::array<const Parts*, 6> NActorActivityController::Groups() const {
    return {&skinRenderers, &clothRenderers, &hairRenderers, &spriteRenderers, &itemRenderers, &faceDecoRenderers};
}

// When a name is in two groups, the part from the earlier group wins. Before `SetUpRenderers` has
// run the groups are empty, so this gives null for any name.
Ref<SpriteRenderer> NActorActivityController::GetParentSpriteRenderer(std::string_view spriteName) const {
    for (const Parts* group : Groups()) {
        if (const auto found = group->find(spriteName); found != group->end()) return found->second;
    }
    return nullptr;
}

void NActorActivityController::Dress(const Chunk& chunk, const Configuration& config) {
    const std::string& name = chunk.targetObjectName;
    // An equality test, not `Influences`: `Sprite` alone is 32 and passes, while `Sprite | Hair`
    // is 33 and is treated as a hair configuration.
    if (config.influence == Mask::Sprite && spriteRenderers.contains(name)) return SetRenderer(chunk, spriteRenderers);

    // One name can be in several groups, so hair, skin and items are tested independently. Only
    // face decoration and cloth exclude each other, and the face comes first.
    if (hairRenderers.contains(name)) DressHair(chunk, config);
    if (skinRenderers.contains(name)) DressSkin(chunk, config);
    if (itemRenderers.contains(name) && config.Influences(Mask::Item)) SetItem(chunk, itemRenderers);
    if (faceDecoRenderers.contains(name)) {
        DressFace(chunk, config);
    } else if (clothRenderers.contains(name)) {
        DressCloth(chunk, config);
    }
}

void NActorActivityController::DressHair(const Chunk& chunk, const Configuration& config) {
    if (config.Influences(Mask::Hair)) SetRenderer(chunk, hairRenderers);
    if (config.Influences(Mask::HairWithoutColor)) SetHairRenderer(chunk, hairRenderers);
    // Comes after `Hair`, which skips the colour when the chunk has no sprite. With both bits set,
    // the tint is applied even then.
    if (config.Influences(Mask::HairColor)) SetHairColorRenderer(chunk, hairRenderers);
}

void NActorActivityController::DressSkin(const Chunk& chunk, const Configuration& config) {
    if (config.Influences(Mask::Skin)) SetSkinRenderer(chunk, skinRenderers);
    if (config.Influences(Mask::SkinMovable)) SetRendererSkinOffset(chunk, skinRenderers);
    if (config.Influences(Mask::SkinSprite)) SetSkinSprite(chunk, skinRenderers);
}

void NActorActivityController::DressFace(const Chunk& chunk, const Configuration& config) {
    if (config.Influences(Mask::FaceDeco)) SetFaceDecoration(chunk, faceDecoRenderers);
    if (config.Influences(Mask::FaceDecoColor)) SetFaceDecoColor(chunk, faceDecoRenderers);
}

void NActorActivityController::DressCloth(const Chunk& chunk, const Configuration& config) {
    // `Influences` needs both bits: `Cloth | ClothHat` is 4 + 4096 = 4100, and `ClothHat` alone
    // fails the test. Returning here keeps a hat configuration from changing ordinary cloth parts,
    // since `SetHat` ignores names without the hat mark.
    if (config.Influences(Mask::Cloth | Mask::ClothHat)) return SetHat(chunk, clothRenderers);
    if (config.Influences(Mask::Cloth | Mask::Naked)) return ClothNaked(chunk, clothRenderers);
    // No return here, so layered bits in the same mask still act on the part afterwards.
    if (config.Influences(Mask::Cloth)) SetRenderer(chunk, clothRenderers);

    // The full layered setter already covers place, sprite and sorting order, so the three partial
    // ones are skipped.
    if (config.Influences(Mask::LayeredCloth)) return SetLayeredCloth(chunk, clothRenderers);
    if (config.Influences(Mask::ClothLayeredPositionOnly)) SetLayeredClothPosition(chunk, clothRenderers);
    if (config.Influences(Mask::ClothLayeredSpriteOnly)) SetLayeredClothSprite(chunk, clothRenderers);
    if (config.Influences(Mask::ClothLayeredSortingOnly)) SetLayeredClothSorting(chunk, clothRenderers);
}

void NActorActivityController::SetLayeredCloth(const Chunk& chunk, const Parts& parts) {
    // Without a sprite the part stays wholly as it is, whereas `SetRenderer` would blank it.
    if (chunk.sprite) Apply(kSprite | kShown | kOrder | kColor | kPlace, chunk, parts);
}

void NActorActivityController::SetHat(const Chunk& chunk, const Parts& parts) {
    if (!Strings::Contains(chunk.targetObjectName, kHatMark)) return;
    // The chunk's colour is not taken, so a hat keeps the tint it has.
    Apply(kSprite | kShown | kOrder | kPlace | kScale, chunk, parts);
}

void NActorActivityController::SetItem(const Chunk& chunk, const Parts& parts) {
    // Neither `enabled` nor the colour is taken, so a chunk cannot hide an item through its flag;
    // an empty sprite blanks it.
    Apply(kSprite | kOrder | kPlace | kScale, chunk, parts);
}

void NActorActivityController::SetFaceDecoration(const Chunk& chunk, const Parts& parts) {
    Apply(kSprite | kOrder | kPlace, chunk, parts);
}

void NActorActivityController::SetFaceDecoColor(const Chunk& chunk, const Parts& parts) {
    Apply(kColor, chunk, parts);
}

void NActorActivityController::SetLayeredClothPosition(const Chunk& chunk, const Parts& parts) {
    if (chunk.sprite) Apply(kPlace, chunk, parts);
}

void NActorActivityController::SetLayeredClothSorting(const Chunk& chunk, const Parts& parts) {
    if (chunk.sprite) Apply(kOrder, chunk, parts);
}

void NActorActivityController::SetLayeredClothSprite(const Chunk& chunk, const Parts& parts) {
    if (chunk.sprite) Apply(kSprite, chunk, parts);
}

void NActorActivityController::ClothNaked(const Chunk& chunk, const Parts& parts) {
    // Only the picture goes. The renderer keeps its enabled state, order, colour and place.
    PartFor(chunk, parts).sprite = nullptr;
}

void NActorActivityController::AddExtraObjects(const Chunk& chunk) {
    const Ref<SpriteRenderer> parent = GetParentSpriteRenderer(chunk.targetObjectName);
    if (!parent) return;
    for (const VisualConfigurationExtraObject& extra : chunk.extraObjects) {
        const Ref<GameObject> object = GameObject::Create(std::string(kExtraName), &parent->Owner());
        object->SetPosition(extra.positionOffSet);
        // The offset is a world angle but the setter takes a local one, so the parent's rotation
        // is subtracted. Under a parent turned by 30 degrees, an offset of 45 becomes a local 15.
        // The scale below is not corrected this way and stays relative to the parent.
        object->SetLocalRotation(extra.rotationOffset - SceneObjectUtils::WorldRotation(parent->Owner()));
        object->SetLocalScale(extra.localScale);

        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = extra.sprite;
        renderer->sortingOrder = extra.sortingOrder;
        renderer->color = extra.color.GetColor();
    }
}

void NActorActivityController::CleanRenderersChilds() {
    for (const Parts* group : Groups()) CleanParentSprite(*group);
}
