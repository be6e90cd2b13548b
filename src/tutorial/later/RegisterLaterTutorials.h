#pragma once

class Registry;

/// The lessons that come after the first run: the kitchens', the new recipes', the stars' and restaurant 2's bar.
void RegisterLaterTutorials(Registry& registry);
