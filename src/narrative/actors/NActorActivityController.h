#pragma once

#include <array>
#include <map>

#include "narrative/activities/NActivityController.h"

class Animator;
class CharacterVisualConfigurationData;
class MarrowCharacter;
class SpriteRenderer;
enum class BodyConfigMask;
struct VisualConfigurationChunkData;

/// The rig of an actor: who it speaks as, how it comes and goes, and the parts that a visual configuration can dress.
class NActorActivityController : public NActivityController {
public:
    using Chunk = VisualConfigurationChunkData;
    using Configuration = CharacterVisualConfigurationData;
    /// Sprite parts by the names of their objects.
    using Parts = std::map<std::string, Ref<SpriteRenderer>, std::less<>>;

    static constexpr std::string_view kEnterState = "Move_In";
    static constexpr std::string_view kExitState = "Move_Out";

    static void Describe(Schema<NActorActivityController>& s);

    void OnCreate() override;
    void CheckContent(ContentCheck& check) override;

    Ref<MarrowCharacter> Character() const { return character; }
    Ref<Animator> CharacterAnimator() const { return characterAnimator; }
    /// The tint of its name plate.
    Color CharacterNarrativeColor() const { return characterNarrativeColor; }
    Vec2 OriginalScale() const { return originalScale; }

    /// Sorts the sprite parts into groups by their names. The first dressing does it unasked.
    virtual void SetUpRenderers();
    virtual void TriggerAnimation(std::string_view triggerName);
    /// Plays the state. An actor with no animator is shown by `kEnterState`, and hidden by any other.
    void DoFadeAnimation(std::string_view stateName, std::string_view eventName);

    /// These look in the set of the actor's character. What is not there does nothing, or gives none.
    virtual void LoadConfigurationByName(std::string_view configName);
    Ref<Configuration> GetConfigById(int configId) const;
    /// Changes only the parts that the configuration names, and only in the ways that its influence allows.
    virtual void LoadVisualConfig(Ref<Configuration> config);
    virtual void EquipConfiguration(Ref<Configuration> configuration);
    /// The last one equipped for `Skin`, `Cloth`, `Hair` or `HairColor`.
    virtual Ref<Configuration> GetEquipedConfigByLayer(BodyConfigMask influence) const;

    Ref<SpriteRenderer> GetParentSpriteRenderer(std::string_view spriteName) const;
    /// Hangs the chunk's extra sprites under its part, beside any that are there. Their offsets are in the world.
    void AddExtraObjects(const Chunk& chunk);
    /// Takes away all extra sprites.
    void CleanRenderersChilds();

protected:
    // Each acts on the part of `parts` that the chunk names.
    virtual void SetLayeredCloth(const Chunk& chunk, const Parts& parts);
    virtual void SetHat(const Chunk& chunk, const Parts& parts);
    virtual void SetItem(const Chunk& chunk, const Parts& parts);
    virtual void SetFaceDecoration(const Chunk& chunk, const Parts& parts);
    virtual void SetFaceDecoColor(const Chunk& chunk, const Parts& parts);
    virtual void SetLayeredClothPosition(const Chunk& chunk, const Parts& parts);
    virtual void SetLayeredClothSorting(const Chunk& chunk, const Parts& parts);
    virtual void SetLayeredClothSprite(const Chunk& chunk, const Parts& parts);
    virtual void ClothNaked(const Chunk& chunk, const Parts& parts);

private:
    void AddToFirstGroupThatFits(Ref<SpriteRenderer> part);
    void Dress(const Chunk& chunk, const Configuration& config);
    void DressHair(const Chunk& chunk, const Configuration& config);
    void DressSkin(const Chunk& chunk, const Configuration& config);
    void DressFace(const Chunk& chunk, const Configuration& config);
    void DressCloth(const Chunk& chunk, const Configuration& config);
    /// In the order in which they are searched.
    std::array<const Parts*, 6> Groups() const;

    Ref<Animator> transitionAnimator;
    Ref<Animator> characterAnimator;
    Color characterNarrativeColor{1, 127 / 255.0f, 78 / 255.0f, 1};
    Ref<MarrowCharacter> character;

    Parts skinRenderers;
    Parts clothRenderers;
    Parts hairRenderers;
    Parts spriteRenderers;
    Parts itemRenderers;
    Parts faceDecoRenderers;
    std::map<BodyConfigMask, Ref<Configuration>> equipedConfigurations;
    bool renderersInitialized = false;
    Vec2 originalScale{1, 1};
};
