#pragma once

class Registry;

/// The types in which dialogue meets the narrative: speakers, actors, the stage, and commands on activities.
void RegisterStory(Registry& registry);
