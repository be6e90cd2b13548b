#pragma once

class Registry;

/// The types in which dialogue meets the narrative and the game: speakers, actors, the stage, commands on activities,
/// and the commands by which a story moves visitors and employees, gives rewards and shows videos.
void RegisterStory(Registry& registry);
