#pragma once

#include "economy/randomstore/NItemStoreController.h"

class AudioClip;
class Text;

/// A random store that shows the player's balance, counts down to its restock, and restocks before their eyes.
class MarketStall : public NStoreController {
public:
    static void Describe(Schema<MarketStall>& s);

    void OnShown() override;
    Entry OnBuyItem(Entry entry) override;

protected:
    void SetUp() override;

private:
    Routine KeepTime();
    void Refresh();

    Ref<Text> balance;
    Ref<LocalizedText> countdown;
    Ref<GameObject> soldOutNote;
};

/// A crate of the stall: it also names its product, and answers a tap with a sound.
class MarketStallItem : public NItemStoreController {
public:
    static void Describe(Schema<MarketStallItem>& s);

    void OnBuy() override;
    void Refresh() override;

private:
    Ref<LocalizedText> label;
    Ref<GameObject> currencyIcon;
    Ref<GameObject> soldMark;
    Ref<AudioClip> boughtSound;
    Ref<AudioClip> refusedSound;
};
