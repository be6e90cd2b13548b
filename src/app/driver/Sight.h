#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

/// An object that shows on the screen or takes taps there, or that holds one that does.
struct SeenObject {
    Ref<GameObject> object;
    /// The names from the top of the scene down. The second sibling of one name is "Name[1]", and so on.
    std::string path;
    std::vector<std::string> components;
    /// In screen pixels, cut to what is in view.
    Rect rect;
    /// Whether a tap at the centre of `rect` reaches it, or the control that it is a part of.
    bool tappable = false;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
};

/// What a player could see in the running app, found without drawing.
namespace Sight {

/// In the order of the tree: the visible objects whose path ends in these whole names, or all for an empty one.
std::vector<SeenObject> Matching(std::string_view pathEnding);
bool ShowsText(std::string_view part);
std::string WhyNotTappable(const SeenObject& seen);

}  // namespace Sight
