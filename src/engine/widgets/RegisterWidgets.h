#pragma once

class Registry;

/// Adds the widgets and colliders, and hooks input and layout into the frame.
void RegisterWidgets(Registry& registry);
