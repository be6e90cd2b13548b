/*
 * Fills a menu with the products, services and plain options of three lists, in that order, and
 * moves the flowchart on without waiting for the choice. OfferAll readies the active dialog for
 * each option and hands both to the list's own Offer method. That method decides whether the
 * option appears, with which label and template, and ends in Add. Products and services are looked
 * up in Store, which also gives their availability and price for the current time, so those two
 * lists need a store, while the plain options never touch it.
 */
#include "dialogue/menu/MarrowStoreMenu.h"

#include "core/time/NTimeManager.h"
#include "dialogue/menu/MenuSteps.h"
#include "dialogue/say/SubstituteText.h"
#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Strings.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/dialogs/MenuDialog.h"
#include "engine/flowchart/dialogs/OptionText.h"
#include "engine/text/localization/Localization.h"

namespace {

constexpr std::string_view kNamePlaceholder = "<Name>";
constexpr std::string_view kDescriptionPlaceholder = "<Description>";

/// Both count from 1, and are 0 when not set.
int TemplateIndex(int own, int fallback) {
    // With own 0 and fallback 3 the index is 2, and with own 2 it is 1 whatever the fallback. When
    // both are 0 the result would be -1, which is raised to 0, the first template.
    return std::max((own > 0 ? own : fallback) - 1, 0);
}

// A key without a translation makes the placeholder vanish, so the player sees neither the raw key
// nor the mark itself.
std::string FillPlaceholder(std::string_view text, std::string_view placeholder, std::string_view key) {
    return Strings::Replace(text, placeholder, Localization::Get().KeyExist(key) ? Localized(key) : "");
}

}  // namespace

void ListContainer::Describe(Schema<ListContainer>& s) {
    s.Field("itemIds", &ListContainer::itemIds);
    s.Field("text", &ListContainer::text);
    s.Field("description", &ListContainer::description);
    s.Field("block", &ListContainer::block);
    s.Field("hideIfVisited", &ListContainer::hideIfVisited);
    s.Field("interactable", &ListContainer::interactable);
    s.Field("hideThisOption", &ListContainer::hideThisOption);
    s.Field("setMenuDialog", &ListContainer::setMenuDialog);
    s.Field("dialogPrefab", &ListContainer::dialogPrefab);
    s.Field("showIfUnlocked", &ListContainer::showIfUnlocked);
}

void MarrowStoreMenu::Describe(Schema<MarrowStoreMenu>& s) {
    s.Field("Store", &MarrowStoreMenu::Store);
    s.Field("menuTitle", &MarrowStoreMenu::menuTitle);
    s.Field("itemIds", &MarrowStoreMenu::itemIds);
    s.Field("servicesIds", &MarrowStoreMenu::servicesIds);
    s.Field("genericOptions", &MarrowStoreMenu::genericOptions);
    s.Field("selectedDialog", &MarrowStoreMenu::selectedDialog);
    s.Field("adBehave", &MarrowStoreMenu::adBehave);
    s.Field("genericDialogPrefab", &MarrowStoreMenu::genericDialogPrefab);
    s.Field("premiumDialogPrefab", &MarrowStoreMenu::premiumDialogPrefab);
    s.Field("setMenuDialog", &MarrowStoreMenu::setMenuDialog);
    s.Field("generalText", &MarrowStoreMenu::generalText);
}

void MarrowStoreMenu::OnEnter() {
    // The choice comes first because each option is added to whichever dialog is active at that
    // moment.
    MenuSteps::ChooseDialog(setMenuDialog, selectedDialog);
    OfferAll(itemIds, &MarrowStoreMenu::OfferProduct);
    OfferAll(servicesIds, &MarrowStoreMenu::OfferService);
    OfferAll(genericOptions, &MarrowStoreMenu::OfferGeneric);
    Continue();
}

void MarrowStoreMenu::CheckContent(ContentCheck& check) {
    if (genericOptions.arrayOptions.empty()) check.Problem(*this, "expected a generic option by which to leave");
    // The entries can only be checked against a store, so the check stops here without one. The
    // summary is then the error text itself.
    if (!Store) return check.Problem(*this, GetSummary());
    for (const ListContainer& option : itemIds.arrayOptions) option.itemIds.Check(*Store, true, *this, check);
    for (const ListContainer& option : servicesIds.arrayOptions) option.itemIds.Check(*Store, false, *this, check);
}

void MarrowStoreMenu::GetConnectedBlocks(std::vector<Ref<Block>>& blocks) const {
    for (const MasterList* list : {&itemIds, &servicesIds, &genericOptions}) {
        for (const ListContainer& option : list->arrayOptions) {
            // Options that lead nowhere add nothing, and a block to which two options lead is
            // listed twice.
            if (option.block) blocks.emplace_back(option.block.Get());
        }
    }
}

std::string MarrowStoreMenu::GetSummary() const {
    if (!Store) return "Error: No store selected";
    // Empty lists leave no trace. Two products, no service and one plain option give the store's
    // name followed by " (2 Items) (1 Generic options)".
    const auto count = [](const MasterList& list, std::string_view kind) {
        return list.arrayOptions.empty() ? "" : fmt::format(" ({} {})", list.arrayOptions.size(), kind);
    };
    return fmt::format("Store: \"{}\"{}{}{}", Store->storeName, count(itemIds, "Items"), count(servicesIds, "Services"),
                       count(genericOptions, "Generic options"));
}

