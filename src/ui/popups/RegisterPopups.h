#pragma once

class Registry;

/// The popup stack, the basic popups and the screen transitions.
void RegisterPopups(Registry& registry);
