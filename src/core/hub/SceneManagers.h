#pragma once

#include "engine/object/Ref.h"

/// Hands out the managers of the game scene to code that sits beside or below the game manager that holds them, and so
/// does not include it. The game manager's folder provides its accessors as it registers: `Get<T>` asks the accessor
/// of the field of type `T`, and so finds the manager as lazily as the accessor does, whatever order the scene's
/// components wake in. Before that, and for a type that nobody provides, it gives an empty reference, as an accessor
/// does while the scene has no game manager.
class SceneManagers {
public:
    template <class T>
    using Accessor = Ref<T> (*)();

    template <class T>
    static void Provide(Accessor<T> accessor) {
        provided<T> = accessor;
    }
    template <class T>
    static Ref<T> Get() {
        return provided<T> ? provided<T>() : Ref<T>();
    }

    static void ProvideKitchenIsOpen(bool (*answer)()) { kitchenIsOpen = answer; }
    /// Whether the kitchen is on screen; false while there is no game manager.
    static bool KitchenIsOpen() { return kitchenIsOpen && kitchenIsOpen(); }

    static void ProvideAvailableCrossPromo(bool (*answer)()) { availableCrossPromo = answer; }
    /// Whether the cross-promotion that the game manager holds has an entry still unused; false while there is none.
    static bool AvailableCrossPromo() { return availableCrossPromo && availableCrossPromo(); }

private:
    template <class T>
    static inline Accessor<T> provided = nullptr;
    static inline bool (*kitchenIsOpen)() = nullptr;
    static inline bool (*availableCrossPromo)() = nullptr;
};
