#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// One cell of a read-only catalogue, the album or the cookbook: a picture, a label, a lock over what the player
/// has not got yet, and an edge that marks the selected one. The catalogue fills it; it holds no rule of its own.
class CatalogueRow : public Component {
public:
    enum class EdgeColor { None, Normal, Selected };

    static void Describe(Schema<CatalogueRow>& s);

    void SetColor(EdgeColor color);
    /// Shows or hides the row with its picture.
    void Show(bool shown);

    /// Shown as available.
    bool enabled = false;
    Ref<Image> icon;
    Ref<GameObject> lockGO;
    Ref<Text> priceText;
    int spriteIndex = 0;

private:
    Ref<GameObject> selectedEdge;
};
