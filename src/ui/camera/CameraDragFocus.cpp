// What the drag camera knows of the narrative engine's activities.

#include "ui/camera/CameraDrag.h"

float CameraDrag::GetPositionFromActivity() const {
    return settings ? settings->position.x : Position().x;
}

CameraDrag::FocusAxis CameraDrag::LastResetAxis() const {
    return FocusAxis::Everything;
}
