/*
 * Returns a voice's object home, or does nothing without a source.
 */
#include "ui/audio/AMusicItem.h"

void AMusicItem::Reset() const {
    if (!source) return;
    GameObject& object = source->Owner();
    object.SetParent(Parent);
    object.SetPosition({0, 0});
    object.SetLocalRotation(0);
}
