#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

#include <vector>

class SpriteMask;

/// One drawable's turn in a picture. The pointers are good until the tree changes.
struct DrawItem {
    Drawable* drawable = nullptr;
    /// From its object's space to pixels.
    Affine toScreen;
    /// In pixels; none for a drawable that does not know its bounds.
    std::optional<Rect> screenBounds;
    bool isOverlay = false;
    std::vector<const SpriteMask*> masks;
};

/// What `view` shows, from back to front, without drawing it. Left out is whatever is hidden, has no picture, lies off
/// the screen or is on a layer outside the view's mask. An object on layer 0 is on its parent's layer.
std::vector<DrawItem> DrawOrder(const View& view = View::Current());
