#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "restaurant/ManagerFaces.h"

/// The game's own promotion of the studio's other games: which of the popup's entries are still unused. Each entry's
/// use is a saved whole number, 0 until its game's page was opened and 1 after. The game manager holds it, and the
/// employee and furniture stores offer the popup while an entry is unused.
class CrossPromoManager : public Component, public CrossPromoGifts {
public:
    static void Describe(Schema<CrossPromoManager>& s);

    /// Whether the game manager's list names a variable that is still 0, whichever manager is asked.
    bool AvailableCrossPromo() const override;

    /// The GUIDs of the variables, the same that the popup's entries use.
    std::vector<std::string> smVarsCrossPromo;
};

/// The days, counted from the first launch, on which a promotion may show; none for every day.
class CrossPromoDates : public Asset {
public:
    static void Describe(Schema<CrossPromoDates>& s);
    /// "BasicPackage/CrossPromoDates"; empty when it is missing.
    static Ref<CrossPromoDates> Load();

    /// True for an empty list, else when the whole days since the stored first launch are in it.
    bool IsAvailable() const;

    std::vector<std::int32_t> showDaysAfterFirstLaunch;
};
