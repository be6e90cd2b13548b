#pragma once

#include "engine/scene/Component.h"

class Image;

/// Shows this month's seasonal currency in `currencyIcon`, as it is when the object starts.
class CurrencySpriteController : public Component {
public:
    static void Describe(Schema<CurrencySpriteController>& s);

    void OnStart() override;

private:
    Ref<Image> currencyIcon;
};