std::string MarrowStoreMenu::GetStringId() const {
    return fmt::format("MENU.{}.{}", GetFlowchart().LocalizationId(), ItemId());
}

void MarrowStoreMenu::OfferAll(const MasterList& options, Offer offer) const {
    for (const ListContainer& option : options.arrayOptions) {
        // Done once per option, so an empty list does not bring up the dialog. With no dialog the
        // option is passed over without an error.
        const Ref<MenuDialog> dialog = MenuSteps::PrepareDialog(menuTitle, GetFlowchart());
        // A faulty option must not cost the player the others, above all the way out.
        if (dialog) RunGuarded(DefinedAt().ToString(), [&] { (this->*offer)(option, *dialog); });
    }
}

void MarrowStoreMenu::OfferProduct(const ListContainer& option, MenuDialog& dialog) const {
    // The cast relies on the lookup being made with true, for a product. A service must not take
    // this path.
    const auto& product = static_cast<const ProductObject&>(EntryOf(option, true));
    const InventoryItemBase* item = product.GetInventoryItem();
    // The exception ends this option only, since OfferAll runs each one guarded.
    if (!item) throw std::runtime_error("no inventory has the product " + option.itemIds.ToString());

    // The limit itself is already full: with a limit of 5, holding 4 leaves room and holding 5
    // does not.
    const bool canHoldMore = item->GetUnitsFromSaveManager() < item->topAmmountLimit;
    // `showIfUnlocked` lifts only the limit on what the player holds. A product that the store
    // does not offer now stays out in either case.
    if (!Store->IsAvailable(product, NTimeManager::CurrentTime()) || (!canHoldMore && !option.showIfUnlocked)) return;

    // In the generic look the option's own template is passed over: with `dialogPrefab` 4 and
    // `genericDialogPrefab` 2 the index is 1. Otherwise the option's own number comes first and
    // the premium one is the fallback.
    const bool looksGeneric = option.showIfUnlocked && (!adBehave || item->IsUnlocked());
    const int templateIndex =
        looksGeneric ? TemplateIndex(0, genericDialogPrefab) : TemplateIndex(option.dialogPrefab, premiumDialogPrefab);
    // Room for one more also decides the price, so a product at its limit is listed by its label
    // alone.
    Add(option, LabelOf(option, product, canHoldMore), templateIndex, dialog);
}

void MarrowStoreMenu::OfferService(const ListContainer& option, MenuDialog& dialog) const {
    const GenericObject& service = EntryOf(option, false);
    if (!Store->IsAvailable(service, NTimeManager::CurrentTime())) return;
    // Services have no limit on units here, so their price is shown whenever they are available.
    Add(option, LabelOf(option, service, true), TemplateIndex(option.dialogPrefab, premiumDialogPrefab), dialog);
}

void MarrowStoreMenu::OfferGeneric(const ListContainer& option, MenuDialog& dialog) const {
    const std::string text = SubstituteText::SubstituteVariables(option.text, GetFlowchart());
    const std::string label = FillPlaceholder(text, kNamePlaceholder, option.text);
    Add(option, label, TemplateIndex(option.dialogPrefab, genericDialogPrefab), dialog);
    // Raised once for each option, and also for one that was added as hidden.
    onEnableMultiMenu->Raise();
}

const GenericObject& MarrowStoreMenu::EntryOf(const ListContainer& option, bool isProduct) const {
    const GenericObject* entry = option.itemIds.Find(*Store, isProduct);
    if (!entry) throw std::runtime_error("the catalogue has no entry " + option.itemIds.ToString());
    return *entry;
}

std::string MarrowStoreMenu::LabelOf(const ListContainer& option, const GenericObject& entry, bool withPrice) const {
    // The order matters: variables are replaced only in the option's own text, not in the
    // translated name or description. "<Name> - <Description>" with the name "Lamp" and no
    // translated description becomes "Lamp - ".
    std::string label = SubstituteText::SubstituteVariables(option.text, GetFlowchart());
    label = FillPlaceholder(label, kNamePlaceholder, entry.nameKey);
    label = FillPlaceholder(label, kDescriptionPlaceholder, entry.descriptionKey);
    if (!withPrice) return label;
    // Only the first price counts. If there is none, `at` throws and the option is dropped rather
    // than shown without a price.
    const double price = Store->GetPrice(entry, NTimeManager::CurrentTime()).at(0);
    return OptionText::WithPrice(label, NumberText::FromDouble(price));
}

void MarrowStoreMenu::Add(const ListContainer& option, std::string_view label, int templateIndex,
                          MenuDialog& dialog) const {
    // A hidden option is still handed to the dialog, marked as such, rather than left out here.
    const bool hidden = MenuSteps::IsHidden(option.hideIfVisited, option.block, option.hideThisOption);
    dialog.AddOption(label, option.interactable.Value(), hidden, option.block.Get(), templateIndex, &ParentBlock());
}
