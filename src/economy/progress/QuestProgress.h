#pragma once

#include <string>

#include "economy/progress/Quest.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"

/// The deeds that tasks count, as the features report them. The task list hears them and decides whether they count;
/// a feature reports whether or not a task list stands in the scene.
namespace QuestProgress {

/// A deed of one kind was done once.
inline PerApp<Event<const Quest&>> OnDeed;
/// A dish was served as it was ordered, by the lower-case name of its recipe.
inline PerApp<Event<const std::string&>> OnRecipeServed;

inline void Report(const Quest& kind) {
    OnDeed->Raise(kind);
}

inline void ReportRecipe(std::string_view recipe) {
    OnRecipeServed->Raise(std::string(recipe));
}

}  // namespace QuestProgress
