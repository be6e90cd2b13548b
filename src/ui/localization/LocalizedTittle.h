#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;

/// Shows the title picture a second after it starts, in an image that may wait switched off until then.
class LocalizedTittle final : public Component {
public:
    static void Describe(Schema<LocalizedTittle>& s);

    void OnStart() override;

private:
    Routine ShowTitle();

    Ref<Image> picture;
    std::vector<Ref<Sprite>> Tittles;
};
