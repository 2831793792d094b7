#include "services/ResolutionController.h"

#include "core/StandInCalls.h"
#include "engine/PlayerPrefs.h"

void ResolutionController::ApplyStoredResolution() {
    TW_STAND_IN("ResolutionController.ApplyStoredResolution");
    const int32_t stored = engine::PlayerPrefs::GetInt("ResolutionSetting", 0);
    CurrentResolution = (stored == 1 || stored == 2) ? static_cast<ResolutionSize>(stored) : ResolutionSize::High;
}
