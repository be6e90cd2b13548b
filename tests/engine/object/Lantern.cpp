/*
 * Defines Lantern and registers it from here, so that callers need no more than its declaration
 * and the Glow interface.
 */
#include "engine/object/Lantern.h"

#include "engine/assets/Registry.h"
#include "engine/scene/Component.h"

class Lantern : public Glow, public Component {
public:
    static void Describe(Schema<Lantern>& s) { s.Field("brightness", &Lantern::brightness); }
    int Brightness() const override { return brightness; }

    int brightness = 0;
};

void AddLantern(Registry& registry) {
    registry.Add<Lantern>();
}
