/*
 * Starts loader routines in the launched game and checks what they report, all through one shared
 * string. AnswerOf resets it, the callback in note overwrites it, and after two steps it is read
 * back. The marker "silent" keeps a callback that never came apart from one that brought null.
 */
#include "engine/render/Sprite.h"
#include "support/PlayTest.h"
#include "ui/addressables/MarrowAddressables.h"

namespace {

using namespace MarrowAddressables;

class AddressablesPlay : public PlayTest {
protected:
    void SetUp() override { LaunchIntoGame(); }

    /// What the loader hands to `note`: the sprite's path, "none", or "silent" when it never calls back.
    std::string AnswerOf(Routine loader) {
        answer = "silent";
        StartDetached(std::move(loader));
        // A loader must not answer within the call that starts it, so the marker still stands
        // here.
        EXPECT_EQ(answer, "silent");
        game.Step(2);
        return answer;
    }

    std::string answer;
    OnLoaded<Sprite> note = [this](Ref<Sprite> sprite) { answer = sprite ? sprite->AssetPath() : "none"; };
};

TEST_F(AddressablesPlay, HandsOverWhatAKeyNames) {
    EXPECT_EQ(AnswerOf(LoadAddressableSprite("icons/coin", note)), "icons/coin");
    EXPECT_EQ(AnswerOf(LoadAddressableSpriteObject("icons", "star", note)), "icons/star");
    EXPECT_EQ(AnswerOf(LoadAssetReferenceSprite({"icons/cash"}, note)), "icons/cash");
    // The key exists but names no sprite: the answer is null, and unlike an unknown key it logs no
    // "invalid key".
    EXPECT_EQ(AnswerOf(LoadAddressableType<Sprite>("Kit/Button", note)), "none");
    EXPECT_EQ(AnswerOf(LoadAddressableSpriteObject("icons", "nothing", note)), "none");
    EXPECT_GT(LoadAddressablesByLabel<Sprite>("icons")->size(), 10u);
    EXPECT_FALSE(game.Logged("invalid key"));
}

TEST_F(AddressablesPlay, ReportsAKeyThatNamesNothing) {
    EXPECT_EQ(AnswerOf(LoadAddressableSprite("nowhere", note)), "none");
    EXPECT_TRUE(game.Logged("error: LoadAddressableSprite, invalid key: nowhere"));
    // Where the sprite loader answers an unknown key with null, the typed one does not call back
    // at all.
    EXPECT_EQ(AnswerOf(LoadAddressableType<Sprite>("nowhere", note)), "silent");
    const auto noteList = [this](AssetList<Sprite> list) { answer = list ? "some" : "none"; };
    EXPECT_EQ(AnswerOf(LoadAddressablesByLabelAsync<Sprite>("nowhere", noteList)), "none");
    EXPECT_TRUE(game.Logged("error: Error loading Addressable with label: nowhere"));
}

}  // namespace
