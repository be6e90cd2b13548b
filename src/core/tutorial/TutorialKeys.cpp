/*
 * Maps tutorial keys to their names and back through one table, which both the name lookup and the
 * data reader search. A key missing from the table has no name and cannot be read.
 */
#include "core/tutorial/TutorialKeys.h"

namespace {

using enum TutorialKeys;

constexpr std::pair<TutorialKeys, std::string_view> kNames[] = {
    {None, "None"},
    {Intro, "Intro"},
    {FirstWave, "FirstWave"},
    {Cooking, "Cooking"},
    {GrabCoins, "GrabCoins"},
    {Fix, "Fix"},
    {Decoration, "Decoration"},
    {GoodBye, "GoodBye"},
    {Story, "Story"},
    {FreePlay, "FreePlay"},
    {Idle, "Idle"},
    {FinishTutorial, "FinishTutorial"},
};

}  // namespace

std::string_view TutorialKeyName(TutorialKeys key) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == key) return name;
    }
    return {};
}

void Codec<TutorialKeys>::Read(TutorialKeys& key, const Json& json, Reader& reader) {
    for (const auto& [candidate, name] : kNames) {
        // Either form matches: "Cooking" and 1344 both give Cooking.
        if (json != Json(std::string(name)) && json != Write(candidate)) continue;
        key = candidate;
        return;
    }
    // The key keeps its earlier value here.
    reader.Expected(json, "a tutorial key");
}
