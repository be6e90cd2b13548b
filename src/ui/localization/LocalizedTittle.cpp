/*
 * Waits in a routine, then puts a sprite in the picture and switches it on.
 */
#include "ui/localization/LocalizedTittle.h"

#include "engine/widgets/Image.h"

namespace {

constexpr double kDelaySeconds = 1;

}  // namespace

void LocalizedTittle::Describe(Schema<LocalizedTittle>& s) {
    s.Field("picture", &LocalizedTittle::picture).Required();
    s.Field("Tittles", &LocalizedTittle::Tittles);
}

void LocalizedTittle::OnStart() {
    StartRoutine(ShowTitle());
}

Routine LocalizedTittle::ShowTitle() {
    co_await Seconds{kDelaySeconds};
    // Only the first entry is used. Without one the image is switched off, whatever sprite it
    // holds.
    if (!Tittles.empty() && Tittles.front()) {
        picture->sprite = Tittles.front();
        picture->SetEnabled(true);
    } else {
        picture->SetEnabled(false);
    }
}
