#pragma once

#include "economy/catalogue/ItemRef.h"
#include "engine/assets/Asset.h"

class NStoreObject;

/// One outfit. Each list has a sprite for each part of the rig; a missing one leaves that part as it is.
struct SkinSprites {
    static void Describe(Schema<SkinSprites>& s);

    /// Written as "item". Its inventory id is what `EmployeeData` keeps.
    ProductRef itemInventoryVariable;
    std::vector<Ref<Sprite>> idle;
    std::vector<Ref<Sprite>> walk;
    std::vector<Ref<Sprite>> sit;
    std::vector<Ref<Sprite>> eat;
    std::vector<Ref<Sprite>> happy;
};

/// The outfits of one kind of employee, who starts in the first.
struct SkinJsonClass {
    enum class EmployeesType { None, Chef, Waitress, Manager, Taster, Handyman, Assistant, Employees };

    static void Describe(Schema<SkinJsonClass>& s);

    EmployeesType employeesType = EmployeesType::None;
    Ref<Sprite> characterIcon;
    std::string descriptionKey;
    std::string effectKey;
    std::vector<SkinSprites> skin;
};

/// The outfits of one restaurant's staff.
class SkinData : public Asset {
public:
    static void Describe(Schema<SkinData>& s);
    void CheckContent(ContentCheck& check) override;

    Ref<NStoreObject> store;
    /// The save collection of the `EmployeeData` records.
    std::string collectionName;
    /// The save collection of the outfits' owned counts.
    std::string inventoryCollection;
    std::vector<SkinJsonClass> skinData;
};
