#pragma once

#include "engine/scene/Component.h"

/// Gives the `SpriteMask` of its object a shape of triangles, within one unit square centred on the object.
class OverrideSpriteGeometry : public Component {
public:
    static void Describe(Schema<OverrideSpriteGeometry>& s);

    void OnStart() override { ChangeSprite(); }
    /// Applies the two lists again.
    void ChangeSprite();

    /// From (0, 0) at the square's lower left corner to (1, 1).
    std::vector<Vec2> vertices;
    /// Three indices into `vertices` for each.
    std::vector<int> triangles;
};
