#pragma once

#include "economy/catalogue/GenericObject.h"
#include "engine/assets/Asset.h"

/// A part of the catalogue with prices of its own. Every purchase goes through one; data names it "Stores/<name>".
///
/// An `index` is a catalogue index. Lookups of one entry search the whole catalogue, whether or not this store lists
/// the entry, and give null or -1 when there is none.
class NStoreObject : public Asset {
public:
    struct ModifiersContainer {
        static void Describe(Schema<ModifiersContainer>& s);

        std::vector<NEconomyModifier> modifiers;
    };

    /// The modifiers of each entry, by its position in the store.
    struct ModifiersList {
        static void Describe(Schema<ModifiersList>& s);

        std::vector<ModifiersContainer> arrayModifiers;
    };

    using ProductList = std::vector<const ProductObject*>;
    using ServiceList = std::vector<const ServiceObject*>;

    static void Describe(Schema<NStoreObject>& s);

    NStoreObject() = default;
    explicit NStoreObject(int index) : idStore(index) {}

    const ProductObject* GetProduct(int index) const;
    const ServiceObject* GetService(int index) const;
    const InventoryItemBase* GetInventoryItem(int index) const { return GetInventoryItem(GetProduct(index)); }
    const InventoryItemBase* GetInventoryItem(const ProductObject* product) const;
    /// `System` when there is no such product.
    eInventoryType GetInventoryType(int index) const { return GetInventoryType(GetProduct(index)); }
    eInventoryType GetInventoryType(const ProductObject* product) const;
    int GetIndexOfProduct(const ProductObject* product) const;
    int GetIndexOfService(const ServiceObject* service) const;
    const ProductObject* GetProductByInventoryID(eInventoryType type, int id) const;
    const ProductObject* GetProductByInventoryID(eInventoryType type, int id, int& index) const;
    const ProductObject* GetProductByGUID(const Guid& saveManagerId) const;
    const ProductObject* GetProductByGUID(const Guid& saveManagerId, int& index) const;
    const ProductObject* GetProductByGUID(std::string_view saveManagerId, int& index) const;
    const ProductObject* GetProductByInventoryItem(const InventoryItemBase& item) const;
    const ProductObject* GetProductByName(std::string_view name) const;
    const ServiceObject* GetServiceByName(std::string_view name) const;

    /// The position in `itemIds` or `servicesIds`, or -1.
    int GetInternalIndex(const GenericObject& object) const;
    const ModifiersList* GetVaultOfModifiers(const GenericObject& object) const;
    std::span<const NEconomyModifier> EntryModifiers(const GenericObject& object) const;

    // These list the store's own entries, in its order.

    ProductList GetAllProducts() const;
    ServiceList GetAllServices() const;
    std::vector<const InventoryItemBase*> GetAllInventoryItems() const;
    ProductList GetUnlockedProducts() const;
    /// Leaves out what the player has any of.
    ProductList GetAvailableProducts(DateTime date) const;
    ServiceList GetAvailableServices(DateTime date) const;

    // Modifiers never combine. The entry's own in this store come first, then the store-wide ones, then the object's;
    // the first level with an active one decides, and within a level of the store the last active one.

    /// Positions of the last active modifier of the entry, and of the store; -1 for none.
    int EvaluateModifiers(const GenericObject& object, DateTime date) const;
    int Evaluate(int index, DateTime date, bool isItem) const;
    int EvaluateStoreModifier(DateTime date) const { return LastActivePosition(storeModifier, date); }
    const NEconomyModifier* GetModifier(const GenericObject& object, DateTime date) const;
    const NEconomyModifier* GetModifier(int index, DateTime date, bool isItem) const;
    /// The base price for an object that a modifier makes unavailable.
    Amounts GetPrice(const GenericObject& object, DateTime date) const;
    /// Empty for an unknown index.
    Amounts getPrice(int index, DateTime date, bool isItem) const;
    bool IsAvailable(const GenericObject& object, DateTime date) const;
    bool IsAvailable(int index, DateTime date, bool isItem) const;

    // A purchase either takes the money and delivers, or changes nothing and gives false. It asks neither whether the
    // object is available nor whether it is owned: that is for the screen that offers it.

    bool TryBuy(const GenericObject& object, int quantity) const;
    bool buyProduct(const ProductObject& product, int quantity) const;
    bool buyProduct(int index, int quantity) const;
    bool buyService(const ServiceObject& service, int quantity) const;
    bool buyService(int index, int quantity) const;

    /// The preference that holds a random store's next restock.
    static std::string StorePref(int prefsKey);
    std::string StorePref() const { return StorePref(idStore); }
    int GetPrefsKey() const { return idStore; }
    int RestockTimeInSeconds() const { return restockTimeInSeconds; }

    int idStore = 0;
    std::string storeName = "NewStore";
    std::vector<NEconomyModifier> storeModifier;
    int minNumberOfCheapItems = 1;
    int numberOfShowedItems = 3;
    int restockTimeInSeconds = 5;
    std::vector<int> itemIds;
    std::vector<int> servicesIds;
    ModifiersList modifiers;
    ModifiersList servicesModifiers;

private:
    /// The entry's or the store's, never the object's own.
    const NEconomyModifier* StoreLevelModifier(const GenericObject& object, DateTime date) const;
};

namespace StoreContryDetection {

constexpr std::string_view GetISOStoreCountry() {
    return "USA";
}

}  // namespace StoreContryDetection
