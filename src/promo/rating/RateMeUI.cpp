/*
 * Binds the popup's buttons to the schema on top of the base modal's own fields; three are
 * required, while `leaveFeedback` may stay unset.
 */
#include "promo/rating/RateMeUI.h"

#include "engine/widgets/Button.h"

void RateMeUI::Describe(Schema<RateMeUI>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("remindMeLaterButton", &RateMeUI::remindMeLaterButton).Required();
    s.Field("rateItButton", &RateMeUI::rateItButton).Required();
    s.Field("dontShowAgainButton", &RateMeUI::dontShowAgainButton).Required();
    s.Field("leaveFeedback", &RateMeUI::leaveFeedback);
}
