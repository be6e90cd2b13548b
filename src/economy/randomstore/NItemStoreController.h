#pragma once

#include "economy/randomstore/NStoreController.h"

class Button;
class Image;
class LocalizedText;

/// The view of one entry of a random store.
class NItemStoreControllerBase : public Component {
public:
    /// `entry` is null for an empty slot.
    virtual void Setup(NStoreControllerBase::Entry entry, Ref<NStoreControllerBase> screen);

protected:
    NStoreControllerBase::Entry model;
    Ref<NStoreControllerBase> controller;
};

/// Such a view with a picture, the store's price and a button that buys the entry.
class NItemStoreController : public NItemStoreControllerBase {
public:
    static void Describe(Schema<NItemStoreController>& s);

    void Setup(NStoreControllerBase::Entry entry, Ref<NStoreControllerBase> screen) override;
    virtual void OnBuy();
    /// Shows the entry as it is now, since the store's price changes with the time.
    virtual void Refresh();

protected:
    bool IsOnOffer() const { return model && model->InventoryItem() && !model->IsSold(); }
    Button& BuyButton() const { return *buyButton; }
    /// The store's price in the first currency.
    double Price() const;

private:
    Ref<Image> itemImage;
    Ref<LocalizedText> price;
    Ref<Button> buyButton;
};
