#include "fx/cameraAnimation.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/text/Format.h"

void cameraAnimation::TNTQuake(float duration, float aTime) {
    TW_STAND_IN("cameraAnimation.TNTQuake", engine::text::FormatFloat(duration) + ", " + engine::text::FormatFloat(aTime));
}
