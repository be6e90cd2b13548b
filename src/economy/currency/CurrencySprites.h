#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;

/// The coin or the bills beside a price.
class CurrencySprites : public Component {
public:
    static void Describe(Schema<CurrencySprites>& s);

    /// 0 is coins; any other type is bills.
    void SetSprite(int currencyType);
    void HideCurrencyImage();

private:
    Ref<Image> currencyImage;
    Ref<Sprite> coinSprite;
    Ref<Sprite> billsSprite;
};
