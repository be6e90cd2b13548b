#pragma once

#include <fmt/format.h>

#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "support/PlayTest.h"

/// The game on the shipped assets, where a test meets a neighbour or one of the staff and reads what they say.
class StoryPlay : public PlayTest {
protected:
    static bool Has(int id) { return bool(NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(id)); }

    void Meet(int id) {
        NSceneManager::ChangeToSceneWithoutTransition(id / 1000, {id});
        game.Wait(1);
    }

    void TalkTo(std::string_view name) {
        const std::string path = fmt::format("{}(Clone)", name);
        game.UntilTappable(path, 3s);
        game.Tap(path);
    }

    /// Taps through the lines before it.
    void ReadUntil(std::string_view text) {
        ReadUntil([&] { return game.SeesText(text); });
    }

    using PlayTest::ReadUntil;

    void Choose(std::string_view text) {
        ReadUntil(text);
        for (const SeenObject& seen : game.Look()) {
            if (seen.text && seen.text->starts_with(text)) return game.Tap(seen.path);
        }
    }

    bool AnyoneOnStage() {
        return std::ranges::any_of(game.Look(),
                                   [](const SeenObject& seen) { return seen.path.ends_with("Actor(Clone)"); });
    }

    void ReadToTheEnd() {
        ReadUntil([&] { return !AnyoneOnStage(); });
        EXPECT_FALSE(game.Sees("Panel/Story"));
    }
};
