/*
 * Dresses an actor in visual configurations and checks which properties of its part change, then
 * how extras, fade animations and configuration sets behave. SetUp adds the assets and launches an
 * empty scene. MakeActor has to run before Configuration, which aims its chunk at the current part
 * by name, and LoadVisualConfig then applies it. Changes compares the part with the state it was
 * made in, so it reports what got through the mask.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/SpriteRenderer.h"
#include "narrative/actors/ActorVisualConfiguration.h"
#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "narrative/actors/MarrowCharacter.h"
#include "narrative/actors/NActorActivityController.h"
#include "support/PlayTest.h"

namespace {

using Mask = BodyConfigMask;

class ActorDressing : public PlayTest {
protected:
    void SetUp() override {
        AddAsset("scenes/Empty.json", "{}");
        // Holds two clashes on purpose: the character name Percy already belongs to a set called
        // Percy, and both entries carry the id 4.
        AddAsset("tables/ActorConfigurations/Second.json", R"({ "type": "ActorVisualConfiguration",
            "characterName": "Percy", "character": "FlowtaleCharacters/Wick", "configurationsData": [
              { "configName": "Hat_Summer", "configId": 4 }, { "configName": "Summer_Coat", "configId": 4 }] })");
        AddAsset("tables/ActorConfigurationsData/Second/Hat_Summer.json",
                 R"({ "type": "CharacterVisualConfigurationData", "id": 4, "influence": ["Cloth", "ClothHat"] })");
        // Its animator would otherwise start over at each hiding.
        AddAsset("templates/Test/Actor.json", R"({"components": {"NActorActivityController": {"characterAnimator": "@"},
            "Animator": {"resetWhenHidden": true, "controller": {"states": {"Idle": {}, "Move_In": {}, "Move_Out": {}}}}}})");
        Launch("Empty");
    }

    /// A new actor with one part, which shows a coin.
    void MakeActor(const std::string& partName) {
        const Ref<GameObject> root = GameObject::Create("Actor");
        part = GameObject::Create(partName, root)->AddComponent<SpriteRenderer>();
        part->sprite = Assets().Require<Sprite>("icons/coin");
        actor = root->AddComponent<NActorActivityController>();
    }

    /// Differs from the part in every respect.
    Ref<CharacterVisualConfigurationData> Configuration(Mask influence, bool withSprite = true) {
        VisualConfigurationChunkData chunk;
        // The chunk finds its part by this name, so part must already be set.
        chunk.targetObjectName = part->Owner().Name();
        chunk.sprite = withSprite ? Assets().Require<Sprite>("icons/star") : nullptr;
        chunk.color = kBlack;
        chunk.enabled = false;
        chunk.sortingOrder = 7;
        chunk.positionOffSet = {1, 2};
        chunk.localScale = {3, 3};
        // Keep takes over the unique_ptr, so the configuration belongs to the asset store and
        // outlives this call.
        const auto config =
            Assets().Keep(std::make_unique<CharacterVisualConfigurationData>(0, "Test", std::vector{chunk}));
        config->influence = influence;
        return config;
    }

    // Lists the changes in a fixed order, each word followed by a space. Expected texts must match
    // exactly, including the space at the end.
    std::string Changes() const {
        std::string changes;
        // "bare" means that the sprite was replaced by none.
        if (part->sprite != Assets().Require<Sprite>("icons/coin")) changes += part->sprite ? "sprite " : "bare ";
        // The chunk carries enabled = false, so "shown" says that this flag was taken over and the
        // part is now hidden.
        if (!part->Enabled()) changes += "shown ";
        if (part->sortingOrder != 0) changes += "order ";
        if (part->color != kWhite) changes += "color ";
        // One coordinate is enough, since the chunk moves x from 0 to 1 and scales it from 1 to 3.
        if (part->Owner().LocalPosition().x != 0) changes += "place ";
        if (part->Owner().LocalScale().x != 1) changes += "scale ";
        return changes;
    }

    Ref<NActorActivityController> actor;
    Ref<SpriteRenderer> part;
};

TEST_F(ActorDressing, TheMaskAndThePartsNameDecideWhatChanges) {
    struct Case {
        std::string part;
        Mask influence;
        std::string changes;
        bool withSprite = true;
    };
    // Flags are not simply added up. Sprite changes Sprite_aura when alone but nothing once Hair
    // joins it, and Naked empties Cloth_body only together with Cloth. A chunk without a sprite
    // can also change less: under Sprite the color stays, and under LayeredCloth everything does.
    const Case cases[] = {
        {"Sprite_aura", Mask::Sprite, "sprite shown order color place "},
        {"Sprite_aura", Mask::Sprite, "bare shown order place ", false},
        {"Sprite_aura", Mask::Sprite | Mask::Hair, ""},
        {"Hair", Mask::HairWithoutColor, "sprite shown place "},
        {"Hair", Mask::HairColor, "color "},
        {"Skin_Cloth", Mask::Skin | Mask::Cloth, "shown color "},
        {"Skin", Mask::SkinMovable | Mask::SkinSprite, "sprite place "},
        {"Item_hand", Mask::Item, "sprite order place scale "},
        {"FaceDeco_eye", Mask::FaceDeco | Mask::FaceDecoColor, "sprite order color place "},
        {"Cloth_hat_main", Mask::Cloth | Mask::ClothHat, "sprite shown order place scale "},
        {"Cloth_body", Mask::Cloth | Mask::ClothHat | Mask::LayeredCloth, ""},
        {"Cloth_body", Mask::Cloth | Mask::Naked, "bare "},
        {"Cloth_body", Mask::Naked, ""},
        {"Cloth_body", Mask::LayeredCloth, "sprite shown order color place "},
        {"Cloth_body", Mask::LayeredCloth, "", false},
        {"Cloth_body", Mask::ClothLayeredPositionOnly | Mask::ClothLayeredSortingOnly, "order place "},
        {"Cloth_body", Mask::ClothLayeredSpriteOnly, "sprite "},
        {"Eyes", Mask::Sprite, ""},
    };
    for (const Case& each : cases) {
        // Each case gets a new actor, so no change carries over from the one before.
        MakeActor(each.part);
        actor->LoadVisualConfig(Configuration(each.influence, each.withSprite));
        EXPECT_EQ(Changes(), each.changes) << each.part << " " << ToJson(each.influence).Dump();
    }
}

TEST_F(ActorDressing, ExtrasLandInTheWorldAndPileUpUntilCleaned) {
    MakeActor("Cloth_body");
    actor->Owner().SetPosition({10, 0});
    // Hair is in the mask although the part is cloth: the layer lookup below goes by the
    // configuration's mask, not by the parts it changed.
    const auto config = Configuration(Mask::Cloth | Mask::Hair);
    config->configurationChunks[0].extraObjects.emplace_back().positionOffSet = {4, 5};
    actor->LoadVisualConfig(config);
    actor->LoadVisualConfig(config);
    // Loading the same configuration twice adds a second extra and does not replace the first.
    // ASSERT keeps Child(0) from being read when there is none.
    ASSERT_EQ(part->Owner().ChildCount(), 2);
    // The actor stands at (10, 0), so an offset taken from it would give (14, 5). The extra lies
    // at (4, 5) in the world.
    EXPECT_EQ(part->Owner().Child(0)->Position(), Vec2(4, 5));
    EXPECT_EQ(actor->GetEquipedConfigByLayer(Mask::Hair), config);
    EXPECT_FALSE(actor->GetEquipedConfigByLayer(Mask::Skin));

    actor->CleanRenderersChilds();
    EXPECT_EQ(part->Owner().ChildCount(), 0);
}

TEST_F(ActorDressing, AnActorWithNoAnimatorIsShownOnlyByItsEntrance) {
    MakeActor("Skin");
    // No animator can play "Wave", and the call leaves the actor inactive; only the entrance below
    // activates it.
    actor->DoFadeAnimation("Wave", "");
    EXPECT_FALSE(actor->Owner().ActiveSelf());
    actor->DoFadeAnimation("Move_In", "");
    EXPECT_TRUE(actor->Owner().ActiveSelf());
}

TEST_F(ActorDressing, TheBodyKeepsItsPoseWhileTheActorIsOffStage) {
    const Ref<GameObject> root = Instantiate(Assets().Require<GameObject>("Test/Actor"));
    actor = root->GetComponent<NActorActivityController>();
    actor->DoFadeAnimation("Move_In", "");
    game.Step();
    root->SetActive(false);
    game.Step();
    root->SetActive(true);
    game.Step();
    // The template asks for a reset when hidden, which would lead back to another state. Staying
    // in Move_In shows that the actor's controller prevents it; the steps in between let each
    // change of visibility take effect.
    EXPECT_EQ(actor->CharacterAnimator()->CurrentState(), "Move_In");
}

TEST_F(ActorDressing, SetsAreReadyWhenLoadedAndTheFirstOfAKeyWins) {
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor("Percy")->AssetName(), "Percy");
    EXPECT_FALSE(ActorConfigurationHelper::GetConfigurationForActor("Nobody"));

    const auto wick = Assets().Require<MarrowCharacter>("FlowtaleCharacters/Wick");
    const auto set = ActorConfigurationHelper::GetConfigurationForActor(wick);
    EXPECT_EQ(set->GetDataById(4)->influence, Mask::Cloth | Mask::ClothHat);
    // Summer_Coat comes second with the id 4, so it has no data of its own.
    EXPECT_FALSE(set->GetDataByName("Summer_Coat"));
    // The search by part of a name counts both listed entries and heeds case, while the list of
    // loaded data holds just the one that won the id.
    EXPECT_EQ(set->GetConfigurationSetByNameIncidences("Summer").size(), 2u);
    EXPECT_TRUE(set->GetConfigurationSetByNameIncidences("summer").empty());
    EXPECT_EQ(set->GetCharacterVisualConfigList().size(), 1u);
}

}  // namespace
