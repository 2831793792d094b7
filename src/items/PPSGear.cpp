#include "items/PPSGear.h"

#include "engine/LegacyArithmetic.h"
#include "progression/PrestigeController.h"

int32_t PPSGear::FinalLevelForItem(PPSEquipment /*itemType*/) {
    // Widened so that a corrupt prestige level cannot overflow; the result is clamped to int32.
    const int64_t level = static_cast<int64_t>(maxPPSTierLevel) * (static_cast<int64_t>(PrestigeController::Level) + 1);
    return engine::legacy::SaturateToInt32(level);
}
