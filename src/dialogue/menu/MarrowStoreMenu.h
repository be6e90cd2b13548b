#pragma once

#include "dialogue/menu/CatalogueId.h"
#include "engine/flowchart/Command.h"

class MenuDialog;

/// One option of a store menu.
struct ListContainer {
    static void Describe(Schema<ListContainer>& s);

    CatalogueId itemIds;
    /// May hold "<Name>" and "<Description>".
    std::string text;
    /// Notes for writers.
    std::string description;
    BlockLink block;
    bool hideIfVisited = false;
    BooleanData interactable = true;
    BooleanData hideThisOption = false;
    Ref<MenuDialog> setMenuDialog;
    /// The option template, from 1; 0 for the command's own choice.
    int dialogPrefab = 0;
    /// Offers a product even when the player can hold no more of it, and then with no price.
    bool showIfUnlocked = false;
};

/// Written as the list itself.
struct MasterList {
    std::vector<ListContainer> arrayOptions;
};

template <>
struct Codec<MasterList> {
    using Options = Codec<std::vector<ListContainer>>;

    static void Read(MasterList& list, const Json& json, Reader& reader) {
        Options::Read(list.arrayOptions, json, reader);
    }
    static Json Write(const MasterList&) { return {}; }
    static void Copy(const MasterList& from, MasterList& to, const Remap& remap) {
        Options::Copy(from.arrayOptions, to.arrayOptions, remap);
    }
};

/// Offers products and services of a store with their prices, and further plain options. It buys nothing itself: that
/// is for a `TryBuy` in the option's block.
class MarrowStoreMenu final : public Command {
public:
    static void Describe(Schema<MarrowStoreMenu>& s);
    /// Raised after each generic option is added.
    static inline PerApp<Event<>> onEnableMultiMenu;

    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;
    void GetConnectedBlocks(std::vector<Ref<Block>>& blocks) const override;
    std::string GetSummary() const override;

    // The command's text, for tools that gather what is to be translated.

    std::string GetStringId() const;

private:
    using Offer = void (MarrowStoreMenu::*)(const ListContainer&, MenuDialog&) const;

    void OfferAll(const MasterList& options, Offer offer) const;
    void OfferProduct(const ListContainer& option, MenuDialog& dialog) const;
    void OfferService(const ListContainer& option, MenuDialog& dialog) const;
    void OfferGeneric(const ListContainer& option, MenuDialog& dialog) const;
    /// Throws when the catalogue lacks it.
    const GenericObject& EntryOf(const ListContainer& option, bool isProduct) const;
    std::string LabelOf(const ListContainer& option, const GenericObject& entry, bool withPrice) const;
    void Add(const ListContainer& option, std::string_view label, int templateIndex, MenuDialog& dialog) const;

    Ref<NStoreObject> Store;
    std::string menuTitle;
    MasterList itemIds;
    MasterList servicesIds;
    MasterList genericOptions;
    std::string selectedDialog;
    /// A `showIfUnlocked` product takes the generic template only once it is unlocked, rather than always.
    bool adBehave = false;
    /// The default templates, from 1, of generic options and of products and services.
    int genericDialogPrefab = 0;
    int premiumDialogPrefab = 0;
    Ref<MenuDialog> setMenuDialog;
    std::string generalText = "<Name> - <Description>";
};
