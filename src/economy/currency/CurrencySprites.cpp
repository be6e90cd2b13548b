/*
 * Switches one image between a coin and a bills picture, and shows or hides it, through two
 * actions.
 */
#include "economy/currency/CurrencySprites.h"

#include "engine/widgets/Image.h"

void CurrencySprites::Describe(Schema<CurrencySprites>& s) {
    s.Field("currencyImage", &CurrencySprites::currencyImage).Required();
    s.Field("coinSprite", &CurrencySprites::coinSprite).Required();
    s.Field("billsSprite", &CurrencySprites::billsSprite).Required();
    s.Action("SetSprite", &CurrencySprites::SetSprite);
    s.Action("HideCurrencyImage", &CurrencySprites::HideCurrencyImage);
}

void CurrencySprites::SetSprite(int currencyType) {
    // `HideCurrencyImage` may have turned the image off earlier, and a new picture alone would not
    // bring it back.
    currencyImage->SetEnabled(true);
    currencyImage->sprite = currencyType == 0 ? coinSprite : billsSprite;
}

void CurrencySprites::HideCurrencyImage() {
    currencyImage->SetEnabled(false);
}
